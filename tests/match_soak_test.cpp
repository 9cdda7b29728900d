// Whole matches in the real "Stadium" scene, from the opening panel to the
// game-over window, played by the simulator's bots as a person would (the
// caller presses the playbook and the windows' controls, the steerer the
// stick and the in-play controls): every result, window, kick and try of the
// match loop is passed through.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "bots/bots.h"
#include "bots/match_view.h"
#include "case_names.h"
#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;
using gridiron::bots::CallerBot;
using gridiron::bots::MatchView;
using gridiron::bots::SteerBot;

namespace {

// The page a call was pressed on, by its operation's name.
std::string pageOf(const std::string& op) {
    static const std::pair<const char*, const char*> kPages[] = {
        {"kickReturn", "kickReturn"}, {"kickOff", "kickOff"},    {"extraPoint", "try"},
        {"conversion", "try"},        {"fgBlock", "block"},      {"formation", "offense"},
        {"front", "defense"},         {"closeWindow", "window"},
    };
    for (auto [prefix, page] : kPages)
        if (op.rfind(prefix, 0) == 0) return page;
    return "play";
}

class MatchSoak : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void TearDown() override { G::restoreStartValues(); }
};

TEST_P(MatchSoak, WholeMatchesReachTheGameOverWindow) {
    const std::uint64_t seed = GetParam();
    G::restoreStartValues();
    G::time = 90.0f;
    Engine engine;
    engine.log().echo = false;
    engine.random().seed(seed);
    scenes::registerAll(engine);
    MatchView view(engine);
    ASSERT_TRUE(view.load());
    CallerBot caller(view, seed);
    SteerBot steer(view, seed);
    gameScript& game = *view.object("GAME_SCRIPT")->get<gameScript>();
    ASSERT_TRUE(view.press(*view.visibleButton("buttonStart")));

    std::map<std::string, int> pages;
    int calls = 0, frames = 0, scoresSeen = 0, lastTotal = 0;
    bool live = false;
    const int limit = 60 * 60 * 20;  // twenty minutes of game time
    while (frames < limit && !game.windowGameOver->activeSelf()) {
        // One decision per frame, as a person reading the screen would make it.
        SceneObject* book = view.object("playBook");
        if (!G::ballSnapped) live = false;
        if (std::string op = caller.act(); !op.empty()) {
            ++calls;
            ++pages[pageOf(op)];
        } else if (Button* snap = view.visibleButton("buttonSnap");
                   snap && !G::ballSnapped && !(book && book->activeInHierarchy())) {
            view.press(*snap);
        }
        if (G::ballSnapped && !live) {
            live = true;
            steer.beginDown();
        }
        if (live) steer.frame();
        engine.stepFrame();
        ++frames;
        glm::vec3 b = game.ball->worldPosition();
        ASSERT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.z)) << frames;
        int total = G::scoreHome + G::scoreVisitor;
        ASSERT_GE(total, lastTotal) << "scores never go down";
        if (total > lastTotal) ++scoresSeen;
        lastTotal = total;
    }
    EXPECT_TRUE(game.windowGameOver->activeSelf())
        << "no game over after " << frames << " frames, clock " << G::time << ", calls " << calls;
    EXPECT_LE(G::time, 0.0f);
    EXPECT_EQ(game.stalledPlays, 0);
    EXPECT_EQ(game.scoreboardHome->get<Text>()->text, std::to_string(G::scoreHome));
    EXPECT_EQ(game.scoreboardVisitor->get<Text>()->text, std::to_string(G::scoreVisitor));
    EXPECT_GT(pages["kickReturn"], 0) << "the opening kick";
    EXPECT_GT(pages["offense"] + pages["defense"], 0);
    EXPECT_GT(scoresSeen, 0) << "a match of runs and passes scores";
    std::string seen;
    for (auto& [k, v] : pages) seen += k + "=" + std::to_string(v) + " ";
    RecordProperty("pages", seen);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchSoak, ::testing::Values(1ull, 2ull, 3ull),
                         [](const auto& p) { return caseName("seed", p.param); });

}  // namespace
