/*
 * Turns changes in globalScript into one result per play and words it for the screen.
 * playWatch::step runs once a frame: it takes a snapshot when the ball is snapped, waits until the
 * ball is dead and no tackle is pending, then has classifyPlay compare the snapshot with the state
 * now. Kicks flagged by extraPointKicked take a shorter path, judged by whether the total score
 * rose during the flight. calloutText and the yard line helpers only format what they are given.
 */
#include "match/playWatch.h"

#include <cmath>

#include "match/matchInvariants.h"
#include "platform/format.h"
#include "platform/reflect.h"
#include "state/globalScript.h"

using G = globalScript;

matchSnapshot matchSnapshot::take() {
    matchSnapshot s;
    s.onOffense = G::onOffense;
    s.lineOfScrimmage = G::lineOfScrimmage;
    s.lineToGain = G::lineToGain;
    s.down = G::down;
    s.scoreHome = G::scoreHome;
    s.scoreVisitor = G::scoreVisitor;
    s.passAttempts = G::statsPassAttempts;
    s.completions = G::statsCompletions;
    s.interceptions = G::statsInterceptions;
    s.fumbleRecoveries = G::statsFumbleRecoveries;
    s.kickReturn = G::kickReturn;
    s.kickOff = G::kickOff;
    s.extraPoint = G::extraPoint;
    s.conversionAttempt = G::conversionAttempt;
    s.passPlay = G::passPlay;
    s.safety = G::safety;
    s.punt = G::punt;
    s.kickYards = G::kickYards;
    return s;
}

// The field runs from 0 at the user's goal line to 100 at the computer's, so 35 reads "own 35" and
// 78 reads "opp 22".
std::string yardLineText(float z) {
    int line = platform::roundHalfEvenToInt(z);
    if (line == 50) return "50";
    // A spot in or at an end zone still reads as the nearest yard line.
    if (line < 50) return "own " + std::to_string(line < 1 ? 1 : line);
    int opp = 100 - line;
    return "opp " + std::to_string(opp < 1 ? 1 : opp);
}

std::string fieldPositionText(float z) { return "Ball on " + yardLineText(z); }

