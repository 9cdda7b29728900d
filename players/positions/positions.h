// The 44 position classes. Each is a Player whose frame tick runs one of the
// two dispatchers and whose setPlay reads its position's assignment table
// (players/positions/*_table.cpp). Only three add behaviour of their own:
// playerLB2 (pre-snap limits and the big hit) and the user's cornerbacks
// playerDB1 and playerDB2 (their own pursuit).
#pragma once

#include <string>

#include "players/Player.h"
#include "players/positions/assignments.h"

namespace players {

// Offense: the frame tick runs runOffensivePlayer.
class OffensePosition : public Player {
public:
    explicit OffensePosition(const AssignmentTable& table) : table_(&table) {}
    void update() override { runOffensivePlayer(); }
    void setPlay(std::string play) override;
    const AssignmentTable& assignments() const { return *table_; }

private:
    const AssignmentTable* table_;
};

// Defense: the frame tick runs runDefensivePlayer.
class DefensePosition : public Player {
public:
    explicit DefensePosition(const AssignmentTable& table) : table_(&table) {}
    void update() override { runDefensivePlayer(); }
    void setPlay(std::string play) override;
    const AssignmentTable& assignments() const { return *table_; }

private:
    const AssignmentTable* table_;
};

// The user's cornerbacks: while a pass is in the air they keep their depth
// and only match the target's x, and they dive without the depth test.
class CornerbackPosition : public DefensePosition {
public:
    using DefensePosition::DefensePosition;
    void chase() override;
};

}  // namespace players

#define GRIDIRON_POSITION(Class, Side)                  \
    class Class : public players::Side {                \
        GRIDIRON_COMPONENT(Class)                       \
    public:                                             \
        Class();                                        \
        static const players::AssignmentTable& table(); \
    };

// In the table files: binds a class to its table and registers it.
#define GRIDIRON_DEFINE_POSITION(Class, Side, Table)                 \
    Class::Class() : players::Side(Table) {}                         \
    const players::AssignmentTable& Class::table() { return Table; } \
    void Class::describe(platform::ClassBuilder<Class>&) {}          \
    GRIDIRON_DEFINE_COMPONENT(Class, Player)

GRIDIRON_POSITION(playerLT, OffensePosition)
GRIDIRON_POSITION(playerLG, OffensePosition)
GRIDIRON_POSITION(playerC, OffensePosition)
GRIDIRON_POSITION(playerRG, OffensePosition)
GRIDIRON_POSITION(playerRT, OffensePosition)
GRIDIRON_POSITION(playerQB, OffensePosition)
GRIDIRON_POSITION(playerTB, OffensePosition)
GRIDIRON_POSITION(playerFB, OffensePosition)
GRIDIRON_POSITION(playerWR1, OffensePosition)
GRIDIRON_POSITION(playerWR2, OffensePosition)
GRIDIRON_POSITION(playerWR3, OffensePosition)

GRIDIRON_POSITION(playerDL1, DefensePosition)
GRIDIRON_POSITION(playerDL2, DefensePosition)
GRIDIRON_POSITION(playerDL3, DefensePosition)
GRIDIRON_POSITION(playerLB1, DefensePosition)
GRIDIRON_POSITION(playerLB3, DefensePosition)
GRIDIRON_POSITION(playerLB4, DefensePosition)
GRIDIRON_POSITION(playerSS, DefensePosition)
GRIDIRON_POSITION(playerFS, DefensePosition)
GRIDIRON_POSITION(playerDB1, CornerbackPosition)
GRIDIRON_POSITION(playerDB2, CornerbackPosition)

// The linebacker the user steers on defense.
class playerLB2 : public players::DefensePosition {
    GRIDIRON_COMPONENT(playerLB2)
public:
    playerLB2();
    static const players::AssignmentTable& table();
    // Dispatcher, then the pre-snap limits: two yards short of the line on
    // scrimmage downs, the line itself on a kick-off.
    void update() override;
    // Fires "bigHit" and lunges a quarter of a yard along the facing.
    void bigHit();
};

GRIDIRON_POSITION(computerLT, OffensePosition)
GRIDIRON_POSITION(computerLG, OffensePosition)
GRIDIRON_POSITION(computerC, OffensePosition)
GRIDIRON_POSITION(computerRG, OffensePosition)
GRIDIRON_POSITION(computerRT, OffensePosition)
GRIDIRON_POSITION(computerQB, OffensePosition)
GRIDIRON_POSITION(computerTB, OffensePosition)
GRIDIRON_POSITION(computerFB, OffensePosition)
GRIDIRON_POSITION(computerWR1, OffensePosition)
GRIDIRON_POSITION(computerWR2, OffensePosition)
GRIDIRON_POSITION(computerWR3, OffensePosition)

GRIDIRON_POSITION(computerDL1, DefensePosition)
GRIDIRON_POSITION(computerDL2, DefensePosition)
GRIDIRON_POSITION(computerDL3, DefensePosition)
GRIDIRON_POSITION(computerLB1, DefensePosition)
GRIDIRON_POSITION(computerLB2, DefensePosition)
GRIDIRON_POSITION(computerLB3, DefensePosition)
GRIDIRON_POSITION(computerLB4, DefensePosition)
GRIDIRON_POSITION(computerSS, DefensePosition)
GRIDIRON_POSITION(computerFS, DefensePosition)
GRIDIRON_POSITION(computerDB1, DefensePosition)
GRIDIRON_POSITION(computerDB2, DefensePosition)
