// The camera, the field markers and the small presentation components.
#include <gtest/gtest.h>

#include <functional>

#include "match/bigHitCollider.h"
#include "match/cameraScript.h"
#include "match/fieldEffects.h"
#include "match/fieldMarkers.h"
#include "match/menus.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

// Each test builds a small scene holding just the objects one component needs, sets the static
// match state in G, steps frames and checks what the component did. G is shared by the whole
// process, so build resets it before the scene loads and TearDown resets it after the test. A test
// therefore sets its flags after build, or they would be wiped. The camera tests share cameraScene
// and cover the opening flight, following on offense and framing on defense; the rest take the
// markers, the stadium, the big hit window, the particles, the end zones and the opening panel in
// turn.
struct FieldPieces : ::testing::Test {
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
    std::function<void(Scene&)> extra;

    // Assigning the new engine destroys the one before it, so references taken with obj before a
    // second build must not be used after it. Tests that loop over cases call this once per case
    // to start each from the same state.
    void build(std::function<void(Scene&)> fn) {
        G::restoreStartValues();
        EngineDesc desc;
        desc.assetRoot = GRIDIRON_ASSET_DIR;
        engine = std::make_unique<Engine>(std::move(desc));
        engine->log().echo = false;
        engine->registerScene("pieces", std::move(fn));
        scene = &engine->loadSceneNow("pieces");
    }
    void TearDown() override { G::restoreStartValues(); }
    // Steps the engine by hand, so time passes only when a test asks for it. The counts below
    // reckon 60 frames to a second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->stepFrame();
    }
    // The lookup finds inactive objects too, which lets tests check things that have been hidden.
    // The result is dereferenced without a check, so the name must exist in the scene.
    SceneObject& obj(const char* name) { return *scene->findAny(name); }
};

// A camera with its ball, LB2 and playbook, placed for the opening flight.
void cameraScene(Scene& s) {
    SceneObject& ball = s.create("FOOTBALL");
    ball.position = {3.0f, 1.0f, 40.0f};
    SceneObject& lb2 = s.create("playerLB2");
    lb2.position = {-4.0f, 0.0f, 30.0f};
    SceneObject& book = s.create("playBook");
    // The playbook starts hidden so that its opening at the end of the flight shows as a change.
    book.setActive(false);
    SceneObject& cam = s.create("MainCamera");
    cam.position = {0.0f, 60.0f, -10.0f};
    cam.add<Camera>();
    auto& c = cam.add<cameraScript>();
    c.ball = &ball;
    c.lb2 = &lb2;
    c.playBook = &book;
    // The flight leads from the position above, at height 60 and z -10, toward this one, and the
    // later tests expect the height of 20 to be kept.
    c.startPosition = {0.0f, 20.0f, 60.0f};
}

}  // namespace

TEST_F(FieldPieces, CameraWaitsForThePanelThenFliesInAndOpensThePlaybook) {
    build(cameraScene);
    // Five seconds without gameStarted must not move the camera at all, hence the exact comparison
    // of the position.
    frames(300);
    EXPECT_EQ(obj("MainCamera").position, glm::vec3(0.0f, 60.0f, -10.0f));
    EXPECT_FALSE(obj("playBook").activeSelf());
    EXPECT_FALSE(G::cameraSet);

    G::gameStarted = true;
    int n = 0;
    // The limit of 600 frames makes a flight that never finishes fail at the check below instead
    // of hanging the test.
    while (!G::cameraSet && n < 600) {
        engine->stepFrame();
        ++n;
    }
    EXPECT_TRUE(G::cameraSet);
    // The bounds are loose because the flight may be declared over a little short of its target:
    // the height must have come down from 60 to under 22, where the target is 20.
    EXPECT_GT(obj("MainCamera").position.z, 30.0f);
    EXPECT_LT(obj("MainCamera").position.y, 22.0f);
    EXPECT_TRUE(obj("playBook").activeSelf());
}

