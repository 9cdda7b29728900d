// The "Stadium" scene as built: the objects the controller and the players
// reference, the editor values of the players, the controls and their keys.
#include <gtest/gtest.h>

#include "assets/asset_paths.h"
#include "match/cameraScript.h"
#include "match/gameScript.h"
#include "match/targetLetters.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "platform/vecmath.h"
#include "playcalling/playBook.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using namespace platform;

namespace {

// Loads the "Stadium" scene into a new engine for each test and checks what was built, mostly
// before any frame runs. SetUp has a fixed order: the static match state goes back to its start
// values, the scenes are registered, and only then can "Stadium" be loaded by name and the
// controller be fetched from GAME_SCRIPT. The tests then walk the shared slot table, the
// controller's fields or the buttons and compare each with the scene. The match state is static
// and outlives the engine, so TearDown resets it for the next test.
struct StadiumScene : ::testing::Test {
    Engine engine{assetDesc()};
    // Static because the member initializer of engine calls it while the fixture is still being
    // constructed. The asset root comes from a macro that the build has to define.
    static EngineDesc assetDesc() {
        EngineDesc d;
        d.assetRoot = GRIDIRON_ASSET_DIR;
        return d;
    }
    Scene* scene = nullptr;
    gameScript* game = nullptr;
    gameScript& controller() { return *game; }  // for calls by member pointer
    void SetUp() override {
        globalScript::restoreStartValues();
        engine.log().echo = false;
        scenes::registerAll(engine);
        scene = &engine.loadSceneNow("Stadium");
        game = scene->findAny("GAME_SCRIPT")->get<gameScript>();
    }
    void TearDown() override { globalScript::restoreStartValues(); }
};

}  // namespace

// Goes through the class's field table instead of a written list, so a newly registered object
// field is checked without touching this test. Each value must hold an ObjectRef that points to an
// object with the field's own name.
TEST_F(StadiumScene, EveryObjectFieldOfTheControllerIsSetAndNamedAfterIt) {
    ASSERT_NE(game, nullptr);
    int checked = 0;
    for (const FieldInfo* f : gameScript::staticClass().allFields()) {
        // Fields of other types, and those that have no setter, are not references for the scene
        // to fill.
        if (f->type != ValueType::Object || !f->set) continue;
        // Own state the controller fills during play.
        if (f->name == "ballCarrier" || f->name == "player") continue;
        Value v = f->get(game);
        ASSERT_TRUE(std::holds_alternative<ObjectRef>(v)) << f->name << " is not set";
        SceneObject* o = std::get<ObjectRef>(v).get();
        ASSERT_NE(o, nullptr) << f->name;
        // The ball is the one field whose object has a different name; it is compared with
        // FOOTBALL after the loop.
        if (f->name != "ball") {
            EXPECT_EQ(o->name, f->name);
        }
        ++checked;
    }
    // Keeps the loop from passing on an empty or shortened field table, where nothing would have
    // been compared.
    EXPECT_GE(checked, 100);
    EXPECT_EQ(game->ball->name, "FOOTBALL");
    ASSERT_NE(game->ballAnim, nullptr);
    // The animator must sit on the same object as the ball, or the two would move apart.
    EXPECT_EQ(&game->ballAnim->object(), game->ball.get());
}

TEST_F(StadiumScene, PlayersCarryTheirPartsTagsAndModel) {
    for (const unitSlot& s : kAllPlayerSlots) {
        SceneObject* p = scene->findAny(s.className);
        ASSERT_NE(p, nullptr) << s.className;
        // A search backwards from position 0 can match only at the start, so this is a prefix
        // test: "playerQB" gives 0, "computerQB" gives npos.
        const bool user = std::string(s.className).rfind("player", 0) == 0;
        EXPECT_EQ(p->tag, user ? "Blocker" : "Enemy") << s.className;
        EXPECT_NE(p->body(), nullptr);
        EXPECT_NE(p->get<Animator>(), nullptr);
        EXPECT_NE(p->get<CharacterController>(), nullptr);
        EXPECT_NE(p->get<ControllerInput>(), nullptr);
        EXPECT_NE(p->get<Footsteps>(), nullptr);
        EXPECT_NE(p->get<AudioSource>(), nullptr);
        EXPECT_FALSE(p->get<CharacterController>()->enabled()) << "nobody is steered before the snap";
        for (const char* part : {"helmet", "Jersey", "Legs", "Pants"}) {
            SceneObject* c = p->findChild(part);
            ASSERT_NE(c, nullptr) << s.className << " " << part;
            EXPECT_NE(c->get<Renderer>(), nullptr);
        }
    }
}

