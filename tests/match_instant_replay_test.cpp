// The instant replay in whole matches played by the simulator's bots: opened
// after a tackle, a touchdown and an interception, it shows the recorded play
// at the chosen speed while the match stands still, and closing it leaves the
// match exactly where it was (the same match as one never replayed).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bots/bots.h"
#include "bots/match_view.h"
#include "match/gameScript.h"
#include "match/instantReplay.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "scenes/registry.h"
#include "state/globalScript.h"
#include "state/matchSetup.h"

using G = globalScript;
using namespace platform;
using gridiron::bots::CallerBot;
using gridiron::bots::MatchView;
using gridiron::bots::SteerBot;

namespace {

enum class Ending { Tackle, Touchdown, Interception };

// Every object's name, transform and visibility, and every field of the match
// state, hashed: two equal digests are the same match as far as it shows.
std::uint64_t digestOf(const Engine& engine, const Scene& scene) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
    };
    for (const SceneObject* o : scene.objects()) {
        mix(o->name.data(), o->name.size());
        mix(&o->position, sizeof o->position);
        mix(&o->euler, sizeof o->euler);
        const bool active = o->activeSelf();
        mix(&active, 1);
    }
    for (const auto& [name, bytes] : matchSetup::capture()) {
        mix(name.data(), name.size());
        mix(bytes.data(), bytes.size());
    }
    const std::uint64_t frames = engine.frameCount();
    mix(&frames, sizeof frames);
    return h;
}

class Match {
public:
    Match(std::uint64_t seed, bool pro, float seconds) {
        G::restoreStartValues();
        G::time = seconds;
        G::rules = pro ? 1 : 0;
        engine.log().echo = false;
        engine.random().seed(seed);
        scenes::registerAll(engine);
        view = std::make_unique<MatchView>(engine);
        loaded = view->load();
        if (!loaded) return;
        caller = std::make_unique<CallerBot>(*view, seed);
        steer = std::make_unique<SteerBot>(*view, seed);
        game = view->object("GAME_SCRIPT")->get<gameScript>();
        replay = view->object("INSTANT_REPLAY")->get<instantReplay>();
        loaded = game && replay && view->press(*view->visibleButton("buttonStart"));
    }
    ~Match() { G::restoreStartValues(); }

