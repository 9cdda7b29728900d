// Player core: the field registry, the waypoint step, the two per-frame
// dispatchers and the operations that prepare a player for a play.
#include "players/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/controller.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/vecmath.h"
#include "players/healthComponent.h"
#include "players/names.h"
#include "players/roster.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"
#include "state/rules.h"

using platform::ClassBuilder;
using platform::Value;
using platform::ValueType;

namespace {

// "(x, y, z) (x, y, z)": the waypoint list as scripts read it.
std::string describePoints(const std::vector<glm::vec3>& points) {
    std::string out;
    // With %g's six significant digits a coordinate takes at most about a dozen characters, so a
    // point fits well inside the buffer. Two points read "(1, 0, 2) (3, 0, 4)", and an empty list
    // gives an empty string.
    char buf[96];
    for (const glm::vec3& p : points) {
        std::snprintf(buf, sizeof buf, "%s(%g, %g, %g)", out.empty() ? "" : " ", p.x, p.y, p.z);
        out += buf;
    }
    return out;
}

// Takes the fields that have no overload of their own. For the waypoint list both functions match
// equally well, and the language then prefers the non-template one below.
template <class F>
void registerField(ClassBuilder<Player>& c, const char* name, F Player::*m) {
    c.member(name, m);
}
void registerField(ClassBuilder<Player>& c, const char* name, std::vector<glm::vec3> Player::*m) {
    // The text is built when the field is read, so it shows the list as it stands at that moment.
    c.readOnly(name, ValueType::String, [m](const Player& p) { return Value(describePoints(p.*m)); });
}

}  // namespace

void Player::describe(ClassBuilder<Player>& c) {
// Expands to one registerField call per entry of PLAYER_FIELDS. The registered name is the
// member's spelling, so renaming a field also renames it for scripts and scenes.
#define PLAYER_REGISTER(type, name, initial) registerField(c, #name, &Player::name);
    PLAYER_FIELDS(PLAYER_REGISTER)
#undef PLAYER_REGISTER
    c.readOnly("waypointCount", ValueType::Int,
               [](const Player& p) { return Value(static_cast<int>(p.locationsList.size())); });

    c.op("setPlay", &Player::setPlay)
        .op("chase", &Player::chase)
        .op("huddle", &Player::huddle)
        .op("setSpeed", &Player::setSpeed)
        .op("setFormation", &Player::setFormation)
        .op("releaseConstraints", &Player::releaseConstraints)
        .op("caughtPass", &Player::caughtPass)
        .op("spinMove", &Player::spinMove)
        .op("suitUp", &Player::suitUp)
        .op("runOffensivePlayer", &Player::runOffensivePlayer)
        .op("runDefensivePlayer", &Player::runDefensivePlayer)
        .op("startPlay", &Player::startPlay)
        .op("revUpSpeed", &Player::revUpSpeed)
        .op("runPlay", &Player::runPlay)
        .op("runRoute", &Player::runRoute)
        .op("handOff", &Player::handOff)
        .op("dropBackQB", &Player::dropBackQB)
        .op("dropBackComputerQB", &Player::dropBackComputerQB)
        .op("motion", &Player::motion)
        .op("carryBall", &Player::carryBall)
        .op("carryBallComputer", &Player::carryBallComputer)
        .op("Block", &Player::Block)
        .op("FindClosestEnemy", &Player::findClosestEnemyOp)
        .op("checkedIfBlocked", &Player::checkedIfBlocked)
        .op("coverMan", &Player::coverMan)
        .op("dropBack", &Player::dropBack)
        .op("blitz", &Player::blitz)
        .op("tackle", &Player::tackle)
        .op("diveTackle", &Player::diveTackle)
        .op("playKicker", &Player::playKicker)
        .op("playKickerExtraPoint", &Player::playKickerExtraPoint)
        .op("celebrate", &Player::celebrate)
        .op("addWaypoint", &Player::addWaypoint);
}
GRIDIRON_DEFINE_COMPONENT(Player, platform::Component)

// --- Helpers ------------------------------------------------------------------------