// The user's side faces rising z with yaw 0 and stands below the line; the computer's side is
// turned by 180 degrees and stands above it. Both units of each team are checked, including those
// hidden at the start.
TEST_F(StadiumScene, EachTeamStandsOnItsOwnSideFacingItsGoal) {
    const float los = globalScript::lineOfScrimmage;
    for (const unitSlot& s : kAllPlayerSlots) {
        SceneObject* p = scene->findAny(s.className);
        const bool user = std::string(s.className).rfind("player", 0) == 0;
        if (user) {
            EXPECT_LT(p->position.z, los) << s.className;
            EXPECT_FLOAT_EQ(p->euler.y, 0.0f);
        } else {
            EXPECT_GT(p->position.z, los) << s.className;
            EXPECT_FLOAT_EQ(p->euler.y, 180.0f);
        }
        EXPECT_LT(std::abs(p->position.x), 4.0f) << s.className << " huddles near the ball";
    }
    // No two players of a team share a spot: bodies 0.9 wide must fit.
    for (std::size_t a = 0; a < kAllPlayerSlots.size(); ++a)
        for (std::size_t b = a + 1; b < kAllPlayerSlots.size(); ++b) {
            // The slot table is made of blocks of eleven, one per unit. Slots 10 and 11 give 0 and
            // 1 and are skipped, because they belong to different units, which may use the same
            // spots.
            if ((a / 11) != (b / 11)) continue;
            glm::vec3 pa = scene->findAny(kAllPlayerSlots[a].className)->position;
            glm::vec3 pb = scene->findAny(kAllPlayerSlots[b].className)->position;
            EXPECT_GE(platform::distance(pa, pb), 1.0f)
                << kAllPlayerSlots[a].className << " " << kAllPlayerSlots[b].className;
        }
}

// One unit per team is shown at a time: the offense of one side and the defense of the other. The
// lists hold pointers to the controller's references, hence the double dereference.
TEST_F(StadiumScene, OnOffenseAtStartOnlyTheUserOffenseAndComputerDefenseShow) {
    for (ObjectRef* p : game->userOffense()) EXPECT_TRUE((*p)->activeSelf());
    for (ObjectRef* p : game->computerDefense()) EXPECT_TRUE((*p)->activeSelf());
    for (ObjectRef* p : game->userDefense()) EXPECT_FALSE((*p)->activeSelf());
    for (ObjectRef* p : game->computerOffense()) EXPECT_FALSE((*p)->activeSelf());
}

