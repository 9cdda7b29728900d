// situationLabel: the one situation line of the scoreboard. On a scrimmage
// down the scoreboard reads "3rd & 4" ("1st & Goal" when the line to gain is
// on or past the goal line) and the label beside it the spot ("Ball on own
// 35"); during a kick-off, a return, a touchdown, a try or a safety the down
// text names that instead, the distance is empty and the label names the
// team. Rewritten from the match state every frame; the results still write
// the down and distance as designed, this only keeps them true in between.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

class gameScript;
class playBook;

// What the match is doing now, as the scoreboard names it.
enum class matchPhase {
    None,
    Scrimmage,
    KickOff,
    KickReturn,
    Touchdown,
    Try,
    ExtraPoint,
    TwoPointTry,
    Safety,
    FieldGoal,  // Pro rules: the fourth-down kicks
    Punt
};

// The windows up on screen that tell the phases apart where the flags do not
// (the scorer's celebration, a try or kick page before its call).
struct phaseWindows {
    bool touchdown = false;    // the scorer celebrating or a touchdown window up
    bool userTry = false;      // the page choosing the user's try
    bool computerTry = false;  // the page of the computer's try
    bool kickOff = false;      // the user's kick-off page
    bool kickReturn = false;   // the kick-return page
};

matchPhase currentPhase(const phaseWindows& w);
// "Kick-off", "Touchdown", "Extra point"...; "" for a scrimmage down or none.
const char* phaseName(matchPhase p);

#define SITUATION_LABEL_FIELDS(X) X(platform::ObjectRef, game, {}) /* the match controller */

class situationLabel : public platform::Component {
    GRIDIRON_COMPONENT(situationLabel)
public:
    SITUATION_LABEL_FIELDS(GRIDIRON_DECLARE_FIELD)

    void start() override;
    void update() override;
    matchPhase phase() const { return phase_; }

private:
    phaseWindows windowsNow();
    void layOut(bool scrimmage);
    matchPhase phase_ = matchPhase::None;
    platform::ComponentLink<gameScript> gameLink_;
    platform::ComponentLink<::playBook> playBookLink_;
    // The scrimmage layout as the scene builds it: down and distance side by side.
    struct box {
        glm::vec2 offset{0.0f}, size{0.0f};
    };
    box downBox_, distanceBox_;
    platform::TextAlign downAlign_ = platform::TextAlign::Right;
    bool laidOut_ = false;
    // The label as last written, and for a scrimmage down the spot it reads
    // (bit for bit): the text is made again only when the spot moves.
    const std::string& labelNow();
    std::string label_;
    std::uint32_t labelSpot_ = 0;
    bool labelOfSpot_ = false;
};

// "Kick-off", "Kick return", "Extra point", "Two-point try", "Touchdown",
// "3rd & Goal" or "" for an ordinary down: for a phase, or from the match
// state now with no windows up.
std::string kindText(matchPhase p);
std::string playKindText();
// The label as it reads with no windows up: the spot on a scrimmage down,
// the team otherwise.
std::string situationText();
