#include "assets/team_colors.h"

#include <array>

namespace gen {

namespace {

Color c(int r, int g, int b) { return Color::rgb(r, g, b); }

// Two teams that meet should never look alike from the camera: the jersey
// colours are spread over the wheel, and teams that share one differ in
// helmet, trim and pants.
// clang-format off
const std::array<TeamColors, 14> kTeamColors{{
    //  name          helmet            jersey            trim              pants             facemask
    {"Chiefs",      c(200, 16, 46),   c(200, 16, 46),   c(255, 184, 28),  c(245, 245, 245), c(245, 245, 245)},
    {"Raiders",     c(165, 172, 175), c(28, 28, 30),    c(165, 172, 175), c(165, 172, 175), c(28, 28, 30)},
    {"Browns",      c(255, 60, 0),    c(60, 36, 14),    c(255, 60, 0),    c(245, 245, 245), c(110, 80, 50)},
    {"Steelers",    c(22, 22, 22),    c(22, 22, 22),    c(255, 182, 18),  c(255, 182, 18),  c(22, 22, 22)},
    {"Bills",       c(245, 245, 245), c(0, 51, 141),    c(198, 12, 48),   c(245, 245, 245), c(0, 51, 141)},
    {"Ravens",      c(26, 25, 95),    c(66, 40, 140),   c(158, 124, 12),  c(26, 25, 30),    c(26, 25, 30)},
    {"Chargers",    c(245, 245, 245), c(0, 128, 198),   c(255, 194, 14),  c(245, 245, 245), c(0, 42, 94)},
    {"Eagles",      c(0, 76, 84),     c(0, 76, 84),     c(200, 205, 210), c(245, 245, 245), c(20, 20, 20)},
    {"Buccaneers",  c(61, 57, 53),    c(240, 240, 240), c(213, 10, 10),   c(61, 57, 53),    c(20, 20, 20)},
    {"Packers",     c(255, 184, 28),  c(32, 70, 52),    c(255, 184, 28),  c(255, 184, 28),  c(32, 70, 52)},
    {"Cardinals",   c(245, 245, 245), c(151, 35, 63),   c(20, 20, 20),    c(245, 245, 245), c(20, 20, 20)},
    {"Rams",        c(0, 53, 148),    c(0, 53, 148),    c(255, 209, 0),   c(255, 209, 0),   c(255, 209, 0)},
    {"Seahawks",    c(0, 34, 68),     c(0, 34, 68),     c(105, 190, 40),  c(165, 172, 175), c(165, 172, 175)},
    {"Saints",      c(211, 188, 141), c(20, 20, 20),    c(211, 188, 141), c(211, 188, 141), c(20, 20, 20)},
}};
// clang-format on

}  // namespace

const TeamColors* findTeamColors(std::string_view name) {
    for (const TeamColors& t : kTeamColors)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace gen
