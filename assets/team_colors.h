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

// --- Telling two uniforms apart --------------------------------------------------
// How colours look with normal vision and with the three dichromacies
// (Machado, Oliveira and Fernandes' matrices at full severity, applied in
// linear RGB), and how far apart two colours are (CIEDE2000 in CIELAB, D65).
enum class Vision { Normal, Protan, Deutan, Tritan };
inline constexpr Vision kVisions[] = {Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan};
const char* visionName(Vision v);

Color seenWith(const Color& c, Vision v);

struct Lab {
    float L = 0, a = 0, b = 0;
};
Lab toLab(const Color& c);
float deltaE2000(const Lab& x, const Lab& y);

// The smallest difference between two colours over the four visions.
float leastDifference(const Color& x, const Color& y);

// Two jerseys closer than this for some vision are hard to tell apart.
inline constexpr float kTooClose = 20.0f;

// The light away uniform: a white body with the team's jersey colour as trim.
inline const Color kAwayJersey = Color::rgb(242, 242, 238);
inline const Color kAwayPants = Color::rgb(228, 228, 224);
// A team's colours in its away uniform.
TeamColors awayColors(const TeamColors& home);

// Colour-safe uniforms: the computer's team changes to its away uniform when
// its jersey is too close to the user's for some vision and the away one is
// farther. False for a team without a row.
bool computerWearsAway(std::string_view user, std::string_view computer);

}  // namespace gen