void Player::resolveParams() {
    // The handles are stored by the name's row, the same index setAnim and setStances read back.
    // anim is used unchecked here: both callers return early when it is null.
    for (const animParams::Name& n : animParams::kAll)
        params_[static_cast<std::size_t>(n.row)] = anim->boolParam(n.text);
    paramsOf_ = anim;
}

// Looks the parameter up by text, for names known only at run time such as the stance passed to
// setFormation.
void Player::setAnim(const std::string& name, bool value) {
    if (anim) anim->setBool(name, value);
}

void Player::setStances(bool value) {
    // As four setAnim calls, the animator and its handles checked once: called
    // every frame for most players.
    if (!anim) return;
    // Handles belong to the animator they were resolved on, so a changed anim pointer forces a
    // fresh lookup before they are used.
    if (paramsOf_ != anim) resolveParams();
    for (animParams::Name name :
         {animParams::kPreSnapQB, animParams::kPreSnapDB, animParams::kPreSnapRB, animParams::kPreSnapWR})
        anim->setBool(params_[static_cast<std::size_t>(name.row)], value);
}

void Player::addWaypoint(const glm::vec3& point) {
    locationsList.push_back(point);
    // nextLocation follows the point appended last, not the one being walked to; that one is
    // picked by locationCount.
    nextLocation = point;
}

void Player::setSteeredParts(bool on) {
    if (auto* cc = object().get<platform::CharacterController>()) cc->setEnabled(on);
    if (auto* in = object().get<platform::ControllerInput>()) in->setEnabled(on);
}

// --- Waypoint step ------------------------------------------------------------------

Player::Step Player::waypointStep(bool face, float stepSpeed) {
    // An empty list or an index outside it ends here, before the player is turned or moved.
    if (locationCount < 0 || locationCount >= static_cast<int>(locationsList.size())) return Step::None;
    const glm::vec3 w = locationsList[static_cast<std::size_t>(locationCount)];
    platform::SceneObject& self = object();
    if (face) self.lookAt(w);
    // The step is capped at the waypoint, and the distance is measured after it: at 6 yards per
    // second and a 0.02 s frame he moves 0.12, so from 1.1 yards away he ends at 0.98 and counts
    // as arrived.
    self.position = platform::moveTowards(self.position, w, stepSpeed * deltaTime());
    if (platform::distance(w, self.position) >= 1.0f) return Step::Moving;
    if (locationCount + 1 < static_cast<int>(locationsList.size())) {
        ++locationCount;
        return Step::Advanced;
    }
    // locationCount stays put, so further calls keep closing the last yard to the final point and
    // return Last again.
    return Step::Last;
}

// --- Preparing a play ------------------------------------------------------------------

void Player::setPlay(std::string /*play*/) {}

