// The playbook in the real match scene: its buttons reach the play calls, the
// calls reach the controller and the players line up and get their names.
#include <gtest/gtest.h>

#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "playcalling/playBook.h"
#include "players/Player.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using G = globalScript;

namespace {

struct StadiumCalls : ::testing::Test {
    platform::Engine engine;
    platform::Scene* scene = nullptr;
    gameScript* game = nullptr;
    void SetUp() override {
        // globalScript's values are static and outlive a fixture, so they are reset here and again
        // in TearDown; otherwise one test's line of scrimmage would reach the next.
        G::restoreStartValues();
        engine.log().echo = false;
        // Scenes must be registered before one can be loaded by name.
        scenes::registerAll(engine);
        scene = &engine.loadSceneNow("Stadium");
        game = scene->findAny("GAME_SCRIPT")->get<gameScript>();
    }
    void TearDown() override { G::restoreStartValues(); }
    // False covers a missing object, an object without a Button and a press that itself returns
    // false, so tests assert the result.
    bool press(const std::string& object) {
        platform::SceneObject* o = scene->findAny(object);
        return o && o->get<platform::Button>() && o->get<platform::Button>()->press();
    }
    glm::vec3 at(const char* name) { return scene->findAny(name)->worldPosition(); }
};

}  // namespace

TEST_F(StadiumCalls, AFormationAndAPlayPressedInThePlaybookLineUpTheDown) {
    G::kickReturn = false;
    G::lineOfScrimmage = 22.0f;
    game->huddlePlayerOffense(22.0f);
    game->playBook->setActive(true);
    scene->findAny("playBook")->get<playBook>()->openPlaybookOffense();

    ASSERT_TRUE(press("button_formationSpread"));
    EXPECT_EQ(at("playerWR1"), glm::vec3(-18, 0, 21));
    EXPECT_EQ(at("playerFB"), glm::vec3(-8.5f, 0, 20));
    EXPECT_TRUE(scene->findAny("windowSpreadPlays")->activeInHierarchy());

    // The forced draw has to be in place before the press, because the press is what makes the
    // computer choose.
    engine.random().force(2);  // the computer's front A, two deep
    ASSERT_TRUE(press("button_pass78cornerDrag"));
    // Y rides on WR2's corner route, Z on WR3's drag.
    EXPECT_EQ(at("circleTargetY"), glm::vec3(8.5f + 5, 0.1f, 21 + 15));
    // WR3 stands at (16, 20), so the offset (-10, 4) puts the circle at (6, 24), on the level leg
    // that ends at x = -4.
    EXPECT_EQ(at("circleTargetZ"), glm::vec3(16 - 10, 0.1f, 20 + 4));
    EXPECT_TRUE(scene->findAny("circleTargetX")->activeSelf());
    auto* wr3 = scene->findAny("playerWR3")->get<Player>();
    ASSERT_EQ(wr3->locationsList.size(), 2u);
    EXPECT_EQ(wr3->locationsList[1], glm::vec3(16 - 20, 0, 20 + 4));
    EXPECT_TRUE(wr3->runningRoute);
    EXPECT_EQ(at("computerDB1"), glm::vec3(-20, 0, 24.5f));
    EXPECT_TRUE(G::passPlay);
    EXPECT_FALSE(G::gamePaused);
    EXPECT_FALSE(game->playBook->activeSelf());
    EXPECT_TRUE(game->buttonSnap->activeSelf());
}

TEST_F(StadiumCalls, ADefensiveCallGivesTheUserLB2AndTheComputerItsPlay) {
    G::kickReturn = false;
    G::lineOfScrimmage = 70.0f;
    game->changeToDefense();
    game->playBook->setActive(true);
    scene->findAny("playBook")->get<playBook>()->openPlaybookDefense();
    ASSERT_TRUE(press("button_frontGoaline"));
    // The user's defence lines up below the line and the computer's offence above it: with the
    // line at 70 the free safety is at 61, 9 yards back, and the computer's WR1 later at 73.5.
    EXPECT_EQ(at("playerFS"), glm::vec3(0, 0, 61));
    // value_or turns an unset formation into a failed comparison instead of a read of an empty
    // optional.
    EXPECT_EQ(G::formation.value_or(""), "goaline");
    engine.random().force(13);  // the computer's quick screen left
    ASSERT_TRUE(press("button_cov2"));
    EXPECT_EQ(at("playerDB2"), glm::vec3(20, 0, 65));
    EXPECT_EQ(at("computerWR1"), glm::vec3(-16, 0, 73.5f));
    EXPECT_EQ(scene->findAny("computerWR1")->get<Player>()->locationsList.size(), 1u);
    EXPECT_TRUE(scene->findAny("playerLB2")->get<Player>()->isControllable);
    EXPECT_FALSE(game->playBook->activeSelf());
}
