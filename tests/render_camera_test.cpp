#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"

using namespace platform;

// The view must agree with the steering: looking along +z, +x is screen
// right, so a control placed over a world point sits where the player sees it.
TEST(CameraProjection, LooksLeftHandedLikeTheSteering) {
    Engine engine;
    engine.setScreenSize(1280, 720);
    engine.registerScene("cam", [](Scene& s) {
        SceneObject& cam = s.create("MainCamera");
        cam.position = {0.0f, 10.0f, -10.0f};
        cam.euler = {30.0f, 0.0f, 0.0f};
        cam.add<Camera>();
    });
    Scene& scene = engine.loadSceneNow("cam");
    Camera* cam = mainCamera(scene);
    ASSERT_NE(cam, nullptr);

    // 20 yards along the view ray (pitched 30 degrees down) lands mid-screen.
    glm::vec3 centre = cam->worldToScreen(glm::vec3(0.0f, 10.0f, -10.0f) + 20.0f * cam->object().forward());
    EXPECT_NEAR(centre.x, 640.0f, 0.5f);
    EXPECT_NEAR(centre.y, 360.0f, 0.5f);
    EXPECT_NEAR(centre.z, 20.0f, 0.01f);

    struct Case {
        glm::vec3 world;
        int side;   // -1 left of centre, +1 right
        int above;  // -1 below, +1 above
    } cases[] = {
        {{5.0f, 0.0f, 10.0f}, +1, 0},
        {{-5.0f, 0.0f, 10.0f}, -1, 0},
        {{0.0f, 0.0f, 30.0f}, 0, +1},  // farther downfield: higher on screen
        {{0.0f, 0.0f, -2.0f}, 0, -1},
    };
    for (const Case& c : cases) {
        glm::vec3 p = cam->worldToScreen(c.world);
        EXPECT_GT(p.z, 0.0f);
        if (c.side) EXPECT_EQ(p.x > 640.0f ? 1 : -1, c.side) << c.world.x << "," << c.world.z;
        if (c.above) EXPECT_EQ(p.y > 360.0f ? 1 : -1, c.above) << c.world.x << "," << c.world.z;
    }

    // Turned to face -z, the sides swap; behind the camera is flagged.
    cam->object().euler.y = 180.0f;
    EXPECT_LT(cam->worldToScreen({5.0f, 0.0f, -30.0f}).x, 640.0f);
    EXPECT_LT(cam->worldToScreen({0.0f, 0.0f, 40.0f}).z, 0.0f);
}

// The projection is kept between calls: after each change of what it is made
// of (place, parent, turn, lens, screen) the answer is the one a camera that
// never projected before gives, to the bit.
TEST(CameraProjection, AKeptProjectionFollowsEveryInput) {
    Engine engine;
    engine.setScreenSize(1280, 720);
    engine.registerScene("cam", [](Scene& s) {
        SceneObject& rig = s.create("rig");
        SceneObject& cam = s.create("MainCamera", &rig);
        cam.position = {0.0f, 10.0f, -10.0f};
        cam.euler = {30.0f, 0.0f, 0.0f};
        cam.add<Camera>();
        s.create("fresh", &rig).add<Camera>().isMain = false;
    });
    Scene& scene = engine.loadSceneNow("cam");
    Camera& kept = *scene.find("MainCamera")->get<Camera>();
    SceneObject& freshObject = *scene.find("fresh");
    const glm::vec3 point{3.0f, 0.0f, 25.0f};
    auto fresh = [&] {
        // A camera made now, placed and set as the kept one is.
        Camera& c = freshObject.add<Camera>();
        c.isMain = false;
        freshObject.position = kept.object().position;
        freshObject.euler = kept.object().euler;
        c.fieldOfView = kept.fieldOfView;
        c.nearPlane = kept.nearPlane;
        c.farPlane = kept.farPlane;
        return c.worldToScreen(point);
    };
    const std::function<void()> changes[] = {
        [&] { kept.object().position.x += 0.25f; }, [&] { scene.find("rig")->position.z -= 3.0f; },
        [&] { kept.object().euler.y = 17.0f; },     [&] { kept.object().euler.x = -0.0f; },
        [&] { kept.fieldOfView = 60.0f; },          [&] { kept.farPlane = 90.0f; },
        [&] { engine.setScreenSize(800, 600); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        kept.worldToScreen(point);
        changes[i]();
        const glm::vec3 got = kept.worldToScreen(point), want = fresh();
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
            << got.x << "," << got.y << " vs " << want.x << "," << want.y;
    }
}
