// gameScript: the kicking game: the computer's kick-off flight to the user's
// returner, the user's kick-off (middle, left, onside) and both extra points.
// Flight steps are per frame and do not scale with the frame time, except
// where a speed in yards per second is given.
#include <algorithm>
#include <cmath>

#include "match/gameScript.h"
#include "match/playerLink.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "platform/vecmath.h"
#include "playcalling/fourthDown.h"
#include "players/names.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"
#include "state/rules.h"

using G = globalScript;
using platform::ObjectRef;
using platform::SceneObject;

// --- Kick-offs ---------------------------------------------------------------------------

namespace {
// A punt's flight per frame: 7.2 yards a second, five to seven seconds in the air.
constexpr float kPuntStep = 0.12f;
}  // namespace

void gameScript::kickReturnFlight() {
    if (!ballFlipping) ballFlip();
    if (!ball) return;
    glm::vec3 p = ball->worldPosition();
    // A punt comes down at its landing spot, a kick-off at the goal line.
    const float landing = G::punt ? G::puntLanding : 0.0f;
    const float top = G::punt ? 0.5f * (G::lineOfScrimmage + landing) : 32.5f;
    if (p.z > landing) {
        // Climbs until z = top, then comes down to about its starting height at the landing.
        // A punt hangs: it travels slower, so the coverage is there when it comes down.
        const float step = G::punt ? kPuntStep : 0.3f;
        ball->setWorldPosition({p.x, p.y + (p.z - top) * 0.005f * step / 0.3f, p.z - step});
    } else {
        if (G::punt && puntLanded(computerSide)) return;
        G::kickReturnKicked = false;
        G::startingYardage = landing;
        focusTB();
        playSoundCatch();
        ballIdle();
    }
}

void gameScript::kickOffFlight() {
    if (!ballFlipping) ballFlip();
    if (!ball) return;
    glm::vec3 p = ball->worldPosition();
    if (G::punt && G::kickOffKicked && !puntMeasured_) {
        // The marker's place as the punter's foot meets the ball sets the distance.
        puntDistance_ = puntDistanceFromSlider();
        puntMeasured_ = true;
        G::kickYards = puntDistance_;
        G::puntLanding = G::lineOfScrimmage + puntDistance_;
        show(extraPointSlider, false);
    }
    const float landing = G::punt ? G::puntLanding : 100.0f;
    const float top = G::punt ? 0.5f * (G::lineOfScrimmage + landing) : 65.0f;
    if (p.z < landing) {
        if (G::kickOffMiddle && G::punt) {
            p = {p.x, p.y + (top - p.z) * 0.005f * kPuntStep / 0.5f, p.z + kPuntStep};
        } else if (G::kickOffMiddle) {
            p = {p.x, p.y + (top - p.z) * 0.005f, p.z + 0.5f};
        }
        if (G::kickOffLt) {
            if (p.x > -15.0f) p.x -= 0.1f;
            p = {p.x, p.y + (top - p.z) * 0.005f, p.z + 0.4f};
        }
        ball->setWorldPosition(p);
    } else {
        if (G::punt && puntLanded(userSide)) return;
        focusComputerTB();
        ballIdle();
        G::kickOffKicked = false;
        playSoundCatch();
        if (rules::pro()) varyReturnLane();
    }
}

namespace {
// The lanes the computer's returner may take under Pro rules: the x he heads
// for 25 yards upfield of the catch, before he bends back toward the middle.
constexpr float kReturnLanes[] = {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f};
constexpr float kLaneDepth = 25.0f;
}  // namespace

void gameScript::varyReturnLane() {
    SceneObject* tb = computerTB.get();
    if (!tb) return;
    const int lane = engine().random().range(0, int(std::size(kReturnLanes)));
    const glm::vec3 at = tb->worldPosition();
    const float x = kReturnLanes[lane];
    playerLink::clearWaypoints(tb);
    playerLink::addWaypoint(tb, {x, at.y, at.z - kLaneDepth});
    playerLink::addWaypoint(tb, {x * 0.5f, at.y, -3.0f});
}

void gameScript::onsideKickFlight() {
    ballInAirOnside(computerTB, computerTB);
    // Spin only while the kick is still in the air: once it is caught or
    // recovered (and the ball set idle), a flip would spin the ball in the
    // carrier's hands and sound the kick a second time.
    if (G::kickOffKicked && !ballFlipping) ballFlip();
}

