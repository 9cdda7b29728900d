// The front-end suites' common ground: a launch (the match state at its start
// values and a new engine with every scene registered) and the ways the suites
// reach into the loaded scene. Each suite derives from it and adds its own view.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

struct FrontEnd : ::testing::Test {
    std::unique_ptr<platform::Engine> engine;

    // An engine on the generated assets; a suite adds its own services to it.
    static platform::EngineDesc withAssets() {
        platform::EngineDesc d;
        d.assetRoot = GRIDIRON_ASSET_DIR;
        return d;
    }
    // A new process, as far as the game can tell: the old engine gone, fresh
    // match state, a new engine from `d` with every scene registered.
    void launch(platform::EngineDesc d = withAssets()) {
        engine.reset();
        globalScript::restoreStartValues();
        engine = std::make_unique<platform::Engine>(std::move(d));
        engine->log().echo = false;
        scenes::registerAll(*engine);
    }
    void TearDown() override {
        engine.reset();
        globalScript::restoreStartValues();
    }

    platform::Scene& scene() { return *engine->scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->stepFrame();
    }
    platform::SceneObject& object(const std::string& name) {
        platform::SceneObject* o = scene().findAny(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    // Missing counts as hidden.
    bool shown(const std::string& name) {
        platform::SceneObject* o = scene().findAny(name);
        return o && o->activeInHierarchy();
    }
    // The first component of the class in the scene.
    platform::Component* component(const std::string& cls) {
        for (platform::SceneObject* o : scene().objects())
            if (platform::Component* c = o->getByClass(cls)) return c;
        return nullptr;
    }
    // A parameterless operation, as a button calls it.
    void call(const std::string& cls, const std::string& op) {
        platform::Component* c = component(cls);
        ASSERT_NE(c, nullptr) << "no " << cls;
        const platform::OpInfo* info = c->classInfo().findOp(op);
        ASSERT_NE(info, nullptr) << cls << "." << op;
        platform::invoke(*info, c, {});
    }
    void call(const std::string& dotted) {
        const auto dot = dotted.find('.');
        call(dotted.substr(0, dot), dotted.substr(dot + 1));
    }
};
