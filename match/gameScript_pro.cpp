// gameScript: what the Pro rules add to the passing game and the turnovers:
// the user's passes contested by the nearest defender, the computer's passes
// that fall incomplete, its quarterback's read, and the ball going over to
// the computer on an interception or a lost fumble. The designed rules never
// come here, so their random draws stay exactly as they were.
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

#include "match/gameScript.h"
#include "match/playerLink.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/vecmath.h"
#include "players/healthComponent.h"
#include "players/names.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"
#include "state/rules.h"

using G = globalScript;
using platform::ObjectRef;
using platform::SceneObject;

namespace {

// The two-dimensional distance on the field.
float apart(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// A computer receiver is open when no user defender is this close.
constexpr float kOpenYards = 3.0f;
// The computer's quarterback feels pressure from a defender this close.
constexpr float kPressureYards = 3.0f;
// What a defense that has read the call gains per yard a second of its jump
// (globalScript.proReadSpeed): yards of cover radius and break-up chance.
constexpr float kReadCoverYards = 2.0f;
constexpr float kReadBreakUp = 25.0f;
// A ball taken in the defender's own end zone comes out to his 20.
constexpr float kTouchbackLine = 20.0f;
// Sidelines of a run-back; a runner exactly on one is still in bounds.
constexpr float kRunBackSideline = 24.6f;

void tag(const ObjectRef& o, const char* t) {
    if (o) o->tag = t;
}

bool chance(platform::Engine& e, int percent) { return percent > 0 && e.random().range(0, 100) < percent; }

}  // namespace

SceneObject* gameScript::nearestOf(const std::array<ObjectRef*, 11>& unit, const glm::vec3& at,
                                   float& yards) {
    SceneObject* best = nullptr;
    yards = std::numeric_limits<float>::max();
    for (ObjectRef* r : unit) {
        SceneObject* o = r->get();
        if (!o || !o->activeInHierarchy()) continue;
        float d = apart(o->worldPosition(), at);
        if (d < yards) {
            yards = d;
            best = o;
        }
    }
    return best;
}

bool gameScript::contestUserPass(const glm::vec3& aim) {
    const difficulty::difficultyRow& level = difficulty::row(G::difficulty);
    // A defense that has read the call the user keeps making sits on the route.
    const float read = G::proReadSpeed;
    const float radius = level.proCoverRadius + kReadCoverYards * read;
    const int breakUp = level.proBreakUp + int(kReadBreakUp * read);
    float yards = 0.0f;
    SceneObject* defender = nearestOf(computerDefense(), aim, yards);
    if (!defender || yards >= radius) return false;
    const int r = engine().random().range(0, 100);
    // A try's pass taken by the defense only ends the try.
    if (r < level.proInterception && !G::conversionAttempt) {
        startComputerRunBack(defender, false);
        return true;
    }
    if (r < level.proInterception + breakUp) {
        ballPassedToX = ballPassedToY = ballPassedToZ = false;
        G::ballPassed = false;
        incompletePass();
        return true;
    }
    return false;
}

bool gameScript::computerPassFails(const glm::vec3& aim) {
    const difficulty::difficultyRow& level = difficulty::row(G::difficulty);
    if (computerThrowAway_) return true;
    float yards = 0.0f;
    nearestOf(userDefense(), aim, yards);
    return chance(engine(), yards < level.proCoverRadius ? level.proComputerBrokenUp : level.proComputerMiss);
}

void gameScript::computerPassIncomplete() {
    if (G::conversionAttempt) return computerConversion(false);
    playSoundWhistle();
    G::ballSnapped = false;
    G::ballPassed = false;
    ballPassedToBotX = ballPassedToBotZ = false;
    computerThrowAway_ = false;
    ballCarrier = nullptr;
    G::ballCarrier = nullptr;
    controlsOffAll();
    placeBall(0.0f, 1.0f, G::lineOfScrimmage);
    nextDown(computerSide);
    endCheck();
}

bool gameScript::computerQuarterbackRead(bool mustThrow) {
    if (!rules::pro()) {
        passedToBotX();
        return true;
    }
    float openX = 0.0f, openZ = 0.0f, pressure = 0.0f;
    nearestOf(userDefense(), computerWR1 ? computerWR1->worldPosition() : glm::vec3(0.0f), openX);
    nearestOf(userDefense(), computerWR3 ? computerWR3->worldPosition() : glm::vec3(0.0f), openZ);
    nearestOf(userDefense(), computerQB ? computerQB->worldPosition() : glm::vec3(0.0f), pressure);
    const bool toZ = computerWR3 && openZ > openX;
    const bool open = std::max(openX, openZ) >= kOpenYards;
    const bool pressured = pressure < kPressureYards;
    if (!open && !mustThrow) {
        // Nobody open: he stands in and waits, or under pressure throws it
        // away or keeps it and takes the sack.
        if (!pressured) return false;
        if (!chance(engine(), difficulty::row(G::difficulty).proThrowAway)) return false;
        computerThrowAway_ = true;
    }
    if (toZ)
        passedToBotZ();
    else
        passedToBotX();
    return true;
}

void gameScript::turnoverToComputer(float z, bool fumbled) {
    takeOverForComputer(z, fumbled);
    show(fumbled ? windowFumble : windowInterception, true);
    endCheck();
}

void gameScript::takeOverForComputer(float z, bool fumbled) {
    playSoundWhistle();
    if (fumbled)
        G::statsFumblesLost += 1;
    else
        G::statsInterceptionsThrown += 1;
    ballCarrier = nullptr;
    G::ballCarrier = nullptr;
    for (ObjectRef* p : {&playerQB, &playerTB, &playerWR1, &playerWR2, &playerWR3})
        playerLink::setHasBall(p->get(), false);
    G::ballSnapped = false;
    G::ballPassed = false;
    ballPassedToX = ballPassedToY = ballPassedToZ = false;
    controlsOffAll();
    // Spotted where the defender took the ball; in his own end zone it comes out to his 20.
    G::lineOfScrimmage = z >= 100.0f ? 100.0f - kTouchbackLine : std::clamp(z, 1.0f, 99.0f);
    placeBall(0.0f, 1.0f, G::lineOfScrimmage);
    newSeries(computerSide);
    openPlaybookPage(computerSide.playbookPage);
    changeToDefense();
}

bool gameScript::userFumbleLost() {
    if (!rules::pro() || G::conversionAttempt || G::safety || !ball) return false;
    const glm::vec3 at = ball->worldPosition();
    if (at.z <= 0.0f || at.z >= 100.0f) return false;
    if (!chance(engine(), difficulty::row(G::difficulty).proFumble)) return false;
    // The nearest man to the loose ball has it, the carrier himself aside.
    float ours = std::numeric_limits<float>::max(), theirs = 0.0f;
    for (ObjectRef* r : userOffense()) {
        SceneObject* o = r->get();
        if (!o || o == ballCarrier.get() || !o->activeInHierarchy()) continue;
        ours = std::min(ours, apart(o->worldPosition(), at));
    }
    SceneObject* taker = nearestOf(computerDefense(), at, theirs);
    if (!taker || ours <= theirs) return false;
    startComputerRunBack(taker, true);
    return true;
}

// --- Run-backs --------------------------------------------------------------------------------

void gameScript::startRunBack(bool fumbled) {
    SceneObject* lb = playerLB2.get();
    if (!lb) return fumbled ? fumbleBall() : interception();
    runBackFumble_ = fumbled;
    runBackByUser_ = true;
    G::runBack = true;
    G::ballSnapped = true;
    G::gameTackled = false;
    G::ballPassed = false;
    ballPassedToBotX = ballPassedToBotZ = false;
    for (ObjectRef* p : {&computerQB, &computerTB, &computerWR1, &computerWR3}) {
        playerLink::setHasBall(p->get(), false);
        tag(*p, tags::kEnemy);
    }
    if (auto* h = lb->get<healthComponent>()) h->health = 100;
    playerLink::setHasBall(lb, true);
    ballCarrier = playerLB2;
    G::ballCarrier = playerLB2;
    focusLB2();
    // The computer's players bring down whoever carries the user's tag.
    tag(playerLB2, tags::kPlayer);
    liveSeconds = 0.0f;
}

void gameScript::startComputerRunBack(SceneObject* taker, bool fumbled) {
    runBackFumble_ = fumbled;
    runBackByUser_ = false;
    G::runBack = true;
    G::ballSnapped = true;
    G::gameTackled = false;
    G::ballPassed = false;
    ballPassedToX = ballPassedToY = ballPassedToZ = false;
    controlsOffAll();
    for (ObjectRef* p : userOffense()) {
        playerLink::setHasBall(p->get(), false);
        tag(*p, tags::kBlocker);
    }
    if (auto* h = taker->get<healthComponent>()) h->health = 100;
    playerLink::setHasBall(taker, true);
    // The user's players bring down whoever carries the computer's tag.
    taker->tag = tags::kComputerPlayer;
    ballCarrier = taker;
    G::ballCarrier = taker;
    liveSeconds = 0.0f;
}

void gameScript::runBackFrame() {
    SceneObject* carrier = ballCarrier.get();
    if (!carrier) return endRunBack(G::lineOfScrimmage);
    const glm::vec3 p = carrier->worldPosition();
    const auto* h = carrier->get<healthComponent>();
    const bool scored = runBackByUser_ ? p.z >= 100.0f : p.z <= 0.0f;
    if (scored || (h && h->health <= 0) || p.x < -kRunBackSideline || p.x > kRunBackSideline) endRunBack(p.z);
}

void gameScript::endRunBack(float z) {
    G::runBack = false;
    SceneObject* carrier = ballCarrier.get();
    if (carrier) {
        carrier->tag = runBackByUser_ ? tags::kBlocker : tags::kEnemy;
        playerLink::setHasBall(carrier, false);
    }
    if (!runBackByUser_) {
        if (z > 0.0f) return turnoverToComputer(z, runBackFumble_);
        takeOverForComputer(z, runBackFumble_);
        scoreRunBack(computerSide);
        G::showTouchdownDefense = true;
        return;
    }
    // Downed where he stands; in his own end zone it is a touchback.
    G::lineOfScrimmage = z <= 0.0f ? kTouchbackLine : std::clamp(z, 1.0f, 99.0f);
    if (z < 100.0f) return turnoverToUser(runBackFumble_);
    takeOverForUser(runBackFumble_);
    G::statsTouchdowns += 1;
    scoreRunBack(userSide);
    G::showTouchdownOffense = true;
}

// The touchdown window opens the try's page when it closes; the try is
// played even when the clock has run out.
void gameScript::scoreRunBack(const matchSide& s) {
    show(playBook, false);
    tryClockHeld_ = true;
    award(s, 6);
    setScoreboard();
}
