// The stands' sound under a match: a murmur that loops the whole time and
// follows the game, hushing while the offense waits to snap, rising through
// a play as the ball moves upfield, roaring on big plays and the user's
// scores, sinking into a groan at the computer's; a sting on every touchdown
// and at the final whistle.
//
// crowdMood is the stands' reading of the game, fed one frame at a time and
// free of the scene (tests drive it directly); crowdAmbience is the
// component on the match controller that feeds it from the match state and
// plays what it says. Neither draws from the game's random source.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/component.h"

// What the stands see this frame.
struct crowdMoment {
    bool live = false;          // a play is on (the ball snapped)
    bool awaitingSnap = false;  // the offense stands set, the snap control up
    float yardsGained = 0.0f;   // how far the ball is past the line, toward the offense's goal
    int scoreHome = 0, scoreVisitor = 0;
    bool bigPlay = false;  // a big hit, an interception or a fumble
    bool over = false;     // the game-over window is up
};

class crowdMood {
public:
    enum class Mood { Calm, Hush, Play, Roar, Groan, Over };
    enum class Cue { Groan, StingTouchdown, StingFinal };

    // The loop's volume in each mood (1: the fullest roar).
    static constexpr float kCalm = 0.5f, kHush = 0.28f, kPlay = 0.6f, kRoar = 1.0f, kGroan = 0.3f,
                           kOver = 0.7f;
    // How long a roar or a groan holds after what set it off, in seconds.
    static constexpr float kScoreHold = 5.0f, kBigPlayHold = 2.5f;

    explicit crowdMood(std::uint64_t seed = 24) : seed_(seed) {}

    void step(const crowdMoment& m, float dt);
    Mood mood() const { return mood_; }
    // The volume the mood asks for, and the loop's volume now (moving toward
    // it, with a slow wander so the loop never sounds the same twice).
    float target() const { return target_; }
    float level() const { return level_; }
    // The cues raised since the last take, in order.
    std::vector<Cue> takeCues() { return std::move(cues_); }

private:
    float wander(float dt);

    std::uint64_t seed_;
    bool seen_ = false;
    int home_ = 0, visitor_ = 0;
    bool wasBigPlay_ = false, wasOver_ = false;
    Mood mood_ = Mood::Calm;
    float hold_ = 0.0f;  // seconds a roar or groan has left
    float target_ = kCalm, base_ = kCalm, level_ = kCalm;
    float drift_ = 0.0f, driftTo_ = 0.0f, driftIn_ = 0.0f;
    std::vector<Cue> cues_;
};

class crowdAmbience : public platform::Component {
    GRIDIRON_COMPONENT(crowdAmbience)
public:
    ~crowdAmbience() override;
    platform::ClipRef loop, groan, stingTouchdown, stingFinal;
    void start() override;
    void update() override;
    const crowdMood& mood() const { return mood_; }

private:
    crowdMood mood_;
    platform::AudioDevice* audio_ = nullptr;
};
