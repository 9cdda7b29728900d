/*
 * Picks playbook calls between downs and steers the user's player while the ball is live, through
 * the on-screen buttons and the engine's input. CallerBot::act takes one step per call and keeps
 * its progress in play_, calls_ and triedFormations_, so it is repeated until the down is called,
 * and takeCalls then reports and clears that progress. SteerBot needs beginDown at the start of a
 * down and then frame once per simulated frame, which hands over to quarterback, carry or chase
 * depending on who has the ball.
 */
#include "tools/sim/bots.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"
#include "tools/sim/match_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

using platform::Button;
using platform::SceneObject;
using G = globalScript;

namespace gridiron::sim {

namespace {

// Drops the height: the y of the result is world z, so further down y means distance along the
// field and x across it.
glm::vec2 ground(const SceneObject& o) {
    glm::vec3 p = o.worldPosition();
    return {p.x, p.z};
}

float length(glm::vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A field that holds something other than a bool counts as not having the ball.
bool holdsBall(const MatchView& m, const SceneObject& o) {
    platform::Value v = m.field(o, "hasBall");
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

// With no others the result is the largest float. The scoring code caps it, so an empty list reads
// as wide open.
float nearest(const std::vector<SceneObject*>& others, glm::vec2 at) {
    float best = std::numeric_limits<float>::max();
    for (SceneObject* o : others) best = std::min(best, length(ground(*o) - at));
    return best;
}

}  // namespace

// --- Calling the downs ----------------------------------------------------------

std::string CallerBot::opOf(const Button& b) const {
    auto dot = b.binding.find('.');
    return dot == std::string::npos ? b.binding : b.binding.substr(dot + 1);
}

std::string CallerBot::pressCall(std::vector<Button*> calls) {
    if (calls.empty()) return "";
    // The index stays inside the list because range leaves out its upper end; the list is known
    // not to be empty here.
    Button* pick = calls[static_cast<std::size_t>(rng_.range(0, static_cast<int>(calls.size())))];
    std::string op = opOf(*pick);
    // A press that fails is not recorded, and the empty result makes MatchSession::call step a
    // frame before trying again.
    if (!match_.press(*pick)) return "";
    calls_.push_back(op);
    return op;
}

std::string CallerBot::act() {
    // A result window that waits for its control comes first, as for a person.
    for (Button* b : match_.visibleButtons(""))
        if (b->binding.size() > 12 && b->binding.ends_with(".closeWindow")) {
            // ".closeWindow" is 12 characters long, so the length test asks for a name before the
            // dot. The press is not added to calls_, which keeps window closing out of the down's
            // record.
            match_.press(*b);
            return opOf(*b);
        }

    std::vector<Button*> calls = match_.visibleButtons("playCalls.");
    if (calls.empty()) return "";
    auto isFormation = [&](Button* b) { return opOf(*b).rfind("formation", 0) == 0; };
    bool formationsPage = std::any_of(calls.begin(), calls.end(), isFormation);

    // On defense, or with no wanted plays set, this block is skipped and a random visible call is
    // pressed. play_ is drawn once and kept until takeCalls, so the search over several calls of
    // act stays on the same play.
    if (!plays_.empty() && G::onOffense) {
        if (play_.empty()) play_ = plays_[static_cast<std::size_t>(rng_.range(0, int(plays_.size())))];
        for (Button* b : calls)
            if (opOf(*b) == play_) return pressCall({b});
        if (formationsPage) {
            // Look for the play under each formation in turn.
            for (Button* b : calls) {
                std::string op = opOf(*b);
                if (!isFormation(b) ||
                    std::find(triedFormations_.begin(), triedFormations_.end(), op) != triedFormations_.end())
                    continue;
                // Noted before the press so that each formation is opened once per down. This
                // press bypasses calls_; takeCalls gets the formation from the end of this list
                // instead.
                triedFormations_.push_back(op);
                match_.press(*b);
                return op;
            }
            // Reached when the formations on this page have all been tried. MatchSession::call
            // sees the flag and gives up on the down.
            playMissing_ = true;
            return "";
        }
        if (!triedFormations_.empty()) {
            // Not under this formation: back to the formations page.
            for (Button* b : match_.visibleButtons("playBook.openPlaybookOffense"))
                if (match_.press(*b)) return "openPlaybookOffense";
            match_.callPlayBook("openPlaybookOffense");
            return "openPlaybookOffense";
        }
    }

    return pressCall(calls);
}

std::string CallerBot::takeCalls() {
    std::string out;
    for (const std::string& c : calls_) out += (out.empty() ? "" : " + ") + c;
    if (!play_.empty() && !triedFormations_.empty()) {
        // Only the formation the play was found under counts as called.
        out = triedFormations_.back() + " + " + play_;
    }
    // Clearing makes the next down draw a new play and search the formations from the start, so
    // this may run just once per down.
    play_.clear();
    calls_.clear();
    triedFormations_.clear();
    return out;
}

// --- Steering ----------------------------------------------------------------------

void SteerBot::beginDown() {
    framesLive_ = 0;
    qbFrames_ = 0;
    thrown_ = false;
    bigHitTried_ = false;
    // lastCarrier_ keeps its old value; this flag stops chase from working out a speed from the
    // previous down's position.
    haveLast_ = false;
}

void SteerBot::steerToward(const glm::vec2& direction, bool sprint) {
    platform::Input& in = match_.engine().input();
    float len = length(direction);
    // The direction is scaled to length one, so a far target does not push the stick harder than a
    // near one. Below 1e-4 the stick is centred, which also avoids dividing by zero.
    in.stick = len > 1e-4f ? match_.stickFor(direction / len) : glm::vec2(0.0f);
    if (sprint) in.hold("sprint");
    else in.release("sprint");
}

void SteerBot::frame() {
    ++framesLive_;
    SceneObject* me = match_.steered();
    if (!me) {
        steerToward({0.0f, 0.0f}, false);
        return;
    }
    if (!G::onOffense) return chase(*me);
    bool isQB = me->name == "playerQB";
    if (isQB && holdsBall(match_, *me)) {
        ++qbFrames_;
        // Until the pass is away the quarterback aims. On a run he stands still through his 29th
        // frame with the ball and, if he still has it at the 30th, carries it himself.
        if (G::passPlay && !G::ballPassed) return quarterback(*me);
        // On a run the hand-off comes first; keep the stick still until then.
        if (qbFrames_ < 30) return steerToward({0.0f, 0.0f}, false);
    }
    if (holdsBall(match_, *me)) return carry(*me);
    steerToward({0.0f, 0.0f}, false);
}

void SteerBot::quarterback(SceneObject& qb) {
    struct Target {
        const char* button;
        const char* circle;
        const char* receiver;
    };
    static const Target targets[] = {{"buttonX", "circleTargetX", "playerWR1"},
                                     {"buttonY", "circleTargetY", "playerWR2"},
                                     {"buttonZ", "circleTargetZ", "playerWR3"}};
    std::vector<SceneObject*> defenders = match_.onField(false);
    Button* best = nullptr;
    float bestScore = -std::numeric_limits<float>::max();
    float bestReach = 0.0f;
    for (const Target& t : targets) {
        Button* b = match_.visibleButton(t.button);
        SceneObject* circle = match_.object(t.circle);
        SceneObject* wr = match_.object(t.receiver);
        if (!b || !circle || !wr || !circle->activeInHierarchy()) continue;
        glm::vec2 c = ground(*circle);
        if (std::fabs(c.x) > 26.0f || c.y < -10.0f || c.y > 110.0f) continue;  // a decoy off the field
        // The first 2 yards between receiver and spot cost nothing. A defender 8 yards from the
        // spot and a receiver 4 yards from it score 8 - 0.6 * 2 = 6.8.
        float reach = length(ground(*wr) - c);
        // Open: no defender near the spot, and the receiver close to it.
        float score = std::min(nearest(defenders, c), 10.0f) - 0.6f * std::max(0.0f, reach - 2.0f);
        if (score > bestScore) {
            bestScore = score;
            best = b;
            bestReach = reach;
        }
    }
    bool pressure = nearest(defenders, ground(qb)) < 2.5f;
    // With no usable target bestScore is still the lowest float, so this is false. Pressure or 110
    // frames with the ball force a throw to the best target, however poor; a press that fails
    // leaves thrown_ false and is tried again next frame.
    bool ready = qbFrames_ >= 20 && bestReach < 6.0f && bestScore > 2.0f;
    if (best && !thrown_ && (ready || pressure || qbFrames_ >= 110)) {
        thrown_ = match_.press(*best);
    }
    steerToward({0.0f, 0.0f}, false);
}

void SteerBot::carry(SceneObject& carrier) {
    // Daylight: the heading, within 80 degrees of straight upfield, whose
    // point three yards on is farthest from every defender.
    std::vector<SceneObject*> defenders = match_.onField(false);
    glm::vec2 at = ground(carrier);
    glm::vec2 bestDir(0.0f, 1.0f);
    float bestScore = -std::numeric_limits<float>::max();
    // deg counts steps and is not the angle: 10 gives -10, 20 gives 10, 30 gives -20 and 160 gives
    // 80.
    for (int deg = 0; deg <= 160; deg += 10) {
        // 0, -10, +10, -20, ... so that straight ahead wins ties.
        int signedDeg = (deg / 10) % 2 ? -((deg + 10) / 2) : deg / 2;
        float a = float(signedDeg) * 3.14159265f / 180.0f;
        glm::vec2 d(std::sin(a), std::cos(a));
        glm::vec2 p = at + d * 3.0f;
        float clearance = std::min(nearest(defenders, p), 6.0f);
        // Upfield is worth at most 2 and clearance at most 7.2, so space outweighs direction:
        // straight ahead with 1 yard of room scores 3.2, while 40 degrees with 5 yards scores
        // about 7.5. Past 21 yards from the middle each yard costs 4, which keeps the runner off
        // the sideline.
        float score = d.y * 2.0f + clearance * 1.2f - std::max(0.0f, std::fabs(p.x) - 21.0f) * 4.0f;
        if (score > bestScore + 1e-4f) {
            bestScore = score;
            bestDir = d;
        }
    }
    steerToward(bestDir, true);
}

void SteerBot::chase(SceneObject& lb) {
    SceneObject* carrier = match_.scene().findWithTag("ComputerPlayer");
    SceneObject* target = carrier ? carrier : match_.object("FOOTBALL");
    if (!target) return steerToward({0.0f, 0.0f}, false);
    glm::vec3 now = target->worldPosition();
    // Movement since the last call times 60 gives yards per second, which holds only if frame runs
    // once per step at 60 steps a second.
    glm::vec3 velocity = haveLast_ ? (now - lastCarrier_) * 60.0f : glm::vec3(0.0f);
    lastCarrier_ = now;
    haveLast_ = true;
    glm::vec2 me = ground(lb);
    glm::vec2 aim(now.x, now.z);
    float dist = length(aim - me);
    // Lead the runner by the time it takes to get there, at most a second.
    float lead = std::min(dist / 7.0f, 1.0f);
    // From 3.5 yards away the lead is 0.5 s, so a runner crossing at 4 yards per second is met 2
    // yards ahead of where he is now.
    aim += glm::vec2(velocity.x, velocity.z) * lead;
    if (carrier && !bigHitTried_ && dist < 3.0f) {
        // Set before the button and the coin toss are looked at, so a lost toss uses up the down's
        // one try.
        bigHitTried_ = true;
        if (Button* b = match_.visibleButton("buttonBigHit"); b && rng_.range(0, 2) == 0) match_.press(*b);
    }
    steerToward(aim - me, true);
}

}  // namespace gridiron::sim
