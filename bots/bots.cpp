#include "bots/bots.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bots/match_view.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "playcalling/fourthDown.h"
#include "state/globalScript.h"

using platform::Button;
using platform::SceneObject;
using G = globalScript;

namespace gridiron::bots {

namespace {

glm::vec2 ground(const SceneObject& o) {
    glm::vec3 p = o.worldPosition();
    return {p.x, p.z};
}

float length(glm::vec2 v) { return dmath::sqrt(v.x * v.x + v.y * v.y); }

bool holdsBall(const MatchView& m, const SceneObject& o) {
    platform::Value v = m.field(o, "hasBall");
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

float nearest(const std::vector<glm::vec2>& others, glm::vec2 at) {
    float best = std::numeric_limits<float>::max();
    for (glm::vec2 o : others) best = std::min(best, length(o - at));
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
    Button* pick = calls[static_cast<std::size_t>(rng_.range(0, static_cast<int>(calls.size())))];
    std::string op = opOf(*pick);
    if (!match_.press(*pick)) return "";
    calls_.push_back(op);
    return op;
}

std::string CallerBot::act() {
    // A result window that waits for its control comes first, as for a person.
    for (Button* b : match_.visibleButtons(""))
        if (b->binding.size() > 12 && b->binding.ends_with(".closeWindow")) {
            match_.press(*b);
            return opOf(*b);
        }

    std::vector<Button*> calls = match_.visibleButtons("playCalls.");
    if (calls.empty()) return "";
    // Pro rules, 4th down: he kicks or goes for it by the computer's own rule
    // for his situation; the kick cards are never a random pick.
    auto isKick = [&](Button* b) { return opOf(*b) == "punt" || opOf(*b) == "fieldGoal"; };
    if (std::any_of(calls.begin(), calls.end(), isKick)) {
        playcalling::Situation s;
        s.down = G::down;
        s.toGo = G::lineToGain - G::lineOfScrimmage;
        s.toGoal = 100.0f - G::lineOfScrimmage;
        s.margin = G::scoreHome - G::scoreVisitor;
        s.clock = G::time;
        const playcalling::FourthDown choice = playcalling::computerFourthDown(s, G::overtime > 0);
        const char* kick = choice == playcalling::FourthDown::Punt        ? "punt"
                           : choice == playcalling::FourthDown::FieldGoal ? "fieldGoal"
                                                                          : nullptr;
        for (Button* b : calls)
            if (kick && opOf(*b) == kick) return pressCall({b});
        calls.erase(std::remove_if(calls.begin(), calls.end(), isKick), calls.end());
    }
    auto isFormation = [&](Button* b) { return opOf(*b).rfind("formation", 0) == 0; };
    bool formationsPage = std::any_of(calls.begin(), calls.end(), isFormation);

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
                triedFormations_.push_back(op);
                match_.press(*b);
                return op;
            }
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

    if (!defense_.empty() && !G::onOffense)
        for (Button* b : calls)
            if (opOf(*b) == defense_) return pressCall({b});

    return pressCall(calls);
}

std::string CallerBot::takeCalls() {
    std::string out;
    for (const std::string& c : calls_) out += (out.empty() ? "" : " + ") + c;
    if (!play_.empty() && !triedFormations_.empty()) {
        // Only the formation the play was found under counts as called.
        out = triedFormations_.back() + " + " + play_;
    }
    play_.clear();
    calls_.clear();
    triedFormations_.clear();
    return out;
}

// --- Steering ----------------------------------------------------------------------

namespace {

constexpr float kPi = 3.14159265f;
// A person re-reads the field about every 70 ms and reacts 150 to 280 ms late.
constexpr int kReadEvery = 4;
constexpr int kReactionMin = 9, kReactionSpread = 8;
// A thumb swings the stick about 300 degrees a second while running.
constexpr float kTurnPerFrame = 5.0f * kPi / 180.0f;
// How far ahead a carrier looks, and how far along a lane he judges it.
constexpr float kVision = 15.0f;
constexpr float kLaneLength = 5.0f;
// The camera sits behind the carrier: a defender more than this far behind
// him is off the screen.
constexpr float kBehindSight = 1.5f;
// The ball flies 12 yards a second from six yards up; a receiver within three
// yards of the circle when it gets there catches it.
constexpr float kBallSpeed = 12.0f;
constexpr float kReceiverSpeed = 6.5f;
constexpr float kReadStep = 0.6f;      // seconds a quarterback spends on one read
constexpr float kShadowShare = 0.75f;  // downs the linebacker covers computerWR1

glm::vec2 rotate(glm::vec2 v, float a) {
    float s, c;
    dmath::sincos(a, s, c);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

glm::vec2 unit(glm::vec2 v, glm::vec2 fallback) {
    float l = length(v);
    return l > 1e-4f ? v / l : fallback;
}

// Distance from a point to the segment from a along d (unit) for len yards,
// and how far along it the nearest point lies.
float toLane(glm::vec2 q, glm::vec2 a, glm::vec2 d, float len, float& along) {
    along = std::clamp((q.x - a.x) * d.x + (q.y - a.y) * d.y, 0.0f, len);
    return length(q - (a + d * along));
}

}  // namespace

float SteerBot::chance() { return float(rng_.range(0, 10000)) / 10000.0f; }

void SteerBot::beginDown() {
    framesLive_ = 0;
    qbFrames_ = 0;
    thrown_ = false;
    bigHitTried_ = false;
    haveLast_ = false;
    sightCount_ = 0;
    sightNext_ = 0;
    haveHeading_ = false;
    decideIn_ = 0;
    carrier_ = nullptr;
    haveCarrierLast_ = false;
    qbStep_ = {0.0f, 0.0f};
    // This down's hand: some downs a person reads the field better than others.
    reactionFrames_ = kReactionMin + rng_.range(0, kReactionSpread + 1);
    misread_ = 1.5f + 2.5f * chance();
    throwError_ = (chance() - 0.5f) * 2.0f;
    readTime_ = 0.5f + 0.9f * chance();
    // Now and then he locks on and holds the ball too long.
    holdsOn_ = chance() < 0.25f;
    if (holdsOn_) readTime_ += 1.2f;
    // His reads in the order he looks at them; now and then he has picked his
    // man before the snap and throws to him covered or not.
    order_ = {0, 1, 2};
    for (int i = 2; i > 0; --i) std::swap(order_[std::size_t(i)], order_[std::size_t(rng_.range(0, i + 1))]);
    locksOn_ = chance() < 0.2f;
    // Most downs he covers the computer's one target; now and then he rushes.
    shadows_ = chance() < kShadowShare;
}

void SteerBot::look(bool userOffense) {
    (void)userOffense;
    if (sight_.empty()) sight_.resize(kMemory);
    // The oldest glance is forgotten once the ring is full; its slot takes the new one.
    std::vector<glm::vec2>& now = sight_[std::size_t(sightNext_)];
    now.clear();
    for (SceneObject* o : match_.onField(false)) now.push_back(ground(*o));
    sightNext_ = (sightNext_ + 1) % kMemory;
    sightCount_ = std::min(sightCount_ + 1, kMemory);
}

const std::vector<glm::vec2>& SteerBot::seen() const {
    int back = std::min(reactionFrames_, sightCount_ - 1);
    return sight_[std::size_t((sightNext_ - 1 - back + 2 * kMemory) % kMemory)];
}

glm::vec2 SteerBot::turnToward(const glm::vec2& wanted) {
    float have = dmath::atan2(heading_.x, heading_.y);
    float want = dmath::atan2(wanted.x, wanted.y);
    float d = std::remainder(want - have, 2.0f * kPi);
    float a = have + std::clamp(d, -kTurnPerFrame, kTurnPerFrame);
    dmath::sincos(a, heading_.x, heading_.y);
    return heading_;
}

void SteerBot::steerToward(const glm::vec2& direction, bool sprint) {
    platform::Input& in = match_.engine().input();
    float len = length(direction);
    in.stick = len > 1e-4f ? match_.stickFor(direction / len) : glm::vec2(0.0f);
    if (sprint)
        in.hold("sprint");
    else
        in.release("sprint");
}

void SteerBot::frame() {
    ++framesLive_;
    look(G::onOffense);
    SceneObject* me = match_.steered();
    if (!me) {
        steerToward({0.0f, 0.0f}, false);
        return;
    }
    // A defender who took the ball runs it back as a carrier would.
    if (!G::onOffense && holdsBall(match_, *me)) return carry(*me);
    if (!G::onOffense) return chase(*me);
    bool isQB = me->name == "playerQB";
    if (isQB && holdsBall(match_, *me)) {
        ++qbFrames_;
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
    const std::vector<glm::vec2>& defenders = seen();
    const glm::vec2 at = ground(qb);
    const float t = float(qbFrames_) / 60.0f;

    // Pressure: a rusher he has seen close in.
    float rush = std::numeric_limits<float>::max();
    glm::vec2 rusher = at;
    for (glm::vec2 d : defenders)
        if (float l = length(d - at); l < rush) {
            rush = l;
            rusher = d;
        }

    // He reads his targets one after another, about 0.6 s each, and knows
    // only what he has looked at.
    const int reads = std::clamp(1 + int((t - readTime_) / kReadStep), 1, 3);
    const float pressure = std::clamp((5.0f - rush) / 3.0f, 0.0f, 1.0f);
    Button* best = nullptr;
    float bestOpen = -1.0f;
    Button* onTime = nullptr;  // the best target whose timing works, open or not
    float onTimeMiss = 1e9f;
    Button* looking = nullptr;  // the read his eyes are on now
    Button* first = nullptr;    // his first read, when its timing works
    bool anyTarget = false;     // a target on the field, read or not
    for (int k = 0; k < 3; ++k) {
        const Target& tg = targets[order_[std::size_t(k)]];
        Button* b = match_.visibleButton(tg.button);
        SceneObject* circle = match_.object(tg.circle);
        SceneObject* wr = match_.object(tg.receiver);
        if (!b || !circle || !wr || !circle->activeInHierarchy()) continue;
        glm::vec2 c = ground(*circle);
        if (std::fabs(c.x) > 26.0f || c.y < -10.0f || c.y > 110.0f) continue;  // a decoy off the field
        anyTarget = true;
        if (k >= reads) continue;
        glm::vec2 r = ground(*wr);
        float reach = length(r - c);
        // The ball is catchable once it is three yards from the circle.
        float flight =
            std::max(0.0f, dmath::sqrt(length(c - at) * length(c - at) + 36.0f) - 3.0f) / kBallSpeed;
        // When he will be there, as the quarterback judges it: he knows the route,
        // not the receiver's exact pace, and a receiver who has passed the spot
        // and runs on will not come back.
        // A rusher in his face doubles the error.
        float arrive = std::max(0.0f, reach - 2.0f) / kReceiverSpeed + throwError_ * (1.0f + pressure);
        float miss = std::max(0.0f, arrive - flight);
        if (reach < 3.0f) miss = 0.0f;
        // Arriving early on a route that carries him through the spot is a miss too.
        if (flight > arrive + 0.6f && reach > 3.0f) miss = flight - arrive - 0.6f;
        float open = std::min(nearest(defenders, c), nearest(defenders, r));
        if (k == reads - 1) looking = b;
        if (k == 0 && miss < 0.25f) first = b;
        if (miss < onTimeMiss) {
            onTimeMiss = miss;
            onTime = b;
        }
        if (miss < 0.25f && open > bestOpen) {
            bestOpen = open;
            best = b;
        }
    }

    if (!thrown_ && t >= readTime_) {
        Button* pick = nullptr;
        if (locksOn_ && first)
            pick = first;  // made up his mind in the huddle
        else if (best && bestOpen > 2.5f)
            pick = best;  // open and on time
        else if (best && t >= readTime_ + 1.2f)
            pick = best;  // the read is over: take what is there
        else if (rush < 3.5f && looking && !holdsOn_)
            pick = looking;  // hit: away to whoever he is looking at
        else if (t >= readTime_ + 2.5f && onTime)
            pick = onTime;  // throw it away
        if (pick) thrown_ = match_.press(*pick);
    }
    // Nobody to throw to (every circle off the field, or the read went on too
    // long): he tucks the ball and runs.
    if (!thrown_ && (t >= readTime_ + 3.0f || (!anyTarget && t >= readTime_))) return carry(qb);
    // Feel the rush and step away from it; otherwise stand in the pocket.
    if (rush < 4.0f && t >= 0.3f && !holdsOn_) {
        glm::vec2 away = unit(at - rusher, {0.0f, -1.0f});
        away.y = std::min(away.y, 0.3f);
        return steerToward(unit(away, {1.0f, 0.0f}), false);
    }
    steerToward({0.0f, 0.0f}, false);
}

void SteerBot::carry(SceneObject& carrier) {
    const glm::vec2 at = ground(carrier);
    if (carrier_ != &carrier) {
        // A new carrier: he runs on the way he was going until the first read.
        carrier_ = &carrier;
        haveCarrierLast_ = false;
        haveHeading_ = false;
        decideIn_ = reactionFrames_ / 2;
        caughtAt_ = carrier.name.rfind("playerWR", 0) == 0 ? framesLive_ : -1;
    }
    // A person watching the ball in sees the catch a reaction time late
    // before he takes the stick of the receiver.
    if (caughtAt_ >= 0 && framesLive_ - caughtAt_ < reactionFrames_) return steerToward({0.0f, 0.0f}, false);
    if (haveCarrierLast_) carrierVelocity_ = (at - carrierLast_) * 60.0f;
    carrierLast_ = at;
    if (!haveCarrierLast_) {
        haveCarrierLast_ = true;
        heading_ = {0.0f, 1.0f};
        lane_ = heading_;
    } else if (!haveHeading_) {
        heading_ = unit(carrierVelocity_, {0.0f, 1.0f});
        if (heading_.y < 0.0f) heading_ = unit({heading_.x, 0.2f}, {0.0f, 1.0f});
        lane_ = heading_;
        haveHeading_ = true;
    }

    const std::vector<glm::vec2>& defenders = seen();
    if (--decideIn_ <= 0) {
        decideIn_ = kReadEvery;
        // Daylight: the lane within 80 degrees of upfield that the defenders he
        // can see leave widest, judged with a person's errors.
        float bestScore = -std::numeric_limits<float>::max();
        for (int deg = -80; deg <= 80; deg += 10) {
            glm::vec2 d = rotate({0.0f, 1.0f}, -float(deg) * kPi / 180.0f);
            float clear = 4.0f;
            for (glm::vec2 q : defenders) {
                glm::vec2 rel = q - at;
                if (rel.y < -kBehindSight || length(rel) > kVision) continue;
                float along = 0.0f;
                float gap = toLane(q, at, d, kLaneLength, along);
                // One farther down the lane leaves time to cut again.
                clear = std::min(clear, gap + 0.3f * along);
            }
            glm::vec2 p = at + d * 4.0f;
            float score = 1.6f * d.y + clear - std::max(0.0f, std::fabs(p.x) - 21.0f) * 3.0f;
            // He keeps to the lane he is in unless another looks clearly better.
            float turn = dmath::acos(std::clamp(d.x * lane_.x + d.y * lane_.y, -1.0f, 1.0f));
            score -= 0.5f * turn;
            score += misread_ * (chance() * 2.0f - 1.0f);
            if (score > bestScore) {
                bestScore = score;
                lane_ = d;
            }
        }
    }
    glm::vec2 dir = turnToward(lane_);

    // Sprint once past the line or with room ahead; behind the line he waits
    // for the blocks to open the hole.
    float room = std::numeric_limits<float>::max();
    for (glm::vec2 q : defenders)
        if (q.y > at.y - kBehindSight) room = std::min(room, length(q - at));
    bool sprint = at.y > G::lineOfScrimmage + 1.0f || room > 5.0f;
    steerToward(dir, sprint);
}

void SteerBot::chase(SceneObject& lb) {
    SceneObject* carrier = match_.scene().findWithTag("ComputerPlayer");
    SceneObject* target = carrier ? carrier : match_.object("FOOTBALL");
    // What a player learns: the computer's quarterback only ever throws to
    // computerWR1, so once he sees the quarterback drop (a reaction time
    // after the snap) he runs with that receiver rather than at the passer.
    SceneObject* qb = match_.player(false, "QB");
    SceneObject* wr = match_.player(false, "WR1");
    if (shadows_ && carrier && carrier == qb && wr && framesLive_ > reactionFrames_) {
        platform::Value v = match_.field(*qb, "droppingback");
        if (std::holds_alternative<bool>(v) && std::get<bool>(v)) target = wr;
    }
    if (!target) return steerToward({0.0f, 0.0f}, false);
    glm::vec3 now = target->worldPosition();
    glm::vec3 velocity = haveLast_ ? (now - lastCarrier_) * 60.0f : glm::vec3(0.0f);
    lastCarrier_ = now;
    haveLast_ = true;
    glm::vec2 me = ground(lb);
    glm::vec2 aim(now.x, now.z);
    float dist = length(aim - me);
    // Lead the runner by the time it takes to get there, at most a second.
    float lead = std::min(dist / 7.0f, 1.0f);
    aim += glm::vec2(velocity.x, velocity.z) * lead;
    if (carrier && !bigHitTried_ && dist < 3.0f) {
        bigHitTried_ = true;
        if (Button* b = match_.visibleButton("buttonBigHit"); b && rng_.range(0, 2) == 0) match_.press(*b);
    }
    steerToward(aim - me, true);
}

}  // namespace gridiron::bots
