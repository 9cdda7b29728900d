// The one roster: every entry's team, unit, place and position agree with
// its class name, and the lookups by name and by the editor's slot find it.
#include <gtest/gtest.h>

#include <string>

#include "players/positions/registry.h"
#include "players/roster.h"

namespace {

using namespace players;

TEST(Roster, EveryEntryIsItsTeamsPrefixAndItsPosition) {
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        const RosterEntry& e = kRoster[i];
        SCOPED_TRACE(std::string(e.className));
        const bool user = i < kTeamSize;
        EXPECT_EQ(e.team, user ? kUserTeam : kComputerTeam);
        EXPECT_EQ(std::string(e.className),
                  std::string(user ? "player" : "computer") + std::string(e.position));
        EXPECT_EQ(e.offense, i < kUserDefense || (i >= kComputerOffense && i < kComputerDefense));
        EXPECT_EQ(e.slot, i % kUnitSize);
        // Both teams list the same positions in the same places.
        EXPECT_EQ(e.position, kRoster[i % kTeamSize].position);
        EXPECT_EQ(rosterIndex(e.className), i);
        EXPECT_TRUE(isPositionClass(std::string(e.className)));
    }
}

TEST(Roster, PlacesAndSlotsNameTheirPositions) {
    EXPECT_EQ(kRoster[kUserOffense + QB].className, "playerQB");
    EXPECT_EQ(kRoster[kUserDefense + LB2].className, "playerLB2");
    EXPECT_EQ(kRoster[kComputerOffense + WR1].className, "computerWR1");
    EXPECT_EQ(kRoster[kComputerDefense + DB2].className, "computerDB2");
    EXPECT_EQ(userSlot(1).className, "playerLT");
    EXPECT_EQ(userSlot(6).className, "playerQB");
    EXPECT_EQ(userSlot(22).className, "playerDB2");
    EXPECT_EQ(rosterIndex("computerLT"), kComputerOffense);
    EXPECT_EQ(rosterIndex("playerQBX"), kRosterSize);
    EXPECT_EQ(rosterIndex(""), kRosterSize);
}

}  // namespace