void gameScript::ballInAirOnside(ObjectRef targetCircle, ObjectRef targetPlayer) {
    if (!ball || !targetCircle || !targetPlayer) return;
    ballSpeed = 9.0f;
    glm::vec3 aim = targetCircle->worldPosition();
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), aim, 9.0f * deltaTime()));
    if (platform::distance(ball->worldPosition(), aim) < 3.0f &&
        platform::distance(targetPlayer->worldPosition(), aim) < 3.0f && !G::onOffense) {
        player = scene().find("playerLB2");
        if (player && platform::distance(player->worldPosition(), aim) < 3.0f) {
            int r = engine().random().range(1, 10);
            if (r > difficulty::row(G::difficulty).onsideRecoveryAbove) {
                G::interception = true;
                fumbleBall();
                G::ballPassed = false;
                return;
            }
        }
        focusComputerTB();
        ballIdle();
        G::kickOffKicked = false;
    }
}

// --- Extra points ------------------------------------------------------------------------------

void gameScript::extraPointSnap(const matchSide& s) {
    show(buttonSnap, false);
    ObjectRef& holder = this->*s.holder;
    ObjectRef& kicker = this->*s.kicker;
    if (!ball || !holder || !kicker) return;
    snapToHolder(holder, 8.0f);
    if (s.reached((this->*s.kickStarter)->worldPosition().z, ball->worldPosition().z)) {
        G::extraPointKicked = true;
        G::extraPointSnapped = false;
        holder->tag = tags::kBlocker;
        kicker->tag = tags::kBlocker;
    }
}

void gameScript::extraPointFlight(const matchSide& s) {
    playSoundKick();
    if (!ballFlipping) ballFlip();
    if (s.accuracySlider) show(this->*s.accuracySlider, false);
    if (!ball) return;
    if (!kickDecided_) {
        kickDecided_ = true;
        kickGood_ = kickIsGood(s);
    }
    const bool good = kickGood_;
    const glm::vec3 goal(good ? 0.0f : -35.0f, 20.0f, s.postsZ);
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), goal, 12.0f * deltaTime()));
    if (platform::distance(ball->worldPosition(), goal) >= 5.0f) return;
    kickDecided_ = false;
    if (G::fieldGoal) return fieldGoalResult(s, good);
    if (!good && !s.extraPointNoGood) {
        // Pro: the computer's kick no good.
        G::extraPointKicked = false;
        show(extraPointNoGoodWindowDefense, true);
        gameOverCheck();
        return;
    }
    // A miss rewrites the unchanged score.
    award(s, good ? 1 : 0);
    show(this->*(good ? s.extraPointGood : s.extraPointNoGood), true);
    G::extraPointKicked = false;
    if (good && s.crowdCheersExtraPoint) playSoundCrowd();
    gameOverCheck();
}

// The designed rules: the user's kick as his slider left it, the computer's
// always good. Pro: field goals fall off with their length and the level
// (the user's at half the chance when his slider stopped off the good zone),
// and the computer's extra point can miss.
bool gameScript::kickIsGood(const matchSide& s) {
    const bool slider = !s.accuracySlider || G::extraPointAccurate;
    if (!rules::pro()) return slider;
    const difficulty::difficultyRow& level = difficulty::row(G::difficulty);
    const bool user = &s == &userSide;
    if (G::fieldGoal) {
        int percent =
            playcalling::fieldGoalChance(G::kickYards) + (user ? level.proUserKick : level.proComputerKick);
        // Struck off the good zone a field goal may still creep inside the posts.
        if (!slider) percent /= 2;
        return engine().random().range(0, 100) < percent;
    }
    if (user) return slider;
    return computerTryGood();
}

// Closer to the middle of the good zone, longer: the longest in the middle,
// the shortest a whole zone's width or more off it.
float gameScript::puntDistanceFromSlider() const {
    namespace pc = playcalling;
    if (!extraPointSliderGlowball || !extraPointSliderMarkerLt || !extraPointSliderMarkerRt)
        return pc::kPuntShortest;
    const float x = extraPointSliderGlowball->worldPosition().x;
    const float lt = extraPointSliderMarkerLt->worldPosition().x,
                rt = extraPointSliderMarkerRt->worldPosition().x;
    const float centre = 0.5f * (lt + rt), width = std::max(1.0f, std::fabs(rt - lt));
    const float off = std::min(1.0f, std::fabs(x - centre) / width);
    return dmath::round(pc::kPuntLongest - (pc::kPuntLongest - pc::kPuntShortest) * off);
}

void gameScript::extraPointSnapped() { extraPointSnap(userSide); }
void gameScript::extraPointKicked() { extraPointFlight(userSide); }
void gameScript::extraPointSnappedVisitor() { extraPointSnap(computerSide); }
void gameScript::extraPointKickedVisitor() { extraPointFlight(computerSide); }