namespace {

// Spots are floats, so they are compared within a thousandth of a yard rather than for equality.
bool sameSpot(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// The spot a touchback gives the receiving team, when the kick is not returned.
constexpr float kUserTouchbackSpot = 25.0f;
constexpr float kComputerTouchbackSpot = 75.0f;

}  // namespace

// The first matching test wins, so their order is part of the result. Scores come before
// turnovers, and turnovers before the change of possession, which would otherwise call an
// interception a turnover on downs.
playResult classifyPlay(const matchSnapshot& s, const matchSnapshot& now, bool touchback) {
    playResult r;
    r.user = s.onOffense;
    r.spot = now.lineOfScrimmage;
    // A gain is positive for either side: the user from 35 to 42 and the computer from 65 to 58
    // both give 7.
    r.yards = platform::roundHalfEvenToInt(r.user ? now.lineOfScrimmage - s.lineOfScrimmage
                                                  : s.lineOfScrimmage - now.lineOfScrimmage);
    if (s.extraPoint) return r;  // kicks are read from their own flags

    const int home = now.scoreHome - s.scoreHome, visitor = now.scoreVisitor - s.scoreVisitor;
    if (home >= 6 || visitor >= 6) {
        r.kind = resultKind::Touchdown;
        // The home score is the user's, whose touchdowns are made at 100; the visitor's are made
        // at 0.
        r.spot = home >= 6 ? 100.0f : 0.0f;
        // The yards run from the snap to the goal line and not to the spot after the play: a user
        // snap at 35 gives 65.
        r.yards = platform::roundHalfEvenToInt(r.user ? 100.0f - s.lineOfScrimmage : s.lineOfScrimmage);
        return r;
    }
    if (home == 2 || visitor == 2) {
        r.kind = s.conversionAttempt ? resultKind::TwoPointGood : resultKind::Safety;
        return r;
    }
    if (now.interceptions > s.interceptions) {
        r.kind = resultKind::Interception;
        return r;
    }
    if (now.fumbleRecoveries > s.fumbleRecoveries) {
        r.kind = s.kickOff ? resultKind::OnsideRecovered : resultKind::Fumble;
        return r;
    }
    if (s.conversionAttempt) {
        r.kind = resultKind::TwoPointFailed;
        return r;
    }
    // Tested before the general touchback, so that a punt ending in one still carries the length
    // of the kick.
    if (s.punt) {
        // The kicking team's punt: its length, or the touchback it came to.
        r.kind = touchback ? resultKind::Touchback : resultKind::Punt;
        r.yards = platform::roundHalfEvenToInt(now.kickYards);
        return r;
    }
    // Without the flag, a touchback is known by its spot: the receiving team has the ball at 25
    // for the user or 75 for the computer after a kick.
    if (touchback || (s.kickReturn && now.onOffense && sameSpot(now.lineOfScrimmage, kUserTouchbackSpot)) ||
        (s.kickOff && !now.onOffense && sameSpot(now.lineOfScrimmage, kComputerTouchbackSpot))) {
        r.kind = resultKind::Touchback;
        return r;
    }
    if (s.kickReturn) {
        r.kind = resultKind::KickReturn;
        return r;
    }
    if (s.kickOff) {
        r.kind = resultKind::KickOffReturn;
        return r;
    }
    // Interceptions, fumbles and kicks have returned by now, so a change of possession here means
    // the downs ran out.
    if (now.onOffense != s.onOffense) {
        r.kind = resultKind::TurnoverOnDowns;
        return r;
    }
    const bool thrown = now.passAttempts > s.passAttempts;
    if (r.user && thrown && now.completions == s.completions) {
        r.kind = resultKind::Incomplete;
        r.yards = 0;
        return r;
    }
    // The loss is tested after rounding: -0.4 yards becomes 0 and falls through to the tests
    // below.
    if (r.user && s.passPlay && !thrown && r.yards < 0) {
        r.kind = resultKind::Sack;
        return r;
    }
    // A down of 1 is not enough; the line to gain must have moved as well, or the play reads as a
    // plain gain.
    r.kind =
        now.down == 1 && !sameSpot(now.lineToGain, s.lineToGain) ? resultKind::FirstDown : resultKind::Gain;
    return r;
}

namespace {

// The callouts that carry no number; the others are built below.
struct calloutRow {
    resultKind kind;
    const char* text;
};
// clang-format off
constexpr calloutRow kCallouts[] = {
    {resultKind::Incomplete,       "Incomplete"},
    {resultKind::Fumble,           "Fumble"},
    {resultKind::OnsideRecovered,  "Onside kick recovered"},
    {resultKind::Interception,     "Interception"},
    {resultKind::Touchdown,        "Touchdown"},
    {resultKind::Safety,           "Safety"},
    {resultKind::TurnoverOnDowns,  "Turnover on downs"},
    {resultKind::Touchback,        "Touchback"},
    {resultKind::TwoPointGood,     "Two-point try good"},
    {resultKind::TwoPointFailed,   "Two-point try failed"},
    {resultKind::ExtraPointGood,   "Extra point good"},
    {resultKind::ExtraPointNoGood, "Extra point no good"},
};
// clang-format on

}  // namespace

std::string calloutText(const playResult& r) {
    // The sign is dropped here and put back in words or by hand below: -3 gives "Loss of 3" for a
    // gain and "Sack, -3" for a sack.
    const std::string n = std::to_string(std::abs(r.yards));
    switch (r.kind) {
        case resultKind::FirstDown:
            return "First down, " + std::string(r.yards < 0 ? "-" : "+") + n;
        case resultKind::Gain:
            return r.yards > 0 ? "Gain of " + n : r.yards < 0 ? "Loss of " + n : "No gain";
        case resultKind::Sack:
            return "Sack, -" + n;
        case resultKind::KickReturn:
        case resultKind::KickOffReturn:
            return "Return to " + yardLineText(r.spot);
        case resultKind::FieldGoalGood:
            return "Field goal good, " + n + " yards";
        case resultKind::FieldGoalNoGood:
            return "Field goal no good, " + n + " yards";
        case resultKind::Punt:
            return "Punt, " + n + " yards";
        default:
            break;
    }
    for (const calloutRow& c : kCallouts)
        if (c.kind == r.kind) return c.text;
    // None has no row in the table and gives an empty text.
    return "";
}

namespace {

// A touchback flag of the match state, when the match state has one.
bool touchbackFlag() {
    // Looked up by name once and kept, even when the answer is null. The field belongs to no
    // instance, hence the null object passed to get.
    static const platform::FieldInfo* field = globalScript::info().findField("touchback");
    if (!field) return false;
    platform::Value v = field->get(nullptr);
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

}  // namespace

bool playWatch::step(playResult& out) {
    // Extra points never clear ballSnapped themselves: their result is the
    // end of the kick's flight.
    if (G::extraPointKicked && !extraPointKicked_) {
        // The total is taken as the kick starts, before its points are added, so a later rise
        // means it was good.
        scoreAtKick_ = G::scoreHome + G::scoreVisitor;
        fieldGoalKicked_ = G::fieldGoal;
        fieldGoalYards_ = G::kickYards;
    }
    if (!G::extraPointKicked && extraPointKicked_) {
        // Cleared here because the returns below skip the line that follows the flag; otherwise
        // the same kick would be reported again next frame.
        extraPointKicked_ = false;
        out = playResult{};
        out.user = G::onOffense;
        out.spot = G::lineOfScrimmage;
        const bool scored = G::scoreHome + G::scoreVisitor > scoreAtKick_;
        if (fieldGoalKicked_) {
            out.kind = scored ? resultKind::FieldGoalGood : resultKind::FieldGoalNoGood;
            out.yards = platform::roundHalfEvenToInt(fieldGoalYards_);
            return true;
        }
        out.kind = scored ? resultKind::ExtraPointGood : resultKind::ExtraPointNoGood;
        return true;
    }
    extraPointKicked_ = G::extraPointKicked;

    if (!live_) {
        if (G::ballSnapped && !G::extraPoint) {
            live_ = true;
            touchbackSeen_ = false;
            snap_ = matchSnapshot::take();
        }
        return false;
    }
    // Latched during the play, so a flag lowered again before the results settle still counts.
    if (touchbackFlag()) touchbackSeen_ = true;
    // The ball can be dead while the tackle is still being worked out; comparing then would read
    // spots and downs that have not settled.
    if (G::ballSnapped || G::gameTackled) return false;
    live_ = false;
    const matchSnapshot now = matchSnapshot::take();
    matchInvariants::scoresNeverFell(snap_, now);
    out = classifyPlay(snap_, now, touchbackSeen_ || touchbackFlag());
    return out.kind != resultKind::None;
}
