// playWatch: what the match state says about the play that has just ended.
// The presentation (callouts, the situation label, the extra statistics)
// reads the state every frame and never asks the results for anything: a
// snapshot taken when the ball goes live is compared with the state once the
// results have settled after the whistle.
#pragma once

#include <string>

struct matchSnapshot {
    bool onOffense = true;
    float lineOfScrimmage = 0.0f, lineToGain = 0.0f;
    int down = 0;
    int scoreHome = 0, scoreVisitor = 0;
    int passAttempts = 0, completions = 0, interceptions = 0, fumbleRecoveries = 0;
    bool kickReturn = false, kickOff = false, extraPoint = false, conversionAttempt = false;
    bool passPlay = false, safety = false;
    bool punt = false;  // Pro rules
    float kickYards = 0.0f;

    static matchSnapshot take();  // from globalScript now
};

enum class resultKind {
    None,
    FirstDown,
    Gain,  // a carrier downed short of the line to gain
    Sack,
    Incomplete,
    Fumble,
    OnsideRecovered,
    Interception,
    Touchdown,
    Safety,
    TurnoverOnDowns,
    Touchback,
    KickReturn,     // the user's returner downed
    KickOffReturn,  // the computer's returner downed
    TwoPointGood,
    TwoPointFailed,
    ExtraPointGood,
    ExtraPointNoGood,
    // Pro rules: "Field goal good, 42 yards", "Field goal no good, 42 yards", "Punt, 44 yards".
    FieldGoalGood,
    FieldGoalNoGood,
    Punt,
};

struct playResult {
    resultKind kind = resultKind::None;
    int yards = 0;      // gain of the team that had the ball, rounded half to even
    float spot = 0.0f;  // lineOfScrimmage after the play
    bool user = true;   // the user's team had the ball
};

// The result of a play from the state at the snap and the settled state after
// it. `touchback` is true when the match state raised a touchback flag.
playResult classifyPlay(const matchSnapshot& atSnap, const matchSnapshot& now, bool touchback);

// "Touchdown", "Sack, -6", "First down, +12", "Gain of 4", "Return to own 28".
std::string calloutText(const playResult& r);

// A field z as a yard line from the user's side: "own 35", "opp 22", "50".
// Yards are rounded half to even, as the distance text is.
std::string yardLineText(float z);
// "Ball on own 35", "Ball on 50".
std::string fieldPositionText(float z);

// Follows the state frame by frame and reports each play once, on the frame
// its results have settled (the ball dead and no tackle waiting).
class playWatch {
public:
    // True once per ended play, with its result in `out`.
    bool step(playResult& out);
    bool live() const { return live_; }

private:
    bool live_ = false;
    bool touchbackSeen_ = false;
    bool extraPointKicked_ = false;
    bool fieldGoalKicked_ = false;  // the kick in the air is a field goal
    float fieldGoalYards_ = 0.0f;
    int scoreAtKick_ = 0;
    matchSnapshot snap_;
};
