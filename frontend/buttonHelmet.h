// Helmet buttons and the pictures of the chosen teams. A helmet button
// carries one team (name and playoff conference) and picks it for the user or
// the computer; helmetScript and teamSelectSign show the chosen team's helmet
// or end-zone sign on their own image widget.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/resources.h"
#include "platform/value.h"

class buttonHelmet : public platform::Component {
    GRIDIRON_COMPONENT(buttonHelmet)
public:
    platform::ObjectRef buttonStart, helmetContainer1, helmetContainer2;
    int team = 1;  // 1: picks the user's team, 2: the computer's
    std::string teamNamePlayer = "Chargers";
    std::string teamNameComputer = "Eagles";
    int conference = 1;

    void teamSelect();
};

// The team's helmet, loaded at start and again whenever a pick changes the
// team, so it always matches the sign beside it.
class helmetScript : public platform::Component {
    GRIDIRON_COMPONENT(helmetScript)
public:
    int team = 1;  // 1: the user's team, 2: the computer's
    platform::ObjectRef ObjectwithImage;
    void start() override;
    void update() override;

private:
    platform::SpriteRef spriteToChangeItTo;
    std::string shownFor_;  // the team name the helmet was loaded for
};

// The team's end-zone sign, reloaded every frame so it follows a new pick.
class teamSelectSign : public platform::Component {
    GRIDIRON_COMPONENT(teamSelectSign)
public:
    int team = 1;
    platform::ObjectRef ObjectwithImage;
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();
    platform::SpriteRef spriteToChangeItTo;
};
