// A fresh engine with the generated assets and the "Stadium" scene built for
// the user's team, its start hooks run: for tests of what the scene declares.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

struct StadiumScene : ::testing::Test {
    std::optional<platform::Engine> engine;
    platform::Scene* scene = nullptr;

    // The match for the user's team `team` (and, if given, his own team name).
    void load(const std::string& team = "Chiefs", const std::optional<std::string>& teamName = std::nullopt) {
        globalScript::restoreStartValues();
        globalScript::teamNamePlayer = team;
        if (teamName) globalScript::teamName = *teamName;
        platform::EngineDesc d;
        d.assetRoot = GRIDIRON_ASSET_DIR;
        engine.emplace(std::move(d));
        engine->log().echo = false;
        scenes::registerAll(*engine);
        scene = &engine->loadSceneNow("Stadium");
        engine->stepFrame();
    }
    platform::SceneObject& object(const std::string& name) {
        platform::SceneObject* o = scene->findAny(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    void TearDown() override { globalScript::restoreStartValues(); }
};
