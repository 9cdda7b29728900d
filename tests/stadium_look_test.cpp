// What the "Stadium" scene declares for the screen: the generated art it asks
// for, figures the renderer can pose without knowing names, the goalposts
// the extra point flies through, the crowd that cheers a score, and the
// master sound switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/asset_paths.h"
#include "match/soundSwitch.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "scenes/stadium_art.h"
#include "stadium_scene_fixture.h"
#include "state/globalScript.h"

using namespace platform;
using G = globalScript;
namespace art = scenes::stadium;

namespace {

using StadiumLook = StadiumScene;

// Comparing with an empty list, instead of calling empty(), makes a failure print the paths that
// could not be found.
TEST_F(StadiumLook, EveryTextureTheStadiumAsksForWasGenerated) {
    load();
    EXPECT_EQ(engine->resources().missingTextures(), std::vector<std::string>{});
    // The new art is among what it asked for.
    for (std::string path :
         {std::string(assets::kCrowd), assets::teamPath(assets::kSideline, "Chiefs"),
          assets::teamPath(assets::kSideline, "Buccaneers"), std::string(assets::kCheerleader)})
        EXPECT_NE(engine->resources().texture(path), nullptr) << path;
}

// Each missing path has to name the unknown team, so a gap in any other art fails here too. The
// check that the list is not empty comes first, since the loop over an empty list would pass
// without testing anything.
TEST_F(StadiumLook, ATeamWithoutArtGivesNothing) {
    load("Nowhere");
    const std::vector<std::string> missing = engine->resources().missingTextures();
    ASSERT_FALSE(missing.empty());
    for (const std::string& path : missing) EXPECT_NE(path.find("Nowhere"), std::string::npos) << path;
    EXPECT_NE(std::find(missing.begin(), missing.end(), assets::teamPath(assets::kSideline, "Nowhere")),
              missing.end());
    // The user's strip keeps its plain colour; the computer's is dressed.
    EXPECT_EQ(object("sidelineHome").get<Renderer>()->material.mainTexture(), nullptr);
    EXPECT_NE(object("sidelineVisitors").get<Renderer>()->material.mainTexture(), nullptr);
    // The celebration model wears the user's team, so its jersey goes without a texture as the
    // home strip does.
    EXPECT_EQ(object("cameraTDplayer").findChild("Jersey")->get<Renderer>()->material.mainTexture(), nullptr);
}

TEST_F(StadiumLook, PlayersAreFiguresWithTheirUniformPartsAndTheBallIsCarried) {
    load();
    int figures = 0;
    for (SceneObject* o : scene->objects()) {
        const Figure* f = o->get<Figure>();
        if (!f) continue;
        SCOPED_TRACE(o->name);
        ++figures;
        ASSERT_NE(f->rig, nullptr);
        EXPECT_FALSE(f->rig->cues.empty());
        // Pointers to the figure's references, paired with the child name each must resolve to.
        // The match is exact, capitals included: "helmet" is lower case while "Jersey" and "Legs"
        // are not.
        const std::pair<const ObjectRef*, const char*> parts[] = {
            {&f->helmet, "helmet"}, {&f->jersey, "Jersey"}, {&f->legs, "Legs"}};
        for (auto [part, name] : parts) {
            ASSERT_TRUE(*part) << name;
            EXPECT_EQ((*part)->parent(), o);
            EXPECT_EQ((*part)->name, name);
        }
        // The celebration model is let off the pants check; every other figure must have them.
        if (o->name != "cameraTDplayer") {
            ASSERT_TRUE(f->pants);
            EXPECT_EQ(f->pants->name, "Pants");
        }
    }
    EXPECT_EQ(figures, 45);  // 44 players and the celebration model
    int carried = 0;
    for (SceneObject* o : scene->objects())
        if (o->get<Carried>()) ++carried;
    // Exactly one object is carried, and the next check pins it to the ball, so a stray second one
    // would fail.
    EXPECT_EQ(carried, 1);
    EXPECT_NE(object("FOOTBALL").get<Carried>(), nullptr);
}

// The ball's path of an extra point where it crosses an end line.
struct Crossing {
    bool crossed = false;
    float x = 0.0f, y = 0.0f;
};

// One kick: user picks the kicking side and with it the end line, holderZ is the z the ball starts
// from, and throughPosts is the expected result.
struct ExtraPointCase {
    const char* name;
    bool user;
    bool accurate;
    float holderZ;
    bool throughPosts;
};

class ExtraPointThroughPosts : public StadiumLook, public ::testing::WithParamInterface<ExtraPointCase> {};

// Puts the global state straight into the middle of a kick, steps the engine until the ball passes
// the end line, and works out where between two frames it crossed.
TEST_P(ExtraPointThroughPosts, TheKickCrossesTheEndLineWhereThePostsSay) {
    const ExtraPointCase& c = GetParam();
    load();
    SceneObject& ball = object("FOOTBALL");
    G::gameStarted = true;
    G::gamePaused = false;
    G::onOffense = c.user;
    G::extraPointAccurate = c.accurate;
    G::ballSnapped = true;
    G::extraPointKicked = true;
    ball.setWorldPosition({0.0f, 1.0f, c.holderZ});
    const float line = c.user ? art::kEndLineFar : art::kEndLineNear;
    Crossing at;
    glm::vec3 last = ball.worldPosition();
    // Stops at the crossing, when the game ends the kick, or after 600 frames, so a ball that
    // never arrives fails the assertion below instead of looping forever.
    for (int i = 0; i < 600 && G::extraPointKicked && !at.crossed; ++i) {
        engine->stepFrame();
        glm::vec3 now = ball.worldPosition();
        // The product is zero or negative when the two positions lie on opposite sides of the line
        // or touch it. A ball that did not move in z is skipped, as the division below would be by
        // zero.
        if ((last.z - line) * (now.z - line) <= 0.0f && now.z != last.z) {
            // The share of the frame's step at which the line is met: from 2 short of it to 1 past
            // it, t is 2/3, and x and y are taken two thirds of the way along.
            float t = (line - last.z) / (now.z - last.z);
            at = {true, last.x + t * (now.x - last.x), last.y + t * (now.y - last.y)};
        }
        last = now;
    }
    ASSERT_TRUE(at.crossed) << "the ball never reached the end line";
    // The posts are centred on x = 0, so one distance serves both uprights; touching an upright or
    // the crossbar counts as a miss.
    const bool between =
        std::fabs(at.x) < art::kUprightX && at.y > art::kCrossbarY && at.y < art::kUprightTopY;
    EXPECT_EQ(between, c.throughPosts) << "crossed at x " << at.x << ", y " << at.y;
    // The posts stand where the geometry says.
    SceneObject& posts = object(c.user ? "goalpostsVisitors" : "goalpostsHome");
    EXPECT_FLOAT_EQ(posts.worldPosition().z, line);
    // This position is relative to the posts' own object, so it equals the half width directly.
    EXPECT_FLOAT_EQ(posts.findChild(std::string(posts.name) + "UprightRt")->position.x, art::kUprightX);
}

void PrintTo(const ExtraPointCase& c, std::ostream* os) { *os << c.name; }

// The case name becomes part of the test's name, so it must be unique and hold only letters and
// digits. The starts at 91 and 9 are mirror images about z = 50.
INSTANTIATE_TEST_SUITE_P(Kicks, ExtraPointThroughPosts,
                         ::testing::Values(ExtraPointCase{"userGoodFromTheHolder", true, true, 91.0f, true},
                                           ExtraPointCase{"userGoodFromDeeper", true, true, 88.0f, true},
                                           ExtraPointCase{"userWideLeft", true, false, 91.0f, false},
                                           ExtraPointCase{"computerGood", false, true, 9.0f, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StadiumLook, TheCrowdJumpsWhenTheScoreChangesAndSettlesAfter) {
    load();
    SceneObject& tier = object("standsLeftCrowd1");
    const float rest = tier.position.y;
    for (int i = 0; i < 30; ++i) engine->stepFrame();
    EXPECT_FLOAT_EQ(tier.position.y, rest) << "no score, no cheering";
    // Only the score variable changes; the crowd has to notice the difference by itself.
    G::scoreVisitor += 3;
    // The highest point over the frames is kept because the tier may be on its way down in any
    // single one.
    float highest = rest;
    for (int i = 0; i < 60; ++i) {
        engine->stepFrame();
        highest = std::max(highest, tier.position.y);
    }
    EXPECT_GT(highest, rest + 0.2f);
    for (int i = 0; i < 5 * 60; ++i) engine->stepFrame();
    EXPECT_FLOAT_EQ(tier.position.y, rest);
}

// The label follows a flip stored elsewhere (the pause panel) and a label
// written over, from the next frame.
TEST_F(StadiumLook, TheSoundLabelFollowsTheStoreFromTheNextFrame) {
    load();
    Button& button = *object("buttonSound").get<Button>();
    soundSwitch::store(*engine, false);
    engine->stepFrame();
    EXPECT_EQ(button.label, "SOUND OFF");
    button.label = "?";
    engine->stepFrame();
    EXPECT_EQ(button.label, "SOUND OFF");
    engine->settings().deleteAll();  // never set: on
    engine->stepFrame();
    EXPECT_EQ(button.label, "SOUND ON");
}

TEST_F(StadiumLook, TheSoundSwitchMutesEverySoundAndIsStored) {
    load();
    SceneObject& control = object("buttonSound");
    Button& button = *control.get<Button>();
    EXPECT_EQ(button.label, "SOUND ON");
    EXPECT_FALSE(engine->audio().muted());

    auto clip = std::make_shared<AudioClip>();
    clip->path = "probe";
    clip->samples.assign(100, 0);
    AudioSource& source = *object("GAME_SCRIPT").get<AudioSource>();
    // Counts only the probe clip, since the scene's own sounds may be in the same list.
    auto probes = [&] {
        int n = 0;
        for (const auto& [path, volume] : engine->audio().played) n += path == "probe";
        return n;
    };

    ASSERT_TRUE(button.press());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine->settings().getInt(soundSwitch::kSettingsKey, -1), 0);
    EXPECT_TRUE(engine->audio().muted());
    EXPECT_EQ(button.label, "SOUND OFF");
    source.playOneShot(clip, 1.0f);
    EXPECT_EQ(probes(), 0);

    ASSERT_TRUE(button.press());
    EXPECT_EQ(engine->settings().getInt(soundSwitch::kSettingsKey, -1), 1);
    EXPECT_FALSE(engine->audio().muted());
    source.playOneShot(clip, 1.0f);
    // Still one, not two: the sound asked for while muted was dropped, not kept for later.
    EXPECT_EQ(probes(), 1);
}

// Builds the engine by hand because the setting must be stored before the scene loads.
TEST_F(StadiumLook, AStoredSwitchOffHoldsFromTheStart) {
    G::restoreStartValues();
    EngineDesc d;
    d.assetRoot = GRIDIRON_ASSET_DIR;
    // Replaces any engine already held, so the scene pointer is good only once it is set again
    // below.
    engine.emplace(std::move(d));
    engine->log().echo = false;
    engine->settings().setInt(soundSwitch::kSettingsKey, 0);
    scenes::registerAll(*engine);
    scene = &engine->loadSceneNow("Stadium");
    engine->stepFrame();
    EXPECT_TRUE(engine->audio().muted());
    EXPECT_EQ(object("buttonSound").get<Button>()->label, "SOUND OFF");
}

}  // namespace
