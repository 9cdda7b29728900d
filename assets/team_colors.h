// The colours each team's art is drawn in, one row per team of kTeams.
#pragma once

#include <string_view>

#include "assets/image.h"

namespace gen {

struct TeamColors {
    std::string_view name;
    Color helmet;  // helmet shell
    Color jersey;  // jersey body and socks
    Color trim;    // stripes, badge, end-zone lettering
    Color pants;
    Color mask;  // facemask bars
};

// The row of a team, or null for a name with no row.
const TeamColors* findTeamColors(std::string_view name);

}  // namespace gen
