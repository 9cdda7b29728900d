// A small field for the players' tests: an empty scene, a stand-in match
// controller on "GAME_SCRIPT" that counts the operations players call, a
// "FOOTBALL" object, and players built like the Stadium's (body, animator,
// health record, steering parts, the four model children).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/animator.h"
#include "platform/controller.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/vecmath.h"
#include "players/Player.h"
#include "players/healthComponent.h"
#include "players/positions/registry.h"
#include "state/globalScript.h"

namespace playersTest {

// Answers what a player tells the match controller, and counts it.
class ControllerProbe : public platform::Component, public matchEvents {
    GRIDIRON_COMPONENT(ControllerProbe)
public:
    std::map<std::string, int> calls;
    void passedToBotX() override { ++calls["passedToBotX"]; }
    void playSoundBlock() override { ++calls["playSoundBlock"]; }
    void hardHitOnCarrier() override { ++calls["hardHitOnCarrier"]; }
};

class Field : public ::testing::Test {
protected:
    void SetUp() override {
        globalScript::restoreStartValues();
        engine.registerScene("PlayersField", [](platform::Scene& s) {
            s.create("GAME_SCRIPT").add<ControllerProbe>();
            s.create("FOOTBALL").position = {0.0f, 1.0f, 50.0f};
        });
        scene = &engine.loadSceneNow("PlayersField");
        probe = scene->find("GAME_SCRIPT")->get<ControllerProbe>();
    }
    void TearDown() override { globalScript::restoreStartValues(); }

    // A player of the named position class at (x, 0, z), dressed and bound.
    Player& add(const std::string& className, glm::vec3 at = {0.0f, 0.0f, 50.0f}) {
        platform::SceneObject& o = scene->create(className);
        Player& p = players::addPositionComponent(o, className);
        bool user = className.rfind("player", 0) == 0;
        p.team = user ? 1 : 2;
        o.tag = user ? "Blocker" : "Enemy";
        o.add<platform::Body>();
        p.anim = &o.add<platform::Animator>();
        o.add<healthComponent>();
        o.add<platform::CharacterController>().setEnabled(false);
        o.add<platform::ControllerInput>().setEnabled(false);
        o.add<platform::Footsteps>().setEnabled(false);
        for (const char* part : {"helmet", "Jersey", "Legs", "Pants"})
            scene->create(part, &o).add<platform::Renderer>();
        p.speedOriginal = p.speed;
        p.suitUp();
        o.position = at;
        return p;
    }
    // A bare tagged object (a blocker, a carrier) without a Player.
    platform::SceneObject& dummy(const std::string& name, const std::string& tag, glm::vec3 at) {
        platform::SceneObject& o = scene->create(name);
        o.tag = tag;
        o.position = at;
        o.add<healthComponent>();
        return o;
    }
    static int healthOf(const platform::SceneObject& o) { return o.get<healthComponent>()->health; }
    static bool anim(const Player& p, const char* name) { return p.anim->getBool(name); }

    platform::Engine engine;
    platform::Scene* scene = nullptr;
    ControllerProbe* probe = nullptr;
};

}  // namespace playersTest