TEST_F(StadiumScene, ControlsBindToTheControllerWithDesktopKeys) {
    struct Row {
        const char* name;
        const char* binding;
        const char* hotkey;
    };
    const Row rows[] = {
        {"buttonSnap", "gameScript.snapBall", "Space"},
        {"buttonSpin", "gameScript.activateSpinMove", "E"},
        {"buttonBigHit", "gameScript.activateBigHit", "Q"},
        {"buttonX", "gameScript.passedToX", "X"},
        {"buttonY", "gameScript.passedToY", "Y"},
        {"buttonZ", "gameScript.passedToZ", "Z"},
        {"buttonSprint", "", "Shift"},
    };
    for (const Row& r : rows) {
        SceneObject* o = scene->findAny(r.name);
        ASSERT_NE(o, nullptr) << r.name;
        Button* b = o->get<Button>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->binding, r.binding);
        EXPECT_EQ(b->hotkey, r.hotkey);
        EXPECT_FALSE(b->label.empty());
        // The sprint button has an empty binding, so there is no operation to look up for it.
        if (*r.binding) {
            // The part after the dot is the operation's name: "gameScript.snapBall" is cut to
            // "snapBall", which must be registered with the controller's class.
            auto dot = b->binding.find('.');
            const OpInfo* op = gameScript::staticClass().findOp(b->binding.substr(dot + 1));
            ASSERT_NE(op, nullptr) << r.binding;
            // A binding names a class and an operation and has no place for arguments, so the
            // operation must take none.
            EXPECT_TRUE(op->params.empty());
        }
    }
    const std::string help = scene->findAny("helpPanel")->get<Text>()->text;
    for (const char* key : {"Space", "Shift", "X / Y / Z keys", "E", "Q", "WASD", "Tab"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

// One press of the big-hit control opens the controller's window and makes
// the steered linebacker lunge with its animation.
TEST_F(StadiumScene, BigHitControlOpensTheWindowAndLungesTheLinebacker) {
    // On defense: the user's unit lines up and the control is up.
    game->changeToDefense();
    game->huddleComputerOffense(65.0f);
    SceneObject& lb = *game->playerLB2;
    ASSERT_TRUE(lb.activeInHierarchy());
    ASSERT_TRUE(game->buttonBigHit->activeInHierarchy());
    lb.euler.y = 90.0f;
    const glm::vec3 before = lb.position;
    auto* anim = lb.get<platform::Animator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_FALSE(anim->triggered("bigHit"));
    EXPECT_TRUE(game->buttonBigHit->get<Button>()->press());
    EXPECT_TRUE(globalScript::bigHitPossible);
    EXPECT_TRUE(anim->triggered("bigHit"));
    EXPECT_NEAR(lb.position.x - before.x, 0.25f, 1e-4f);
    EXPECT_NEAR(lb.position.z, before.z, 1e-4f);
}

TEST_F(StadiumScene, StartShowsTheIntroAndHidesThePlayControls) {
    EXPECT_TRUE(game->windowIntro->activeSelf());
    for (const char* hidden :
         {"buttonSnap", "buttonBigHit", "buttonCrouch", "circleTargetX", "circlePlayerQB",
          "circleComputerWR1", "windowGameOver", "windowTouchdownOffense", "playBook", "extraPointSlider"})
        EXPECT_FALSE(scene->findAny(hidden)->activeSelf()) << hidden;
    // The crowd greets the match through the controller's own source.
    EXPECT_NE(game->m_MyAudioSource, nullptr);
}

// 600 frames are ten seconds at 60 frames a second. With no play called the clock keeps its 300
// seconds, which the scoreboard writes as 300 / 60 = 5 minutes, "5:00".
TEST_F(StadiumScene, AMinuteOfFramesRunsWithoutAPlayCalled) {
    for (int i = 0; i < 600; ++i) engine.stepFrame();
    EXPECT_FLOAT_EQ(globalScript::time, 300.0f) << "the clock stands until a play is called";
    EXPECT_EQ(game->scoreboardTime->get<Text>()->text, "5:00");
}

// Components are looked up by class name here, so each slot name must also be the name of a
// registered position class.
TEST_F(StadiumScene, PlayersCarryTheirPositionClassAndHealth) {
    for (const unitSlot& s : kAllPlayerSlots) {
        SceneObject* p = scene->findAny(s.className);
        Component* c = p->getByClass(s.className);
        ASSERT_NE(c, nullptr) << s.className;
        EXPECT_NE(p->getByClass("Player"), nullptr);
        EXPECT_NE(p->getByClass("healthComponent"), nullptr) << s.className;
    }
}

// Runs both huddle operations at midfield-side and goal-line spots. At a line of 3 the user's
// players must stand between -7 and -1, and at 97 the computer's between 101 and 107, so a huddle
// is not held inside the field of play.
TEST_F(StadiumScene, HuddlesPutEachTeamOnItsSideOfTheLineFacingItsGoal) {
    struct Case {
        void (gameScript::*op)(float);
        std::size_t first, second;
    };
    // Each operation moves two units, given by their first slots: 0 is the user's offense against
    // the computer's defense at 33, and 11 the user's defense against the computer's offense at
    // 22.
    const Case cases[] = {{&gameScript::huddlePlayerOffense, 0, 33},
                          {&gameScript::huddleComputerOffense, 11, 22}};
    for (float los : {35.0f, 3.0f, 97.0f}) {
        for (const Case& c : cases) {
            (controller().*c.op)(los);
            for (std::size_t unit : {c.first, c.second}) {
                for (std::size_t i = unit; i < unit + 11; ++i) {
                    SceneObject* p = scene->findAny(kAllPlayerSlots[i].className);
                    // The first two blocks of eleven belong to the user, the last two to the
                    // computer.
                    const bool user = i < 22;
                    glm::vec3 at = p->position;
                    EXPECT_FLOAT_EQ(at.y, 0.0f);
                    if (user) {
                        EXPECT_LT(at.z, los - 4.0f) << p->name;
                        EXPECT_GT(at.z, los - 10.0f) << p->name;
                    } else {
                        EXPECT_GT(at.z, los + 4.0f) << p->name;
                        EXPECT_LT(at.z, los + 10.0f) << p->name;
                    }
                    EXPECT_FLOAT_EQ(p->euler.y, user ? 0.0f : 180.0f) << p->name;
                    // The whole huddle shares one animation state, whatever the position.
                    EXPECT_EQ(p->get<Animator>()->state(), "preSnapWR");
                }
            }
        }
    }
}

// Reads manToCover through the class's field table, which needs the component itself as the
// instance. No frame has run, so the pairing must already be there when the scene is loaded.
TEST_F(StadiumScene, ManCoverageTakesTheReceiverOnEachDefendersSide) {
    const std::pair<const char*, const char*> pairs[] = {
        {"playerSS", "computerWR2"}, {"playerDB1", "computerWR3"}, {"playerDB2", "computerWR1"}};
    for (auto [defender, receiver] : pairs) {
        Value v = scene->findAny(defender)
                      ->getByClass("Player")
                      ->classInfo()
                      .findField("manToCover")
                      ->get(scene->findAny(defender)->getByClass("Player"));
        ASSERT_TRUE(std::holds_alternative<ObjectRef>(v)) << defender;
        EXPECT_EQ(std::get<ObjectRef>(v)->name, receiver);
    }
}

// From the call of a pass play the target circles carry X, Y and Z beside
// them; after the snap the pass controls are see-through rings around the
// circles with the same letter in the same place, not a disc over the receiver.
TEST_F(StadiumScene, PassTargetsShowTheirLettersFromTheCallAndRingsAfterTheSnap) {
    globalScript::kickReturn = false;
    globalScript::gameStarted = globalScript::cameraSet = true;
    engine.stepFrame();
    game->playBook->setActive(true);
    game->playBook->get<playBook>()->openPlaybookOffense();
    engine.stepFrame();
    for (const char* call : {"button_formationEmpty", "button_pass99Go"}) {
        SceneObject* b = scene->findAny(call);
        ASSERT_NE(b, nullptr) << call;
        ASSERT_TRUE(b->get<Button>()->press()) << call;
    }
    engine.stepFrame();
    const UiSystem ui(engine);
    Camera* cam = mainCamera(*scene);
    ASSERT_NE(cam, nullptr);
    const char* const letters[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(letters[i]);
        SceneObject* circle = scene->findAny(std::string("circleTarget") + letters[i]);
        SceneObject* letter = scene->findAny(std::string("circleLetter") + letters[i]);
        ASSERT_TRUE(circle && letter);
        ASSERT_TRUE(circle->activeInHierarchy());
        EXPECT_TRUE(letter->activeInHierarchy()) << "shown from the call, before the snap";
        EXPECT_EQ(letter->get<Text>()->text, letters[i]);
        const glm::vec2 c = glm::vec2(cam->worldToScreen(circle->worldPosition())) / ui.scale();
        const glm::vec2 at = letter->get<UiRect>()->offset;
        // Beside the ring, not over the receiver's spot in its middle.
        EXPECT_GT(glm::length(at - c), 40.0f);
        EXPECT_LT(glm::length(at - c), 80.0f);
    }
    game->snapBall();
    for (int f = 0; f < 90 && !scene->findAny("buttonX")->activeInHierarchy(); ++f) engine.stepFrame();
    engine.stepFrame();
    const SpriteRef ring = engine.resources().sprite(std::string(assets::kCircleTarget));
    int held = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(letters[i]);
        SceneObject* button = scene->findAny(std::string("button") + letters[i]);
        ASSERT_TRUE(button->activeInHierarchy());
        EXPECT_FALSE(scene->findAny(std::string("circleLetter") + letters[i])->activeInHierarchy());
        EXPECT_EQ(button->get<Image>()->sprite, ring) << "a see-through ring";
        SceneObject* own = scene->findAny(std::string("button") + letters[i] + "Letter");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->parent(), button);
        EXPECT_EQ(own->get<Text>()->text, letters[i]);
        EXPECT_EQ(own->get<UiRect>()->offset, glm::vec2(kTargetLetterOffsetX, kTargetLetterOffsetY));
        // The ring stands on its circle, so the receiver running into it is
        // inside; held away from it (below the scoreboard), a dotted leader
        // runs from the ring to the circle.
        SceneObject* circle = scene->findAny(std::string("circleTarget") + letters[i]);
        const glm::vec2 c = glm::vec2(cam->worldToScreen(circle->worldPosition())) / ui.scale();
        const float apart = glm::length(button->get<UiRect>()->offset - c);
        SceneObject* last = scene->findAny(std::string("circleLeader") + letters[i] +
                                           std::to_string(targetLetters::kLeaderDots - 1));
        ASSERT_NE(last, nullptr);
        const UiRect& control = *button->get<UiRect>();
        if (!targetLetters::leaderStart(control.offset, control.size, c)) {
            EXPECT_FALSE(last->activeInHierarchy()) << apart;
        } else {
            ++held;
            EXPECT_TRUE(last->activeInHierarchy());
            EXPECT_LT(glm::length(last->get<UiRect>()->offset - c), 0.5f);
        }
    }
    RecordProperty("heldAwayFromTheirCircles", held);
}

