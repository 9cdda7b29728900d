/*
 * Turns the match state into a loop volume and one-shot cues. Each frame the component fills a
 * crowdMoment from globalScript and the gameScript on its own object, and crowdMood::step compares
 * it with the previous frame, so that a score or big play counts once, when it changes. The step
 * settles a mood and a target, and the level glides there; update then hands that level to the
 * audio device and plays the cues raised.
 */
#include "match/crowdAmbience.h"

#include <algorithm>
#include <cmath>

#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "state/globalScript.h"

using G = globalScript;

namespace {

// How fast the loop's volume moves toward the mood's, per second: quick to
// rise, slower to settle.
constexpr float kRise = 1.6f, kFall = 0.5f;
// A play swells from this many yards on, by kSwellPerYard a yard, to a roar.
constexpr float kSwellFrom = 5.0f, kSwellPerYard = 0.025f;
// The wander: up to this share of the volume, a new aim every so often.
constexpr float kWander = 0.1f;

// A small generator of the stands' own (splitmix64), never the game's.
float unitFrom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1 and never
    // rounds up to 1.
    return float(z >> 40) / float(1 << 24);
}

}  // namespace

float crowdMood::wander(float dt) {
    driftIn_ -= dt;
    if (driftIn_ <= 0.0f) {
        driftTo_ = unitFrom(seed_) * 2.0f - 1.0f;
        driftIn_ = 0.8f + 1.5f * unitFrom(seed_);
    }
    // The cap of 1 stops a long frame from overshooting the aim, which keeps drift_ within -1 to 1
    // and the returned factor within 0.9 to 1.1.
    drift_ += (driftTo_ - drift_) * std::min(1.0f, dt * 1.2f);
    return 1.0f + kWander * drift_;
}

void crowdMood::step(const crowdMoment& m, float dt) {
    if (!seen_) {
        // What was on the board before the stands started listening is old news.
        seen_ = true;
        home_ = m.scoreHome;
        visitor_ = m.scoreVisitor;
        wasOver_ = m.over;
        wasBigPlay_ = m.bigPlay;
    }
    const int home = m.scoreHome - home_, visitor = m.scoreVisitor - visitor_;
    home_ = m.scoreHome;
    visitor_ = m.scoreVisitor;
    // Going from 7 to 13 adds six and stings; from 13 to 14 brings the roar or groan alone.
    if (home >= 6 || visitor >= 6) cues_.push_back(Cue::StingTouchdown);
    if (home > 0) {
        mood_ = Mood::Roar;
        hold_ = kScoreHold;
    } else if (visitor > 0) {
        cues_.push_back(Cue::Groan);
        mood_ = Mood::Groan;
        hold_ = kScoreHold;
    } else if (m.bigPlay && !wasBigPlay_) {
        mood_ = Mood::Roar;
        // A big play never shortens a hold: one second after a score, 4 seconds are left and stay,
        // not 2.5.
        hold_ = std::max(hold_, kBigPlayHold);
    }
    wasBigPlay_ = m.bigPlay;
    if (m.over && !wasOver_) {
        cues_.push_back(Cue::StingFinal);
        mood_ = Mood::Over;
    }
    wasOver_ = m.over;

    hold_ = std::max(0.0f, hold_ - dt);
    // Tested before the hold, so a roar or groan still running does not delay the closing murmur.
    if (mood_ == Mood::Over) {
        target_ = kOver;
    } else if (hold_ > 0.0f) {
        target_ = mood_ == Mood::Roar ? kRoar : kGroan;
    } else if (m.live) {
        mood_ = Mood::Play;
        // A gain of 15 yards gives 0.6 + 10 * 0.025 = 0.85; from 21 yards on the target stays at
        // the full roar.
        const float swell = std::max(0.0f, m.yardsGained - kSwellFrom) * kSwellPerYard;
        target_ = std::min(kRoar, kPlay + swell);
    } else if (m.awaitingSnap) {
        mood_ = Mood::Hush;
        target_ = kHush;
    } else {
        mood_ = Mood::Calm;
        target_ = kCalm;
    }
    const float rate = target_ > base_ ? kRise : kFall;
    // A straight glide that cannot pass the target: 0.6 down to 0.28 takes 0.64 seconds. The
    // wander is left out of base_, so it never builds up.
    base_ += std::clamp(target_ - base_, -rate * dt, rate * dt);
    level_ = std::clamp(base_ * wander(dt), 0.0f, 1.0f);
}

void crowdAmbience::describe(platform::ClassBuilder<crowdAmbience>&) {}
GRIDIRON_DEFINE_COMPONENT(crowdAmbience, platform::Component)

crowdAmbience::~crowdAmbience() {
    // The stands fall silent with the match.
    if (audio_ && audio_->loopClip() == loop) audio_->setLoop(nullptr, 0.0f);
}

void crowdAmbience::start() { audio_ = &engine().audio(); }

void crowdAmbience::update() {
    const gameScript* g = object().get<gameScript>();
    if (!g) return;
    crowdMoment m;
    m.live = G::ballSnapped;
    m.awaitingSnap = !G::ballSnapped && g->buttonSnap && g->buttonSnap->activeInHierarchy();
    if (g->ball) {
        const float z = g->ball->worldPosition().z;
        // The user's offense gains toward larger z and the computer's toward smaller, so the sign
        // turns with possession.
        m.yardsGained = G::onOffense ? z - G::lineOfScrimmage : G::lineOfScrimmage - z;
    }
    m.scoreHome = G::scoreHome;
    m.scoreVisitor = G::scoreVisitor;
    m.bigPlay = G::bigHit || G::interception || G::fumble;
    m.over = g->windowGameOver && g->windowGameOver->activeInHierarchy();
    mood_.step(m, deltaTime());

    if (!audio_) return;
    audio_->setLoop(G::soundFX ? loop : nullptr, mood_.level());
    auto* source = object().get<platform::AudioSource>();
    // Cues are taken even with sound effects off, so they are dropped rather than played late when
    // sound returns.
    for (crowdMood::Cue cue : mood_.takeCues()) {
        const platform::ClipRef& clip = cue == crowdMood::Cue::Groan            ? groan
                                        : cue == crowdMood::Cue::StingTouchdown ? stingTouchdown
                                                                                : stingFinal;
        if (G::soundFX && source) source->playOneShot(clip, 1.0f);
    }
}