TEST_F(FieldPieces, CameraFollowsThePlayFromTheUsersSide) {
    struct Case {
        const char* what;
        bool onOffense, paused, extraPoint;
        glm::vec3 expect;
    };
    // With the ball at z 40 the play case expects the camera at 40 - 5 = 35 and at the ball's x of
    // 3. Between plays the line at 50 gives 45. For the extra point the camera stands at z 85,
    // although the ball is still at 40.
    const Case cases[] = {
        {"between plays", true, true, false, {0.0f, 20.0f, 45.0f}},
        {"user's play", true, false, false, {3.0f, 20.0f, 35.0f}},
        {"user's extra point", true, false, true, {0.0f, 20.0f, 85.0f}},
    };
    for (const Case& c : cases) {
        build(cameraScene);
        // Setting cameraSet by hand skips the opening flight. The camera still starts from its
        // place in the scene and has 240 frames, four seconds, to settle within 0.05 of the
        // target.
        G::gameStarted = G::cameraSet = true;
        G::onOffense = c.onOffense;
        G::gamePaused = c.paused;
        G::extraPoint = c.extraPoint;
        G::lineOfScrimmage = 50.0f;
        // Between plays the huddle has spotted the ball on the line.
        if (c.paused) obj("FOOTBALL").position = {0.0f, 1.0f, 50.0f};
        frames(240);
        glm::vec3 at = obj("MainCamera").position;
        EXPECT_NEAR(at.x, c.expect.x, 0.05f) << c.what;
        EXPECT_NEAR(at.y, c.expect.y, 0.05f) << c.what;
        EXPECT_NEAR(at.z, c.expect.z, 0.05f) << c.what;
        EXPECT_FLOAT_EQ(obj("MainCamera").euler.x, 0.0f) << "its rotation is never changed";
    }
}

