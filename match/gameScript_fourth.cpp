// gameScript: what the Pro rules add to fourth downs and the end of a match:
// the field goal and the punt of either side, the computer's choices on its
// fourth downs and tries, the clock that stands from a touchdown to the next
// kick-off, while a result window is up and while a punt is in the air, and
// overtime. The designed rules
// never come here.
#include <algorithm>
#include <cmath>

#include "match/gameScript.h"
#include "match/playerLink.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "playcalling/callPlans.h"
#include "playcalling/fourthDown.h"
#include "playcalling/playBook.h"
#include "players/Player.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"
#include "state/rules.h"

using G = globalScript;
using platform::ObjectRef;
using platform::SceneObject;
namespace pc = playcalling;

namespace {

bool chance(platform::Engine& e, int percent) { return percent > 0 && e.random().range(0, 100) < percent; }

bool up(const ObjectRef& o) { return o && o->activeInHierarchy(); }

// Where an overtime possession starts: the other side's 25.
constexpr float kOvertimeUserLine = 75.0f;
constexpr float kOvertimeComputerLine = 25.0f;

// The situation of the computer's offense now.
pc::Situation computerSituation() {
    pc::Situation s;
    s.down = G::down;
    s.toGo = G::lineOfScrimmage - G::lineToGain;
    s.toGoal = G::lineOfScrimmage;
    s.margin = G::scoreVisitor - G::scoreHome;
    s.clock = G::time;
    return s;
}

}  // namespace

// --- Field goals ---------------------------------------------------------------------------

void gameScript::fieldGoalResult(const matchSide& s, bool good) {
    const bool user = &s == &userSide;
    (user ? G::statsFieldGoalAttempts : G::statsComputerFieldGoalAttempts) += 1;
    G::extraPointKicked = false;
    if (good) {
        (user ? G::statsFieldGoalsMade : G::statsComputerFieldGoalsMade) += 1;
        playSoundCrowd();
        award(s, 3);
        showResult(user ? windowFieldGoalGood : windowFieldGoalGoodDefense);
        return;
    }
    // No good: the defense's ball at the holder's spot, or at its own 20 from inside it.
    const matchSide& other = *s.opponent;
    const float spot = G::lineOfScrimmage - s.forward * pc::kHolderDepth;
    const float twenty = other.ownGoal + other.forward * pc::kKickTouchbackYards;
    G::lineOfScrimmage = other.reached(twenty, spot) ? twenty : spot;
    if (s.accuracySlider) show(this->*s.accuracySlider, false);
    G::ballSnapped = false;
    newSeries(other);
    openPlaybookPage(other.playbookPage);
    (this->*other.takeOver)();
    endCheck();
}

void gameScript::startComputerFieldGoal() {
    G::kickYards = pc::fieldGoalYards(G::lineOfScrimmage);
    G::fieldGoal = true;  // before the page opens: its title names the kick
    openPlaybookPage(&::playBook::openPlaybookSpecialTeams);
    openPlaybookPage(&::playBook::openExtraPointVisitors);
}

// --- Punts ------------------------------------------------------------------------------------

void gameScript::startUserPunt() {
    const float line = G::lineOfScrimmage;
    changeToDefense();  // the kicking team is the user's kick-off unit
    G::lineOfScrimmage = line;
    G::punt = true;
    G::touchback = false;
    puntMeasured_ = false;
    puntDistance_ = 0.0f;
    const pc::SpecialTeamsRow* row = pc::findSpecialTeams("kickOff");
    if (!row) return;
    // Where it comes down is known once the punter has kicked; the
    // receivers stand for the longest punt until then.
    G::puntLanding = line + pc::kPuntLongest;
    const pc::CallPlan p = pc::forPunt(pc::planSpecialTeams(*row, line), line, G::puntLanding);
    placeUserDefense(*p.userDefense);
    assignUserScheme(*p.userScheme);
    placeComputerOffense(*p.computerOffense);
    assignComputerPlay(*p.computerPlay);
    G::kickOff = true;
    G::kickOffMiddle = true;
    G::kickOffLt = false;
    show(extraPointSlider, true);
    if (::playBook* b = playBookLink_.of(playBook)) b->closePlayBook();
    show(playBook, false);
    G::gamePaused = false;
    turnOnSprintButton();
    focusLB2();
}

void gameScript::startComputerPunt() {
    const float line = G::lineOfScrimmage;
    const float distance =
        pc::kPuntShortest + float(engine().random().range(0, int(pc::kPuntLongest - pc::kPuntShortest) + 1));
    changeToOffense();  // the user's return unit takes the field
    G::lineOfScrimmage = line;
    G::punt = true;
    G::touchback = false;
    G::kickYards = distance;
    G::puntLanding = line - distance;
    placeBall(0.0f, 1.0f, line);
    openPlaybookPage(&::playBook::openPlaybookSpecialTeams);
    openPlaybookPage(&::playBook::openKickReturn);
}

bool gameScript::puntLanded(const matchSide& kicker) {
    const bool user = &kicker == &userSide;
    const matchSide& receiver = *kicker.opponent;
    const float landing = G::puntLanding;
    (user ? G::statsPunts : G::statsComputerPunts) += 1;
    (user ? G::statsPuntYards : G::statsComputerPuntYards) += int(dmath::lround(G::kickYards));
    const bool intoEndZone = receiver.reached(receiver.ownGoal, landing);
    const bool downed = !intoEndZone && std::fabs(landing - receiver.ownGoal) <= pc::kPuntDownedInside;
    if (!intoEndZone && !downed) return false;
    G::touchback = intoEndZone;
    G::lineOfScrimmage =
        intoEndZone ? receiver.ownGoal + receiver.forward * pc::kKickTouchbackYards : landing;
    G::ballSnapped = false;
    G::kickOffKicked = G::kickReturnKicked = false;
    ballIdle();
    playSoundWhistle();
    show(extraPointSlider, false);
    newSeries(receiver);
    nextPlay(receiver);
    setScoreboard();
    endCheck();
    return true;
}