// A leader shows only where it has room: clear of the ring's square by five
// dots that touch neither the ring nor each other, even on a diagonal.
TEST(TargetLeader, StartsAtTheRingsEdgeAndOnlyWithRoomForItsDots) {
    struct Case {
        const char* what;
        glm::vec2 circle;  // from the ring's centre; the ring is 90 x 90
        bool leads;
    };
    const Case cases[] = {
        {"on the ring", {0, 0}, false},
        {"inside the ring, off centre", {30, 0}, false},
        {"just past the ring's edge", {60, 0}, false},
        {"a leader's room below", {0, -45 - 70}, true},
        {"on a diagonal, as far as straight needs", {80, 80}, false},
        {"far on a diagonal", {120, 120}, true},
    };
    const glm::vec2 ring{400, 300}, size{90, 90};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<glm::vec2> start = targetLetters::leaderStart(ring, size, ring + c.circle);
        ASSERT_EQ(start.has_value(), c.leads);
        if (!start) continue;
        // On the square's edge, on the way to the circle.
        const glm::vec2 off = *start - ring;
        EXPECT_NEAR(std::max(std::abs(off.x), std::abs(off.y)), 45.0f, 1e-3f);
        EXPECT_NEAR(off.x * c.circle.y - off.y * c.circle.x, 0.0f, 1e-2f);
        // The first dot keeps off the ring's square; neighbours keep apart.
        const glm::vec2 step = (ring + c.circle - *start) / float(targetLetters::kLeaderDots);
        const glm::vec2 first = *start + step - ring;
        EXPECT_GE(std::max(std::abs(first.x), std::abs(first.y)), 45.0f + kLeaderDotSize * 0.5f);
        EXPECT_GE(std::max(std::abs(step.x), std::abs(step.y)), kLeaderDotSize);
    }
}