// On defense the camera frames the steered LB2 and the ball together: from
// the user's side, at its height and rotation, both on screen below the
// scoreboard; wider and further back as they spread, narrower than the
// scene's view when the play is compact.
TEST_F(FieldPieces, CameraOnDefenseFramesTheSteeredPlayerAndTheBall) {
    struct Case {
        const char* what;
        glm::vec3 lb2, ball;
        bool extraPoint;
        int wider;  // -1 narrower than the scene's 75 degrees, +1 wider, 0 either
        glm::ivec2 screen;
    };
    const Case cases[] = {
        {"compact", {-1.0f, 0.0f, 40.0f}, {1.0f, 1.0f, 44.0f}, false, -1, {1280, 720}},
        {"carrier far downfield", {0.0f, 0.0f, 30.0f}, {2.0f, 1.0f, 66.0f}, false, +1, {1280, 720}},
        {"carrier wide to the side", {-22.0f, 0.0f, 32.0f}, {24.0f, 1.0f, 36.0f}, false, 0, {1280, 720}},
        {"carrier wide and deep", {-20.0f, 0.0f, 30.0f}, {25.0f, 1.0f, 58.0f}, false, +1, {1280, 720}},
        {"ball behind the player", {5.0f, 0.0f, 40.0f}, {-15.0f, 1.0f, 20.0f}, false, 0, {1280, 720}},
        {"phone, carrier wide and deep", {-20.0f, 0.0f, 30.0f}, {25.0f, 1.0f, 58.0f}, false, +1, {844, 390}},
        {"phone, compact", {-1.0f, 0.0f, 40.0f}, {1.0f, 1.0f, 44.0f}, false, -1, {844, 390}},
        {"computer's extra point", {0.0f, 0.0f, 3.0f}, {0.0f, 1.0f, 3.5f}, true, -1, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plain camera scene sets neither a tilt nor a view angle, so they are added here: 63
        // degrees must survive untouched, and 75 is the width that the wider column is measured
        // against.
        build([](Scene& s) {
            cameraScene(s);
            s.findAny("MainCamera")->euler.x = 63.0f;
            s.findAny("MainCamera")->get<Camera>()->fieldOfView = 75.0f;
        });
        // The size belongs to the engine, and build has just made a new one, so it has to be set
        // again for each case.
        engine->setScreenSize(c.screen.x, c.screen.y);
        G::gameStarted = G::cameraSet = true;
        G::onOffense = false;
        G::gamePaused = false;
        G::extraPoint = c.extraPoint;
        // Nothing in this scene moves the player or the ball, so after 240 frames the camera has
        // settled on a fixed pair of points.
        obj("playerLB2").position = c.lb2;
        obj("FOOTBALL").position = c.ball;
        frames(240);
        SceneObject& cam = obj("MainCamera");
        const Camera& camera = *cam.get<Camera>();
        EXPECT_NEAR(cam.position.y, 20.0f, 1e-4f);
        EXPECT_FLOAT_EQ(cam.euler.x, 63.0f) << "its rotation is never changed";
        EXPECT_LT(cam.position.z, std::min(c.lb2.z, c.ball.z)) << "from the user's side";
        // The camera centres between the two: for the carrier wide to the side, (-22 + 24) / 2
        // gives x = 1.
        EXPECT_NEAR(cam.position.x, (c.lb2.x + c.ball.x) * 0.5f, 0.05f);
        if (c.wider < 0) EXPECT_LT(camera.fieldOfView, 75.0f);
        if (c.wider > 0) EXPECT_GT(camera.fieldOfView, 75.0f);
        // Inside the screen and under the scoreboard strip (100 of 720 canvas units).
        const float top = c.screen.y * (1.0f - 100.0f / 720.0f);
        // The player is tested at his feet and two units above them, so that his whole body is in
        // view. Screen y grows upward, so the strip lowers the upper limit: 620 of 720 pixels, or
        // about 336 of 390 on the phone. A positive z means the point lies in front of the camera.
        for (glm::vec3 p : {c.lb2, c.lb2 + glm::vec3(0, 2, 0), c.ball}) {
            const glm::vec3 at = camera.worldToScreen(p);
            EXPECT_GT(at.z, 0.0f);
            EXPECT_GE(at.x, 0.0f);
            EXPECT_LE(at.x, float(c.screen.x));
            EXPECT_GE(at.y, 0.0f);
            EXPECT_LE(at.y, top);
        }
    }
}

// Back on offense and between plays the scene's own view returns.
TEST_F(FieldPieces, CameraWidensSmoothlyAndGoesBackToTheScenesView) {
    build([](Scene& s) {
        cameraScene(s);
        s.findAny("MainCamera")->euler.x = 63.0f;
        s.findAny("MainCamera")->get<Camera>()->fieldOfView = 75.0f;
    });
    G::gameStarted = G::cameraSet = true;
    G::onOffense = false;
    G::gamePaused = false;
    obj("playerLB2").position = {0.0f, 0.0f, 30.0f};
    // The ball is 50 units beyond the player, far enough to force the view well past its usual 75
    // degrees.
    obj("FOOTBALL").position = {20.0f, 1.0f, 80.0f};
    const Camera& camera = *obj("MainCamera").get<Camera>();
    float last = camera.fieldOfView;
    float biggestStep = 0.0f;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        // The largest change within a single frame is kept. Going from 75 to over 85 at once would
        // be a step of more than 10 and fail the limit of 6.
        biggestStep = std::max(biggestStep, std::abs(camera.fieldOfView - last));
        last = camera.fieldOfView;
    }
    EXPECT_GT(camera.fieldOfView, 85.0f);
    EXPECT_LT(biggestStep, 6.0f) << "no jump cut";
    G::gamePaused = true;
    G::onOffense = true;
    frames(240);
    EXPECT_NEAR(camera.fieldOfView, 75.0f, 0.05f);
}

