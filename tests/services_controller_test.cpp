#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/controller.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

using namespace platform;

namespace {

// A steered player and a main camera at a given yaw.
struct Field {
    Engine engine;
    Scene* scene = nullptr;
    SceneObject* player = nullptr;
    SceneObject* camera = nullptr;
    CharacterController* controller = nullptr;
    ControllerInput* input = nullptr;
    Animator* anim = nullptr;

    explicit Field(float cameraYaw = 0.0f) {
        engine.registerScene("t", [this, cameraYaw](Scene& s) {
            camera = &s.create("camera");
            camera->add<Camera>();
            camera->euler.y = cameraYaw;
            camera->position = {0, 10, -10};
            player = &s.create("player");
            controller = &player->add<CharacterController>();
            input = &player->add<ControllerInput>();
            anim = &player->add<Animator>();
        });
        scene = &engine.loadSceneNow("t");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.stepFrame();
    }
};

void expectNear(const glm::vec3& got, const glm::vec3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace

TEST(CharacterController, MovesRelativeToTheCameraYaw) {
    struct Case {
        float cameraYaw;
        glm::vec2 stick;
        glm::vec3 after60;  // one second at 6 yd/s
    };
    const Case cases[] = {
        {0, {0, 1}, {0, 0, 6}},                                   // forward is +z
        {0, {1, 0}, {6, 0, 0}},                                   // right is +x
        {180, {0, 1}, {0, 0, -6}},                                // camera looking down -z
        {180, {1, 0}, {-6, 0, 0}},    {90, {0, 1}, {6, 0, 0}},    // camera looking along +x
        {90, {1, 0}, {0, 0, -6}},     {0, {0, 0.5f}, {0, 0, 3}},  // half stick, half speed
        {0, {3, 4}, {3.6f, 0, 4.8f}},                             // over-long stick clamps to length 1
        {0, {0.05f, 0}, {0, 0, 0}},                               // inside the dead zone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("camera yaw " + std::to_string(c.cameraYaw) + " stick " + std::to_string(c.stick.x) +
                     "," + std::to_string(c.stick.y));
        Field f(c.cameraYaw);
        f.engine.input().stick = c.stick;
        f.frames(60);
        expectNear(f.player->position, c.after60, 1e-2f);
    }
}

TEST(CharacterController, FacesTheMoveDirectionAndStaysOnTheGround) {
    Field f;
    f.player->position = {0, 1.5f, 0};
    f.engine.input().stick = {1, 0};
    f.frames(30);
    EXPECT_NEAR(f.player->euler.y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(f.player->position.y, 0.0f);
    // Turning back the other way takes a few frames, not one.
    f.engine.input().stick = {-1, 0};
    f.frames(1);
    EXPECT_GT(f.player->euler.y, 0.0f);
    f.frames(30);
    EXPECT_NEAR(std::fmod(f.player->euler.y + 360.0f, 360.0f), 270.0f, 1e-3f);
}

TEST(CharacterController, SwitchedOffPartsStopIt) {
    struct Case {
        const char* what;
        bool controllerOn;
        bool inputOn;
        bool moves;
    };
    const Case cases[] = {
        {"both on", true, true, true},
        {"input off", true, false, false},
        {"controller off", false, true, false},
        {"both off", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field f;
        f.controller->setEnabled(c.controllerOn);
        f.input->setEnabled(c.inputOn);
        f.engine.input().stick = {0, 1};
        f.engine.input().hold("sprint");
        f.frames(30);
        EXPECT_EQ(f.player->position.z > 1.0f, c.moves);
        EXPECT_EQ(f.anim->getBool("running"), c.moves);
        // No input: no sprint, so no stamina spent.
        if (!c.moves) {
            EXPECT_FLOAT_EQ(f.controller->stamina, 200.0f);
        }
    }
}

TEST(CharacterController, ObjectWithoutInputPartGetsNoInput) {
    Engine engine;
    SceneObject* p = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        p = &s.create("p");
        p->add<CharacterController>();
    });
    engine.loadSceneNow("t");
    engine.input().stick = {0, 1};
    for (int i = 0; i < 10; ++i) engine.stepFrame();
    EXPECT_EQ(p->position, glm::vec3(0.0f));
}

TEST(CharacterController, SprintDrainsStaminaWhichRecoversAfterwards) {
    Field f;
    f.controller->setMaxStamina(100);
    f.engine.input().stick = {0, 1};
    f.engine.input().hold("sprint");
    f.frames(60);  // one second of sprint at 40 per second
    EXPECT_NEAR(f.controller->stamina, 60.0f, 0.01f);
    EXPECT_TRUE(f.controller->sprinting());
    EXPECT_TRUE(f.anim->getBool("sprinting"));
    EXPECT_NEAR(f.player->position.z, 6.0f * 1.4f, 0.01f);

    f.engine.input().release("sprint");
    f.frames(60);  // one second of running recovers 20
    EXPECT_NEAR(f.controller->stamina, 80.0f, 0.01f);
    EXPECT_FALSE(f.anim->getBool("sprinting"));
    f.frames(600);
    EXPECT_FLOAT_EQ(f.controller->stamina, 100.0f);  // never above the maximum

    // Holding sprint while standing still spends nothing.
    f.engine.input().stick = {0, 0};
    f.engine.input().hold("sprint");
    f.frames(60);
    EXPECT_FLOAT_EQ(f.controller->stamina, 100.0f);
    EXPECT_FALSE(f.controller->sprinting());
}

TEST(CharacterController, SprintStopsAtZeroStaminaUntilAQuarterIsBack) {
    Field f;
    f.controller->setMaxStamina(40);  // one second of sprint
    f.engine.input().stick = {0, 1};
    f.engine.input().hold("sprint");
    f.frames(60);
    EXPECT_NEAR(f.controller->stamina, 0.0f, 0.01f);
    f.frames(1);
    EXPECT_FALSE(f.controller->sprinting());
    EXPECT_FLOAT_EQ(f.controller->currentSpeed(), 6.0f);
    // Still held: walking recovers 20 per second; sprint returns at 10 (a quarter).
    f.frames(29);
    EXPECT_FALSE(f.controller->sprinting());
    f.frames(2);
    EXPECT_TRUE(f.controller->sprinting());
}

TEST(CharacterController, SetMaxStaminaRefillsAndClamps) {
    Field f;
    f.controller->stamina = 3.0f;
    f.controller->setMaxStamina(125);
    EXPECT_FLOAT_EQ(f.controller->maxStamina, 125.0f);
    EXPECT_FLOAT_EQ(f.controller->stamina, 125.0f);
    f.controller->setMaxStamina(-5);
    EXPECT_FLOAT_EQ(f.controller->stamina, 0.0f);
}

TEST(CharacterController, ReachableByName) {
    const ClassInfo& ci = CharacterController::staticClass();
    for (const char* field : {"walkSpeed", "sprintFactor", "maxStamina", "stamina", "moving", "sprinting"})
        EXPECT_NE(ci.findField(field), nullptr) << field;
    EXPECT_NE(ci.findOp("setMaxStamina"), nullptr);
    EXPECT_NE(Footsteps::staticClass().findField("steps"), nullptr);
}

namespace {

struct Walker {
    Engine engine;
    SceneObject* p = nullptr;
    Footsteps* steps = nullptr;
    ClipRef clip = std::make_shared<AudioClip>(AudioClip{"Sounds/footstep", 22050, {}});
    Walker() {
        engine.registerScene("t", [this](Scene& s) {
            p = &s.create("p");
            steps = &p->add<Footsteps>();
            steps->clip = clip;
        });
        engine.loadSceneNow("t");
    }
    // Moves the object by hand, as a player routine would.
    void walk(int frames, float yardsPerSecond) {
        for (int i = 0; i < frames; ++i) {
            p->position.z += yardsPerSecond / 60.0f;
            engine.stepFrame();
        }
    }
};

}  // namespace

TEST(Footsteps, StepOncePerStrideWhileMoving) {
    Walker w;
    w.walk(1, 6);   // first frame only starts the measure
    w.walk(60, 6);  // 6 yards: 3 strides of 1.6 and change
    EXPECT_EQ(w.steps->steps(), 3);
    EXPECT_EQ(w.engine.audio().played.size(), 3u);
    EXPECT_EQ(w.engine.audio().played.back().first, "Sounds/footstep");
    w.walk(60, 0);  // standing still
    EXPECT_EQ(w.steps->steps(), 3);
}

TEST(Footsteps, SilentWhenOffOrPlacedOrWithoutClip) {
    Walker w;
    w.steps->setEnabled(false);
    w.walk(120, 6);
    EXPECT_EQ(w.steps->steps(), 0);

    // Switching on again does not count the distance walked meanwhile.
    w.steps->setEnabled(true);
    w.walk(2, 0);
    EXPECT_EQ(w.steps->steps(), 0);

    // Being placed elsewhere (a huddle) is not a step.
    w.p->position.z += 30.0f;
    w.walk(1, 0);
    EXPECT_EQ(w.steps->steps(), 0);

    w.steps->clip = nullptr;
    w.walk(60, 6);
    EXPECT_EQ(w.steps->steps(), 3);
    EXPECT_TRUE(w.engine.audio().played.empty());
}

TEST(CharacterController, SlowedWhileTouchingAnObjectOfTheDragTag) {
    // Two seconds steered straight ahead at 6 yd/s, with a body of the given
    // tag riding along in contact, or none.
    struct Case {
        const char* otherTag;
        float dragFactor;
        float expectedZ;
    };
    const Case cases[] = {
        {"Enemy", 0.5f, 6.0f},     // slowed to half
        {"Blocker", 0.5f, 12.0f},  // another tag: full speed
        {"Enemy", 1.0f, 12.0f},    // touching, but no drag set
    };
    for (const Case& c : cases) {
        Field f;
        f.controller->walkSpeed = 6.0f;
        f.controller->dragTag = "Enemy";
        f.controller->dragFactor = c.dragFactor;
        f.player->add<Body>();
        SceneObject& other = f.scene->create("other");
        other.tag = c.otherTag;
        other.add<Body>().trigger = true;  // touches without pushing
        f.engine.input().stick = {0, 1};
        for (int i = 0; i < 120; ++i) {
            other.position = f.player->position;
            f.frames(1);
        }
        EXPECT_NEAR(f.player->position.z, c.expectedZ, 0.25f) << c.otherTag << " " << c.dragFactor;
        EXPECT_EQ(f.controller->dragged(), std::string(c.otherTag) == "Enemy");
    }
}
