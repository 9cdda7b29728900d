// The stands' sound: the mood they read from the match moment by moment,
// and the match playing it (the loop under the whole match, its reactions
// and stings).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/asset_paths.h"
#include "match/crowdAmbience.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "stadium_scene_fixture.h"
#include "state/globalScript.h"

using Mood = crowdMood::Mood;
using Cue = crowdMood::Cue;
using G = globalScript;

namespace {

// Steps the stands through a moment for some seconds, a frame at a time,
// with the score on the board.
struct Stands {
    crowdMood mood;
    std::vector<Cue> cues;
    int home = 0, visitor = 0;
    void hold(crowdMoment m, float seconds) {
        m.scoreHome = home;
        m.scoreVisitor = visitor;
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            mood.step(m, 1.0f / 60.0f);
            for (Cue c : mood.takeCues()) cues.push_back(c);
        }
    }
};

crowdMoment waitingToSnap() {
    crowdMoment m;
    m.awaitingSnap = true;
    return m;
}
crowdMoment playOn(float yards) {
    crowdMoment m;
    m.live = true;
    m.yardsGained = yards;
    return m;
}
crowdMoment between() { return {}; }

}  // namespace

// The mood each moment of the match puts the stands in, where their volume
// settles after a few seconds of it (give or take the wander), and what they
// cue. Each case starts from a calm moment with the score at 0-0.
TEST(CrowdMood, EachMomentSetsItsMoodLevelAndCues) {
    struct Case {
        const char* what;
        crowdMoment moment;
        int home, visitor;  // points scored as the moment comes
        float seconds;
        Mood mood;
        float level;
        std::vector<Cue> cues;
    };
    crowdMoment bigHit = playOn(0.0f);
    bigHit.bigPlay = true;
    crowdMoment over = between();
    over.over = true;
    const Case cases[] = {
        {"the offense set before the snap", waitingToSnap(), 0, 0, 3.0f, Mood::Hush, crowdMood::kHush, {}},
        {"a run stopped at the line", playOn(1.0f), 0, 0, 3.0f, Mood::Play, crowdMood::kPlay, {}},
        {"a run twenty yards upfield",
         playOn(20.0f),
         0,
         0,
         3.0f,
         Mood::Play,
         crowdMood::kPlay + 15 * 0.025f,
         {}},
        {"a long run to the open field", playOn(60.0f), 0, 0, 3.0f, Mood::Play, crowdMood::kRoar, {}},
        {"a big hit", bigHit, 0, 0, 1.5f, Mood::Roar, crowdMood::kRoar, {}},
        {"the user's touchdown", between(), 6, 0, 3.0f, Mood::Roar, crowdMood::kRoar, {Cue::StingTouchdown}},
        {"the user's extra point", between(), 1, 0, 3.0f, Mood::Roar, crowdMood::kRoar, {}},
        {"the computer's touchdown",
         between(),
         0,
         6,
         3.0f,
         Mood::Groan,
         crowdMood::kGroan,
         {Cue::StingTouchdown, Cue::Groan}},
        {"the computer's safety", between(), 0, 2, 3.0f, Mood::Groan, crowdMood::kGroan, {Cue::Groan}},
        {"the game-over window", over, 0, 0, 3.0f, Mood::Over, crowdMood::kOver, {Cue::StingFinal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stands s;
        s.home = s.visitor = 3;
        s.hold(between(), 2.0f);
        s.home += c.home;
        s.visitor += c.visitor;
        s.hold(c.moment, c.seconds);
        EXPECT_EQ(s.mood.mood(), c.mood);
        EXPECT_NEAR(s.mood.level(), c.level, c.level * 0.11f);
        EXPECT_EQ(s.cues, c.cues);
    }
}

// A roar or a groan holds for a while and then the stands follow the game
// again; the same score cues once however long it stays on the board; the
// final whistle's sting sounds once.
TEST(CrowdMood, ReactionsHoldThenPassAndCueOnce) {
    Stands s;
    s.hold(between(), 1.0f);
    s.visitor = 7;  // a touchdown and its point in one look: one sting
    s.hold(between(), 1.0f);
    EXPECT_EQ(s.mood.mood(), Mood::Groan);
    EXPECT_LT(s.mood.level(), crowdMood::kCalm);
    s.hold(waitingToSnap(), crowdMood::kScoreHold);
    EXPECT_EQ(s.mood.mood(), Mood::Hush);
    s.home = 6;
    s.hold(between(), 0.5f);
    EXPECT_EQ(s.mood.mood(), Mood::Roar);
    s.hold(playOn(3.0f), crowdMood::kScoreHold + 1.0f);
    EXPECT_EQ(s.mood.mood(), Mood::Play);
    crowdMoment over = between();
    over.over = true;
    s.hold(over, 2.0f);
    s.hold(over, 2.0f);
    EXPECT_EQ(s.cues,
              (std::vector<Cue>{Cue::StingTouchdown, Cue::Groan, Cue::StingTouchdown, Cue::StingFinal}));
}

// Scores already on the board when the stands start listening (a match
// loaded part-way, a rematch's reset) are not cheered again; the volume
// moves toward a new mood over a moment rather than jumping, and wanders a
// little while the mood holds.
TEST(CrowdMood, OldScoresStaySilentAndTheVolumeGlidesAndWanders) {
    Stands s;
    s.home = 21;
    s.visitor = 14;
    s.hold(between(), 1.0f);
    EXPECT_TRUE(s.cues.empty());
    EXPECT_EQ(s.mood.mood(), Mood::Calm);
    s.hold(playOn(60.0f), 1.0f / 60.0f);
    EXPECT_LT(s.mood.level(), crowdMood::kCalm * 1.15f) << "one frame moves the volume a little";
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 600; ++i) {
        s.hold(between(), 1.0f / 60.0f);
        if (i > 240) {
            low = std::min(low, s.mood.level());
            high = std::max(high, s.mood.level());
        }
    }
    EXPECT_GT(high - low, 0.01f) << "the loop's volume never moves while calm";
    EXPECT_LT(high - low, 0.2f * crowdMood::kCalm);
}

// --- In the match -----------------------------------------------------------------------------

namespace {
struct StadiumCrowd : StadiumScene {};
}  // namespace

TEST_F(StadiumCrowd, TheStandsLoopUnderTheMatchReactToScoresAndFallSilentWithIt) {
    load();
    platform::AudioDevice& audio = engine->audio();
    ASSERT_TRUE(audio.loopClip());
    EXPECT_EQ(audio.loopClip()->path, assets::kSoundCrowdAmbience);
    EXPECT_GT(audio.loopVolume(), 0.0f);
    auto playedSince = [&](std::size_t from, std::string_view path) {
        for (std::size_t i = from; i < audio.played.size(); ++i)
            if (audio.played[i].first == path) return true;
        return false;
    };
    std::size_t from = audio.played.size();
    G::scoreHome += 6;
    engine->stepFrame();
    EXPECT_TRUE(playedSince(from, assets::kSoundStingTouchdown));
    EXPECT_FALSE(playedSince(from, assets::kSoundCrowdGroan));
    from = audio.played.size();
    G::scoreVisitor += 3;
    engine->stepFrame();
    EXPECT_TRUE(playedSince(from, assets::kSoundCrowdGroan));
    EXPECT_FALSE(playedSince(from, assets::kSoundStingTouchdown)) << "a field goal is no touchdown";
    // A paused match rests the loop (the page may be out of sight).
    engine->setPaused(true);
    engine->stepFrame();
    EXPECT_FALSE(audio.loopSounds());
    engine->setPaused(false);
    engine->stepFrame();
    EXPECT_TRUE(audio.loopSounds());
    // The match's sound gate silences the stands too.
    G::soundFX = false;
    engine->stepFrame();
    EXPECT_FALSE(audio.loopClip());
    G::soundFX = true;
    engine->stepFrame();
    EXPECT_TRUE(audio.loopClip());
    engine->loadSceneNow("menuMain");
    EXPECT_FALSE(audio.loopClip()) << "the murmur goes with the match";
}