TEST_F(FieldPieces, MarkersFollowTheMatchState) {
    build([](Scene& s) {
        SceneObject& ball = s.create("FOOTBALL");
        ball.position = {2.0f, 6.0f, 44.0f};
        SceneObject& pole = s.create("firstDownMarker");
        pole.position = {-25.5f, 0.0f, 0.0f};
        pole.add<firstDownPole>();
        SceneObject& line = s.create("yardlinePole");
        line.position = {-25.5f, 0.0f, 0.0f};
        line.add<yardlinePole>();
        s.create("footballShadow").add<footballShadow>().ball = &ball;
    });
    G::lineToGain = 47.5f;
    G::lineOfScrimmage = 37.5f;
    frames(1);
    // The two poles take only their z from the match state and keep the x and y they were placed
    // with. The shadow takes x and z from the ball but lies at height 0.1, whatever the ball's
    // height.
    EXPECT_EQ(obj("firstDownMarker").position, glm::vec3(-25.5f, 0.0f, 47.5f));
    EXPECT_EQ(obj("yardlinePole").position, glm::vec3(-25.5f, 0.0f, 37.5f));
    EXPECT_EQ(obj("footballShadow").position, glm::vec3(2.0f, 0.1f, 44.0f));
}

TEST_F(FieldPieces, StadiumShakesForSixSecondsAfterATouchdown) {
    build([](Scene& s) {
        SceneObject& st = s.create("stadium");
        st.position = {1.0f, 2.0f, 3.0f};
        st.add<stadiumShake>();
    });
    frames(1);
    obj("stadium").get<stadiumShake>()->startShake();
    frames(1);
    float a = obj("stadium").position.x;
    frames(1);
    float b = obj("stadium").position.x;
    // The offset changes sign from one frame to the next, so neighbouring frames differ by 0.2 +
    // 0.2 = 0.4. The absolute value leaves open which side comes first.
    EXPECT_NEAR(std::abs(a - b), 0.4f, 1e-5f) << "jitters by +-0.2";
    // This makes 357 frames since startShake, just short of the 360 in six seconds; the ten after
    // it pass the end. The final position is compared exactly, so no leftover offset may remain.
    frames(355);
    EXPECT_TRUE(obj("stadium").get<stadiumShake>()->startShaking);
    frames(10);
    EXPECT_FALSE(obj("stadium").get<stadiumShake>()->startShaking);
    EXPECT_EQ(obj("stadium").position, glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(FieldPieces, BigHitWindowClosesItselfAfterOneAndAHalfSeconds) {
    build([](Scene& s) { s.create("bigHitCollider").add<bigHitCollider>(); });
    G::bigHitPossible = true;
    // One and a half seconds are 90 frames, so 85 fall just inside the window and 95 just outside
    // it.
    frames(85);
    EXPECT_TRUE(obj("bigHitCollider").activeSelf());
    EXPECT_TRUE(G::bigHitPossible);
    frames(10);
    EXPECT_FALSE(obj("bigHitCollider").activeSelf());
    EXPECT_FALSE(G::bigHitPossible);
    // Shown again, it counts from zero.
    obj("bigHitCollider").setActive(true);
    G::bigHitPossible = true;
    // A counter that went on from the first window would already be past 90 and close this one
    // early.
    frames(80);
    EXPECT_TRUE(G::bigHitPossible);
}

TEST_F(FieldPieces, TouchdownParticlesEmitOnlyDuringATouchdown) {
    build([](Scene& s) {
        SceneObject& p = s.create("particlesTouchdown");
        p.add<ParticleSystem>();
        p.add<particlesTouchdown>();
    });
    frames(1);
    EXPECT_FALSE(obj("particlesTouchdown").get<ParticleSystem>()->emitting);
    // The particles follow the flag in both directions, within one frame of its change.
    G::touchdown = true;
    frames(1);
    EXPECT_TRUE(obj("particlesTouchdown").get<ParticleSystem>()->emitting);
    G::touchdown = false;
    frames(1);
    EXPECT_FALSE(obj("particlesTouchdown").get<ParticleSystem>()->emitting);
}

TEST_F(FieldPieces, DefendersCircleTurnsToTheBallAboutTheVerticalOnly) {
    build([](Scene& s) {
        SceneObject& ball = s.create("FOOTBALL");
        ball.position = {10.0f, 6.0f, 10.0f};
        SceneObject& lb2 = s.create("playerLB2");
        lb2.euler.y = 30.0f;
        SceneObject& circle = s.create("circlePlayerLB2", &lb2);
        circle.add<playerCircleDefense>().ball = &ball;
    });
    frames(1);
    SceneObject& c = obj("circlePlayerLB2");
    // The ball lies at equal x and z from the circle, which is a heading of 45 degrees. The
    // circle's own angle is relative to its parent, already turned by 30, so it must come to 15.
    // The ball's height of 6 must not tilt it.
    EXPECT_NEAR(c.euler.y + 30.0f, 45.0f, 1e-3f) << "faces the ball in the world";
    EXPECT_FLOAT_EQ(c.euler.x, 0.0f);
    EXPECT_FLOAT_EQ(c.euler.z, 0.0f);
}

TEST_F(FieldPieces, EndZonesShowTheUsersTeamArtOrNothing) {
    for (const char* team : {"Chiefs", "NoSuchTeam"}) {
        // The scene is set up here without build, which would reset the team names. No frame is
        // stepped before the checks, so the art and the label are filled in while the scene loads
        // and the names must be in place by then.
        G::restoreStartValues();
        G::teamNamePlayer = team;
        G::teamName = "Rockets";
        auto fn = [](Scene& s) {
            SceneObject& label = s.create("endzoneText");
            label.add<RichText>();
            SceneObject& home = s.create("endzoneHome");
            home.add<SpriteRenderer>();
            home.add<endzoneHome>().endzoneText = &label;
            SceneObject& away = s.create("endzoneVisitors");
            away.add<SpriteRenderer>();
            away.add<endzoneVisitors>();
        };
        EngineDesc desc;
        desc.assetRoot = GRIDIRON_ASSET_DIR;
        engine = std::make_unique<Engine>(std::move(desc));
        engine->registerScene("pieces", fn);
        scene = &engine->loadSceneNow("pieces");
        auto* home = obj("endzoneHome").get<SpriteRenderer>();
        auto* away = obj("endzoneVisitors").get<SpriteRenderer>();
        if (std::string(team) == "Chiefs") {
            // The assertion ends the test before a missing sprite could be dereferenced. Both end
            // zones take their art from teamNamePlayer, while the label shows teamName.
            ASSERT_TRUE(home->sprite);
            EXPECT_EQ(home->sprite->path, "Textures/Endzones/endzoneHomeChiefs");
            ASSERT_TRUE(away->sprite);
            EXPECT_EQ(away->sprite->path, "Textures/Endzones/endzoneVisitorsChiefs");
        } else {
            EXPECT_FALSE(home->sprite);
            EXPECT_FALSE(away->sprite);
        }
        EXPECT_EQ(obj("endzoneText").get<RichText>()->text, "Rockets");
    }
}

TEST_F(FieldPieces, OpeningPanelStartsTheGameAndClicksOnlyWithSound) {
    build([](Scene& s) {
        SceneObject& panel = s.create("menuMain");
        SceneObject& m = s.create("menus");
        m.add<AudioSource>();
        auto& c = m.add<menus>();
        c.menuMain = &panel;
        auto clip = std::make_shared<AudioClip>();
        clip->path = "hit";
        clip->samples.assign(10, 0);
        c.hitSound = clip;
    });
    auto* m = obj("menus").get<menus>();
    m->playHitSound();
    EXPECT_EQ(engine->audio().played.size(), 1u);
    G::soundFX = false;
    m->playHitSound();
    // The count stays at one because the second call came with the effects off.
    EXPECT_EQ(engine->audio().played.size(), 1u);
    m->closeMenuMain();
    // This is the flag that the camera waits for before its opening flight.
    EXPECT_TRUE(G::gameStarted);
    EXPECT_FALSE(obj("menuMain").activeSelf());
}