    // One frame as the soak plays it: a decision, then the frame.
    void frame() {
        SceneObject* book = view->object("playBook");
        if (!G::ballSnapped) live = false;
        if (std::string op = caller->act(); op.empty())
            if (Button* snap = view->visibleButton("buttonSnap");
                snap && !G::ballSnapped && !(book && book->activeInHierarchy()))
                view->press(*snap);
        const bool snapping = G::ballSnapped && !live;
        if (snapping) {
            live = true;
            steer->beginDown();
        }
        if (live) steer->frame();
        engine.stepFrame();
        ++frames;
        // The ball through the play, frame by frame from the snap.
        if (G::ballSnapped) {
            if (!wasSnapped) ballTrace.clear();
            ballTrace.push_back(game->ball->worldPosition());
        }
        wasSnapped = G::ballSnapped;
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Plays on until a play has ended as asked and its replay can be opened.
    bool playUntil(Ending ending, int limit = 60 * 60 * 25) {
        int scoreBefore = G::scoreHome + G::scoreVisitor, picksBefore = G::statsInterceptions;
        bool wasLive = false;
        while (frames < limit && !game->windowGameOver->activeSelf()) {
            frame();
            const int score = G::scoreHome + G::scoreVisitor;
            if (G::ballSnapped) {
                wasLive = true;
                scoreBefore = score;
                picksBefore = G::statsInterceptions;
                continue;
            }
            if (!wasLive || !replay->available()) continue;
            const bool td =
                game->windowTouchdownOffense->activeSelf() || game->windowTouchdownDefense->activeSelf();
            const bool picked = G::statsInterceptions > picksBefore;
            wasLive = !(ending == Ending::Tackle);  // a tackle is the first frame after the whistle
            if (ending == Ending::Tackle && score == scoreBefore && !td && !picked &&
                !game->windowFumble->activeSelf())
                return true;
            if (ending == Ending::Touchdown && td) return true;
            if (ending == Ending::Interception && picked) return true;
        }
        return false;
    }
    std::uint64_t digest() const { return digestOf(engine, *engine.scene()); }

    Engine engine;
    std::unique_ptr<MatchView> view;
    std::unique_ptr<CallerBot> caller;
    std::unique_ptr<SteerBot> steer;
    gameScript* game = nullptr;
    instantReplay* replay = nullptr;
    bool loaded = false, live = false;
    int frames = 0;
    bool wasSnapped = false;
    std::vector<glm::vec3> ballTrace;
};

struct EndingCase {
    const char* name;
    Ending ending;
    bool pro;
    std::uint64_t seed;
    float seconds;  // the match's length
    bool byPad;     // opened by the pad's Back and closed by Escape, not by their controls
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class InstantReplay : public ::testing::TestWithParam<EndingCase> {};

// Opened, played at every speed, stepped, scrubbed, turned and closed, the
// replay leaves the match as it found it, and the match goes on exactly as
// the same match never replayed.
TEST_P(InstantReplay, LeavesTheMatchAsItWas) {
    const EndingCase& c = GetParam();
    int openedAt = 0;
    std::uint64_t afterwards = 0;
    {
        Match m(c.seed, c.pro, c.seconds);
        ASSERT_TRUE(m.loaded);
        ASSERT_TRUE(m.playUntil(c.ending)) << "no such play in " << m.frames << " frames";
        openedAt = m.frames;
        const std::uint64_t before = m.digest();
        const float clock = G::time;
        const std::uint64_t engineFrames = m.engine.frameCount();
        const std::vector<glm::vec3> trace = m.ballTrace;

        // Opened by its control, as a player would: the touchdown's from its window.
        Button* control = c.ending == Ending::Touchdown
                              ? m.view->visibleButton(m.game->windowTouchdownOffense->activeSelf()
                                                          ? "windowTouchdownOffenseReplay"
                                                          : "windowTouchdownDefenseReplay")
                              : m.view->visibleButton("buttonReplay");
        UiSystem ui(m.engine);
        if (c.byPad) {
            ASSERT_TRUE(ui.padButton(*m.engine.scene(), PadButton::Back));
        } else {
            ASSERT_NE(control, nullptr);
            ASSERT_TRUE(m.view->press(*control));
        }
        instantReplay& r = *m.replay;
        ASSERT_TRUE(r.opened);
        EXPECT_TRUE(m.engine.paused());
        EXPECT_GT(r.frames, 20);
        EXPECT_GE(r.objectCount(), 23u) << "22 players and the ball";
        EXPECT_EQ(std::size_t(r.frames), (trace.size() - 1) / 2 * 2) << "a sample every second frame";
        // Where the replay shows the ball at a recorded frame is where it was then.
        auto ballShownAsPlayed = [&] {
            const glm::vec3 shown = m.game->ball->worldPosition(), then = trace.at(std::size_t(r.frame));
            EXPECT_NEAR(shown.x, then.x, 0.02f) << "frame " << r.frame;
            EXPECT_NEAR(shown.y, then.y, 0.02f) << "frame " << r.frame;
            EXPECT_NEAR(shown.z, then.z, 0.02f) << "frame " << r.frame;
        };
        ballShownAsPlayed();

        struct Move {
            const char* op;
            int frames;    // paused frames run after it
            int expected;  // the replay's frame then
        };
        // clang-format off
        const Move moves[] = {
            {"normal", 10, 10}, {"half", 10, 15}, {"quarter", 8, 17}, {"pause", 30, 17},
            {"step", 0, 18}, {"step", 5, 19}, {"forth", 0, 34}, {"back", 0, 19}, {"back", 0, 4},
            {"back", 0, 0}, {"turnLeft", 0, 0}, {"zoomOut", 0, 0}, {"follow", 0, 0},
        };
        // clang-format on
        for (const Move& mv : moves) {
            Button* b = nullptr;
            for (Button* candidate : m.view->visibleButtons(std::string("instantReplay.") + mv.op))
                b = candidate;
            ASSERT_NE(b, nullptr) << mv.op;
            m.view->press(*b);
            for (int i = 0; i < mv.frames; ++i) m.engine.stepFrame();
            EXPECT_EQ(r.frame, mv.expected) << mv.op;
            if (r.frame % 2 == 0 && r.speed == 0.0f) ballShownAsPlayed();
            EXPECT_EQ(G::time, clock) << "the clock stands while the replay plays";
            EXPECT_EQ(m.engine.frameCount(), engineFrames) << "no logic frame of the match runs";
        }
        // Played on to the end, it stops at the whistle.
        m.view->press(*m.view->visibleButtons("instantReplay.normal").front());
        for (int i = 0; i < r.frames + 10; ++i) m.engine.stepFrame();
        EXPECT_EQ(r.frame, r.frames);
        EXPECT_NE(m.digest(), before) << "the replay moved the players";

        if (c.byPad)
            ui.key(*m.engine.scene(), "Escape");
        else
            m.view->press(*m.view->visibleButtons("instantReplay.close").front());
        EXPECT_FALSE(r.opened);
        EXPECT_FALSE(m.engine.paused());
        EXPECT_EQ(m.digest(), before);
        m.run(600);
        afterwards = m.digest();
    }
    Match twin(c.seed, c.pro, c.seconds);
    ASSERT_TRUE(twin.loaded);
    twin.run(openedAt + 600);
    EXPECT_EQ(twin.digest(), afterwards) << "the replayed match went otherwise than one never replayed";
}

INSTANTIATE_TEST_SUITE_P(Plays, InstantReplay,
                         ::testing::Values(EndingCase{"TackleByPad", Ending::Tackle, false, 1, 90.0f, true},
                                           EndingCase{"Touchdown", Ending::Touchdown, false, 2, 90.0f, false},
                                           EndingCase{"ProInterception", Ending::Interception, true, 3,
                                                      900.0f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
