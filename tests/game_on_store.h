// A fixture for tests of the stored settings through the game: a fresh
// folder per test, and launches that are new processes as far as the game
// can tell (fresh match state, a new engine on the same settings file).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

class GameOnStore : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir = std::filesystem::path(::testing::TempDir()) /
              ("gridiron-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "settings.json").string();
    }
    void TearDown() override {
        engine.reset();
        globalScript::restoreStartValues();
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }
    // A launch on `store` ("" : in memory) into `scene`, one frame run.
    void launch(const std::string& scene, const std::string& store) {
        engine.reset();
        globalScript::restoreStartValues();
        platform::EngineDesc d;
        d.assetRoot = GRIDIRON_ASSET_DIR;
        d.settingsPath = store;
        engine = std::make_unique<platform::Engine>(std::move(d));
        engine->log().echo = false;
        scenes::registerAll(*engine);
        engine->loadSceneNow(scene);
        engine->stepFrame();
    }
    platform::SceneObject& object(const std::string& name) {
        platform::SceneObject* o = engine->scene()->findAny(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    static std::string readFile(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void writeFile(const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }

    std::filesystem::path dir;
    std::string path;  // dir/settings.json
    std::unique_ptr<platform::Engine> engine;
};