// --- The computer's fourth down and try -------------------------------------------------------

bool gameScript::computerFourthDown() {
    if (!rules::pro() || G::down != 4 || G::conversionAttempt || G::onOffense) return false;
    // Regulation ran out on the last down and overtime is about to start: no kick.
    if (G::overtime > 0 && !overtimeSetUp_) return false;
    switch (pc::computerFourthDown(computerSituation(), G::overtime > 0)) {
        case pc::FourthDown::Punt:
            startComputerPunt();
            return true;
        case pc::FourthDown::FieldGoal:
            huddleComputerOffense(G::lineOfScrimmage);
            startComputerFieldGoal();
            return true;
        case pc::FourthDown::GoForIt:
            break;
    }
    return false;
}

bool gameScript::computerTryGood() {
    return chance(engine(), difficulty::row(G::difficulty).proComputerExtraPoint);
}

void gameScript::computerConversion(bool good) {
    playSoundWhistle();
    G::ballSnapped = false;
    G::ballPassed = false;
    G::touchdown = false;
    G::gameTackled = false;
    ballPassedToBotX = ballPassedToBotZ = false;
    ballCarrier = nullptr;
    G::ballCarrier = nullptr;
    for (ObjectRef* p : {&computerQB, &computerTB, &computerWR1, &computerWR3})
        playerLink::setHasBall(p->get(), false);
    controlsOffAll();
    placeBall(0.0f, 1.0f, G::lineOfScrimmage);
    if (good) {
        playSoundCrowd();
        award(computerSide, 2);
        // No celebration: its end would open a touchdown window.
        for (ObjectRef* p : computerOffense())
            if (Player* scorer = p->get() ? p->get()->get<Player>() : nullptr) scorer->celebrating = false;
    }
    showResult(good ? windowConversionGoodDefense : windowConversionNoGoodDefense);
}

// --- The clock ----------------------------------------------------------------------------------

bool gameScript::resultWindowUp() const {
    for (const ObjectRef* w :
         {&windowTouchdownOffense, &windowTouchdownDefense, &extraPointGoodWindow,
          &extraPointGoodWindowDefense, &extraPointNoGoodWindow, &extraPointNoGoodWindowDefense,
          &windowConversionGood, &windowConversionNoGood, &safetyWindow, &safetyDefenseWindow, &windowBigHit,
          &windowInterception, &windowFumble, &windowFieldGoalGood, &windowFieldGoalGoodDefense,
          &windowConversionGoodDefense, &windowConversionNoGoodDefense})
        if (up(*w)) return true;
    return false;
}

// A punt's approach and its hang stand outside the clock, which runs again
// once the returner has the ball: the kick costs no more time than the down
// it replaces.
bool gameScript::clockStopped() const {
    if (!rules::pro()) return false;
    const bool puntInAir = G::punt && (!G::ballSnapped || G::kickOffKicked || G::kickReturnKicked);
    return tryClockHeld_ || puntInAir || resultWindowUp();
}

// --- Overtime -------------------------------------------------------------------------------------

void gameScript::gameOverCheck() {
    if (G::time > 0.0f) return;
    if (rules::pro() && (G::overtime > 0 || G::scoreHome == G::scoreVisitor)) {
        // Tied at the end of regulation: overtime, the user's possession first.
        if (G::overtime == 0) {
            G::overtime = 1;
            G::overtimeUser = true;
            overtimeSetUp_ = false;
        }
        return;
    }
    show(windowGameOver, true);
}

bool gameScript::quietForOvertime() const {
    return !G::ballSnapped && !G::gameTackled && !G::touchdown && !celebratingTouchdown_ &&
           !G::showTouchdownOffense && !G::showTouchdownDefense && !G::runBack && !G::extraPointSnapped &&
           !G::extraPointKicked && !G::kickOffKicked && !G::kickReturnKicked && !G::punt && !resultWindowUp();
}

void gameScript::overtimeFrame() {
    if (up(windowGameOver) || !quietForOvertime()) return;
    bool kickPage = false, tryPage = false;
    if (::playBook* b = playBookLink_.of(playBook)) {
        kickPage = up(b->windowKickOff) || up(b->windowKickReturn);
        tryPage = up(b->windowExtraPoint) || up(b->windowExtraPointVisitors);
    }
    // A touchdown's try is played first, whoever scored it.
    if (tryPage || G::conversionAttempt || G::extraPoint) return;
    if (!overtimeSetUp_) return startOvertimePossession(G::overtimeUser);
    // A possession is over once the ball has gone over or the next kick-off waits.
    if (!kickPage && G::onOffense == G::overtimeUser) return;
    if (G::overtimeUser) return startOvertimePossession(false);
    if (G::scoreHome != G::scoreVisitor) {
        show(windowGameOver, true);
        return;
    }
    G::overtime += 1;
    startOvertimePossession(true);
}

void gameScript::startOvertimePossession(bool user) {
    overtimeSetUp_ = true;
    tryClockHeld_ = false;
    G::overtimeUser = user;
    const matchSide& s = user ? userSide : computerSide;
    G::lineOfScrimmage = user ? kOvertimeUserLine : kOvertimeComputerLine;
    show(extraPointSlider, false);
    newSeries(s);
    openPlaybookPage(s.playbookPage);
    (this->*s.takeOver)();
    placeBall(0.0f, 1.0f, G::lineOfScrimmage);
    setScoreboard();
}
