// Whole matches in the real "Stadium" scene, from the opening panel to the
// game-over window, with a simple bot pressing the controls a person would:
// every result, window, kick and try of the match loop is passed through.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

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

namespace {

struct MatchBot {
    Engine& engine;
    Scene& scene;
    gameScript& game;
    int calls = 0;
    std::map<std::string, int> pages;

    bool shown(const char* name) {
        SceneObject* o = scene.findAny(name);
        return o && o->activeInHierarchy();
    }
    void call(const char* op) {
        Component* c = scene.findAny("playCalls")->getByClass("playCalls");
        invoke(*c->classInfo().findOp(op), c, {});
        ++calls;
    }
    void press(const char* button) { scene.findAny(button)->get<Button>()->press(); }

    // One decision per frame, as a person reading the screen would make it.
    void act(int frame) {
        for (const char* w : {"windowBigHit", "windowInterception", "windowFumble"})
            if (shown(w)) press((std::string(w) + "Close").c_str()), ++pages[w];
        if (shown("playBook") && G::gamePaused) {
            const bool pass = frame % 3 == 0;
            if (shown("windowKickReturn"))
                ++pages["kickReturn"], call("kickReturnMiddle");
            else if (shown("windowKickOff"))
                ++pages["kickOff"], call(frame % 5 ? "kickOff" : "kickOffLt");
            else if (shown("windowExtraPoint"))
                ++pages["try"], call(frame % 2 ? "extraPointKick" : "conversionAttempt");
            else if (shown("windowExtraPointVisitors"))
                ++pages["block"], call("fgBlock");
            else if (shown("windowOffenseFormations"))
                ++pages["offense"], call(pass ? "formationEmpty" : "formationIRt");
            else if (shown("windowEmptyPlays"))
                call("pass99Go");
            else if (shown("windowIRtPlays"))
                call("IRtPowerRt");
            else if (shown("windowDefenseFormations"))
                ++pages["defense"], call("front43");
            else if (shown("windowDefensePlays"))
                call(frame % 2 ? "cov3" : "cov1");
        }
        if (shown("buttonSnap") && !G::ballSnapped && !G::gamePaused) press("buttonSnap");
        // Pass to X once the quarterback has dropped back.
        if (shown("buttonX") && game.ballCarrier == game.playerQB && frame % 90 == 0) press("buttonX");
        // Steer: the carrier runs upfield, the linebacker at the computer's carrier.
        Input& in = engine.input();
        in.hold("sprint");
        in.stick = {0.0f, 1.0f};
        if (!G::onOffense) {
            SceneObject* target = scene.findWithTag("ComputerPlayer");
            if (!target) target = game.ball.get();
            glm::vec3 d = target->worldPosition() - game.playerLB2->worldPosition();
            float len = std::sqrt(d.x * d.x + d.z * d.z);
            in.stick = len > 0.1f ? glm::vec2(d.x / len, d.z / len) : glm::vec2(0.0f);
            if (len < 3.0f) press("buttonBigHit");
        }
    }
};

}  // namespace

TEST(MatchSoak, WholeMatchesReachTheGameOverWindow) {
    for (std::uint64_t seed : {1ull, 2ull, 3ull}) {
        G::restoreStartValues();
        G::time = 90.0f;
        Engine engine;
        engine.log().echo = false;
        engine.random().seed(seed);
        scenes::registerAll(engine);
        Scene& scene = engine.loadSceneNow("Stadium");
        gameScript& game = *scene.findAny("GAME_SCRIPT")->get<gameScript>();
        MatchBot bot{engine, scene, game, 0, {}};
        scene.findAny("buttonStart")->get<Button>()->press();

        int frames = 0, scoresSeen = 0, lastTotal = 0;
        const int limit = 60 * 60 * 20;  // twenty minutes of game time
        while (frames < limit && !game.windowGameOver->activeSelf()) {
            bot.act(frames);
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
            << "seed " << seed << ": no game over after " << frames << " frames, clock " << G::time
            << ", calls " << bot.calls;
        EXPECT_LE(G::time, 0.0f);
        EXPECT_EQ(game.stalledPlays, 0) << "seed " << seed;
        EXPECT_EQ(game.scoreboardHome->get<Text>()->text, std::to_string(G::scoreHome));
        EXPECT_EQ(game.scoreboardVisitor->get<Text>()->text, std::to_string(G::scoreVisitor));
        EXPECT_GT(bot.pages["kickReturn"], 0) << "the opening kick";
        EXPECT_GT(bot.pages["offense"] + bot.pages["defense"], 0);
        EXPECT_GT(scoresSeen, 0) << "seed " << seed << ": a match of runs and passes scores";
        std::string seen;
        for (auto& [k, v] : bot.pages) seen += k + "=" + std::to_string(v) + " ";
        RecordProperty("pages" + std::to_string(seed), seen);
    }
    G::restoreStartValues();
}
