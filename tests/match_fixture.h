// A small match fixture for the controller's tests: "GAME_SCRIPT" with
// gameScript and an object for every reference it holds, named after the
// field; the 44 players carry a recording stand-in for their position class,
// so a test sees exactly which player operations the controller asks for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/gameScript.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "players/Player.h"
#include "state/globalScript.h"

// A Player that records each operation the controller asks of it and does
// nothing else: no frame tick, no contact rules.
class standInPlayer : public Player {
    GRIDIRON_COMPONENT(standInPlayer)
public:
    // In call order, each entry starting with the operation's name, followed by its argument where
    // one is recorded. It is not cleared by huddle, unlike the waypoints.
    std::vector<std::string> calls;
    std::vector<glm::vec3> waypoints;
    // Where the ball was at the moment huddle was called, which shows whether it had been spotted
    // first. The value -999 means no huddle has found a ball yet.
    glm::vec3 ballAtHuddle{-999.0f};
    // Matches by prefix, so "huddle" counts "huddle 25.000000", and "set" would count
    // setFormation, setPlay, setSpeed together.
    int count(const std::string& op) const {
        int n = 0;
        for (const auto& c : calls)
            if (c.rfind(op, 0) == 0) ++n;
        return n;
    }

    void huddle(float z) override {
        calls.push_back("huddle " + std::to_string(z));
        if (auto* b = scene().findAny("FOOTBALL")) ballAtHuddle = b->worldPosition();
        // Besides recording, a huddle clears these flags and the waypoints, so a test that sets
        // them must do so after the huddle.
        hasBall = isControllable = false;
        waypoints.clear();
    }
    void setFormation(float x, float z, std::string stance) override {
        calls.push_back("setFormation " + stance);
        // The player is put on its spot at once, without walking there, so positions can be
        // checked right after the call.
        object().position = {x, 0.0f, z};
        if (auto* a = object().get<platform::Animator>()) a->play(stance);
    }
    void setPlay(std::string play) override { calls.push_back("setPlay " + play); }
    void setSpeed() override { calls.push_back("setSpeed"); }
    void suitUp() override { calls.push_back("suitUp"); }
    void releaseConstraints() override { calls.push_back("releaseConstraints"); }
    void caughtPass() override { calls.push_back("caughtPass"); }
    void spinMove() override { calls.push_back("spinMove"); }
    // Kept apart from calls, so count("addWaypoint") stays 0. Look at the list itself.
    void addWaypoint(const glm::vec3& p) override { waypoints.push_back(p); }
    void chase() override {}
    void onContactBegin(platform::SceneObject&) override {}
    void onContactEnd(platform::SceneObject&) override {}
};

struct MatchFixture : ::testing::Test {
    platform::Engine engine;
    platform::Scene* scene = nullptr;
    gameScript* game = nullptr;
    // A second owner for the clips, so they last as long as the fixture does.
    std::vector<std::shared_ptr<platform::AudioClip>> clips;

    static bool isPlayerName(const std::string& n) {
        for (const unitSlot& s : kAllPlayerSlots)
            if (n == s.className) return true;
        return false;
    }

    // Runs before the scene's start hooks, so a test can set the match state
    // the controller starts from.
    virtual void beforeStart() {}

    void SetUp() override {
        globalScript::restoreStartValues();
        engine.log().echo = false;
        engine.registerScene("matchFixture", [this](platform::Scene& s) { build(s); });
        // Comes after the reset, which would otherwise wipe what it sets, and before the load.
        // scene and game are still null here, so an override can't use obj() or who().
        beforeStart();
        scene = &engine.loadSceneNow("matchFixture");
    }
    void TearDown() override { globalScript::restoreStartValues(); }

    void build(platform::Scene& s) {
        platform::SceneObject& root = s.create("GAME_SCRIPT");
        root.add<platform::AudioSource>();
        game = &root.add<gameScript>();
        // Walks the class's own field list, so an object field added to gameScript gets its object
        // here with no change to the fixture.
        for (const platform::FieldInfo* f : gameScript::staticClass().allFields()) {
            if (f->type != platform::ValueType::Object || !f->set) continue;
            // These two are left unset: no object is made for them.
            if (f->name == "ballCarrier" || f->name == "player") continue;
            const std::string name = f->name == "ball" ? "FOOTBALL" : f->name;
            platform::SceneObject& o = s.create(name);
            if (isPlayerName(name)) {
                // "playerQB" is tagged Blocker and "computerQB" Enemy.
                o.tag = name.rfind("player", 0) == 0 ? "Blocker" : "Enemy";
                o.add<standInPlayer>();
                o.add<platform::Body>();
                o.add<platform::Animator>();
                // The steering parts start disabled, so steered() is false until something enables
                // both.
                o.add<platform::CharacterController>().setEnabled(false);
                o.add<platform::ControllerInput>().setEnabled(false);
                o.add<platform::Footsteps>().setEnabled(false);
            } else {
                // Windows, controls and circles start hidden, as the scene has them.
                o.add<platform::UiRect>();
                // A known starting text, so a test can tell a label that was written from one left
                // alone.
                o.add<platform::Text>().text = "scene";
                if (name != "FOOTBALL") o.setActive(false);
            }
            f->set(game, platform::Value(o.ref()));
        }
        // Valid only after the loop, which has just filled the ball field.
        platform::SceneObject* ball = game->ball.get();
        game->ballAnim = &ball->add<platform::Animator>();
        platform::SceneObject& cam = s.create("MainCamera");
        cam.position = {0.0f, 20.0f, 30.0f};
        cam.euler.x = 60.0f;
        cam.add<platform::Camera>();
        // The path doubles as the clip's name and equals the field it goes into. The samples are
        // silent, so no sound files are needed.
        auto clip = [this](const char* path) {
            auto c = std::make_shared<platform::AudioClip>();
            c->path = path;
            c->samples.assign(100, 0);
            clips.push_back(c);
            return platform::ClipRef(c);
        };
        game->crowdCheer = clip("crowdCheer");
        game->footballKick = clip("footballKick");
        game->qbHut = clip("qbHut");
        game->tackledSound1 = clip("tackledSound1");
        game->soundWhistle = clip("soundWhistle");
        game->soundCatch = clip("soundCatch");
        game->soundBlock = clip("soundBlock");
        game->bigHitSound = clip("bigHitSound");
        game->buttonSound = clip("buttonSound");
    }

    // The name must exist, since the result is dereferenced unchecked. The helpers below that go
    // through it share this rule.
    platform::SceneObject& obj(const std::string& name) { return *scene->findAny(name); }
    // Operations taken by member pointer are called through this reference
    // (GCC's vptr check misreads "game->*op" on a fixture member).
    gameScript& controller() { return *game; }
    standInPlayer& who(const std::string& name) { return *obj(name).get<standInPlayer>(); }
    bool shown(const std::string& name) { return obj(name).activeSelf(); }
    std::string text(const std::string& name) { return obj(name).get<platform::Text>()->text; }
    // Both parts have to be enabled; one alone does not count as steered.
    bool steered(const std::string& name) {
        return obj(name).get<platform::CharacterController>()->enabled() &&
               obj(name).get<platform::ControllerInput>()->enabled();
    }
    std::vector<std::pair<std::string, float>>& played() { return engine.audio().played; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.stepFrame();
    }
    // Takes x, then z, and the height last: place("FOOTBALL", 0, 50, 1) puts the ball at x 0,
    // height 1, z 50.
    void place(const std::string& name, float x, float z, float y = 0.0f) { obj(name).position = {x, y, z}; }
};