// The pass controls held on screen away from circles high up the field lead
// back to them; the rings that fit stay on theirs.
TEST_F(StadiumScene, PassControlsAwayFromTheirCirclesLeadBackToThem) {
    globalScript::kickReturn = false;
    globalScript::gameStarted = globalScript::cameraSet = true;
    game->playBook->setActive(true);
    game->playBook->get<playBook>()->openPlaybookOffense();
    engine.stepFrame();
    for (const char* call : {"button_formationEmpty", "button_pass99Go"})
        ASSERT_TRUE(scene->findAny(call)->get<Button>()->press());
    game->snapBall();
    for (int f = 0; f < 90 && !scene->findAny("buttonX")->activeInHierarchy(); ++f) engine.stepFrame();
    // A camera looking far short of the circles: every control is held under the scoreboard.
    SceneObject* cam = scene->findAny("MainCamera");
    cam->get<cameraScript>()->setEnabled(false);
    cam->position = {0.0f, 20.0f, 0.0f};
    engine.stepFrame();
    for (const char* l : {"X", "Y", "Z"}) {
        SCOPED_TRACE(l);
        for (int k = 0; k < targetLetters::kLeaderDots; ++k)
            EXPECT_TRUE(
                scene->findAny(std::string("circleLeader") + l + std::to_string(k))->activeInHierarchy());
    }
    // Over the circles: the rings sit on them and no leader shows.
    SceneObject* x = scene->findAny("circleTargetX");
    cam->position = {x->worldPosition().x, 20.0f, x->worldPosition().z - 12.0f};
    engine.stepFrame();
    EXPECT_FALSE(scene->findAny("circleLeaderX0")->activeInHierarchy());
    // A dot switched on from outside while its leader is away is put away again.
    SceneObject* dot = scene->findAny("circleLeaderX2");
    engine.stepFrame();
    dot->setActive(true);
    engine.stepFrame();
    EXPECT_FALSE(dot->activeInHierarchy());
}

// The designed rules kick no field goals and never punt: their statistics
// window has no rows for them (Pro rules add them, see pro_stats_window.gs).
TEST_F(StadiumScene, TheStatisticsWindowHasNoKickingRowsUnderTheDesignedRules) {
    ASSERT_NE(scene->findAny("statsReturnYards"), nullptr);
    for (const char* row : {"statsFieldGoals", "statsFieldGoalsComputer", "statsPunts", "statsPuntsComputer"})
        EXPECT_EQ(scene->findAny(row), nullptr) << row;
}