void Player::huddle(float z) {
    if (auto* steps = object().get<platform::Footsteps>()) steps->setEnabled(false);

    // The dispatchers choose their routines by these flags; one left set would carry the last
    // play's assignment into the next.
    blocking = blitzing = celebrating = chasing = droppingback = hasBall = handingOff = false;
    holding = isControllable = kicking = manToMan = motioningRt = motioningLt = false;
    playStarted = runningRoute = tackling = waitingForPass = false;

    health = 100;
    collisionCount = 0;
    counterBlocked = 0;
    counterBlockedMax = 30;
    counterTackle = 0;
    // The index and the list are reset together, so that the next play's waypoints are walked from
    // the first one.
    locationCount = 0;
    locationsList.clear();
    if (team == 2 && proBaseSpeed_ > 0.0f && rules::pro()) {
        // Under Pro rules a computer player is a little quicker or slower from
        // play to play, so the same call does not end the same way each time.
        const int tenths = engine().random().range(-10 * kProSpeedSpread, 10 * kProSpeedSpread + 1);
        // The spread is applied to the stored base, not to the last play's speed, so it never
        // accumulates. A base of 6 ranges from 5.4 at -100 tenths to 6.6 at +100.
        speedOriginal = proBaseSpeed_ * (1.0f + 0.001f * float(tenths));
        // A defender's reaction to the snap: half to one and a half times his
        // level's, drawn a play at a time.
        const float reaction = difficulty::row(globalScript::difficulty).proReaction;
        // The draw is a percentage: a level value of 0.4 s with a draw of 150 gives 0.6 s. A level
        // value of zero makes no draw and leaves no delay.
        reactionLeft_ = reaction > 0.0f ? reaction * 0.01f * float(engine().random().range(50, 151)) : 0.0f;
    }
    // Must follow the draw above, or the player would start with the previous play's speed.
    speed = speedOriginal;
    scoreLatched_ = false;
    dropFrames_ = 0;
    celebrationRun_ = 0;
    kicked_ = false;
    healthBefore_ = 100;

    if (auto* h = object().get<healthComponent>()) h->health = health;
    // Stops movement left over from the last play, which would otherwise push him off the huddle
    // spot set next.
    if (platform::Body* body = object().body()) body->velocity = glm::vec3(0.0f);

    object().position = glm::vec3(huddleX, 0.0f, huddleZ + z);

    // Fetched only when still missing, since a huddle can come before the first setFormation.
    if (!anim) anim = object().get<platform::Animator>();
    for (animParams::Name p :
         {animParams::kIsDead, animParams::kPreSnapQB, animParams::kPreSnapDB, animParams::kPreSnapRB,
          animParams::kRunning, animParams::kTackling, animParams::kKicking, animParams::kBlocking,
          animParams::kBlocked, animParams::kSprinting, animParams::kDroppingBack, animParams::kShuffling,
          animParams::kReceiving, animParams::kPassing, animParams::kGetUpFromBelly})
        setAnim(p, false);
    // Set after the loop has cleared the other poses, so this is the stance the whole huddle
    // stands in.
    setAnim(animParams::kPreSnapWR, true);
    if (anim) anim->play(animParams::kPreSnapWR.text);

    // Yaw 0 looks toward +z and 180 toward -z, the direction in which the player's own team
    // attacks.
    if (team == 1) object().euler = glm::vec3(0.0f, 0.0f, 0.0f);
    if (team == 2) object().euler = glm::vec3(0.0f, 180.0f, 0.0f);
}

void Player::setSpeed() {
    if (team == 2) {
        const difficulty::difficultyRow& level = difficulty::row(globalScript::difficulty);
        const bool pro = rules::pro();
        const std::size_t i = players::rosterIndex(classInfo().name);
        const bool offense = i < players::kRosterSize && players::kRoster[i].offense;
        // Builds on the current speed, so it must run while that still holds the player's own
        // figure. From 6 with a bonus of 1 it gives 7; huddle copies 7 into speed, and another
        // call after that would give 8.
        speedOriginal = speed + (!pro      ? level.computerSpeedBonus
                                 : offense ? level.proOffenseSpeed
                                           : level.proDefenseSpeed);
        strength = pro ? level.proStrength : level.computerStrength;
        // huddle applies its per-play spread only once this base is above zero, so setSpeed has to
        // run first under Pro rules.
        if (pro) proBaseSpeed_ = speedOriginal;
    } else if (team == 1) {
        speedOriginal = speed;
    }
}

void Player::setFormation(float x, float z, std::string stance) {
    object().position = glm::vec3(x, 0.0f, z);
    anim = object().get<platform::Animator>();
    // All four stances are cleared first, so that the one named by the caller is the only one left
    // set.
    setStances(false);
    setAnim(stance, true);
    if (anim) {
        anim->setFloat("speedNum", speed);
        anim->play(stance);
    }
}

void Player::startPlay() {
    setStances(false);
    playStarted = true;
    // A steered player's body constraints are left as they are; the others are held upright and at
    // their height until releaseConstraints frees the vertical axis.
    if (!isControllable) {
        if (platform::Body* body = object().body()) {
            body->freezeRotation = true;
            body->freezeVertical = true;
        }
    }
}

void Player::releaseConstraints() {
    if (platform::Body* body = object().body()) {
        body->freezeRotation = true;
        body->freezeVertical = false;
    }
}

float Player::topSpeed() const {
    // The computer's defenders, having read a call the user keeps making,
    // get a jump on it (Pro rules; the field stays 0 under the designed ones).
    const bool readsTheCall = team == 2 && globalScript::onOffense;
    // Under Pro rules the computer's coverage on the user's returns runs by level.
    const bool covering = rules::pro() && readsTheCall && globalScript::kickReturn && !globalScript::runBack;
    const float kick = covering ? difficulty::row(globalScript::difficulty).proCoverSpeed : 0.0f;
    if (!readsTheCall) return speedOriginal + kick;
    // Under Pro rules they also play every user run a little faster, by level.
    const bool run = rules::pro() && !globalScript::passPlay && !globalScript::kickReturn &&
                     !globalScript::kickOff && !globalScript::runBack;
    const float runJump = run ? difficulty::row(globalScript::difficulty).proRunJump : 0.0f;
    // A run excludes kick returns while covering requires one, so at most one of runJump and kick
    // is non-zero. For example, 6 with a read speed of 0.3 and a run jump of 0.2 gives 6.5.
    return speedOriginal + globalScript::proReadSpeed + runJump + kick;
}

void Player::revUpSpeed() {
    // Speed climbs by 0.1 a call, whatever the frame time: from 0 to 6 takes about 60 calls, and
    // 5.95 goes to 6, not 6.05. A speed above the top drops to it at once.
    const float top = topSpeed();
    if (speed < top)
        speed = std::min(speed + 0.1f, top);
    else if (speed > top)
        speed = top;
}

// --- Dispatchers ---------------------------------------------------------------------

void Player::runOffensivePlayer() {
    // A turnover run back: the side that lost the ball chases its taker.
    if (globalScript::runBack && team == (globalScript::onOffense ? 1 : 2)) return pursueRunBack();
    // Flags are read afresh at each step: a routine that changes one affects
    // the later steps of the same frame.
    if (globalScript::ballSnapped) {
        if (kicking) playKickerExtraPoint();
        if (runningRoute && !droppingback && !isControllable && !kicking && !hasBall) runRoute();
        if (droppingback && !runningRoute) {
            if (!isControllable && globalScript::onOffense) dropBackQB();
            // The flags are tested again because dropBackQB may have ended the drop. onOffense
            // separates the two routines, the first being for the user's quarterback.
            if (droppingback && !runningRoute && !isControllable && !globalScript::onOffense)
                dropBackComputerQB();
        }
        if (handingOff) handOff();
        // The fallback for a man with no other task. It comes after the hand-off, so a quarterback
        // whose handingOff was cleared there can go on to runPlay in the same frame.
        if (!runningRoute && !droppingback && !handingOff && !isControllable && !holding && !kicking)
            runPlay();
        if (hasBall && isControllable) carryBall();
        // While droppingback is set, a computer quarterback holding the ball stays with his drop
        // instead of running with it.
        if (team == 2 && hasBall && !droppingback) carryBallComputer();
    } else if (!globalScript::gamePaused && (motioningLt || motioningRt)) {
        motion();
    }
    // Outside the snap test, so a celebration goes on even when ballSnapped is false.
    if (celebrating) celebrate();
}

void Player::runDefensivePlayer() {
    if (globalScript::gamePaused) return;
    if (globalScript::runBack && team == 2) return hasBall ? runBackBall() : Block();
    // Only the coverage is slow off the snap: the front reacts at once.
    if (reactionLeft_ > 0.0f && manToMan && globalScript::ballSnapped && globalScript::onOffense &&
        !globalScript::kickReturn && !globalScript::kickOff) {
        // Runs down only after the snap and skips everything below while it lasts: 0.3 s holds him
        // for about 15 frames of 0.02 s.
        reactionLeft_ -= deltaTime();
        return;
    }
    // playStarted limits this to one call a play. It stands above the snap test, so the steered
    // defender is released from his stance before the snap.
    if (isControllable && !playStarted) startPlay();
    if (kicking) playKicker();
    // Like the kicker's step, this runs before the snap test, so coverage is already active while
    // the offense is still set.
    if (manToMan) coverMan();
    if (!globalScript::ballSnapped || globalScript::gameTackled || isControllable || manToMan) return;
    // Several of these can run in one frame: if a drop or rush sets chasing, the chase begins at
    // once. The blocked check comes last, after the frame's movement.
    if (droppingback) dropBack();
    if (blitzing) blitz();
    if (chasing) chase();
    if (tackling) tackle();
    checkedIfBlocked();
}
