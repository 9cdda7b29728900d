#include "scenes/figures.h"

#include <array>

#include "assets/asset_paths.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace scenes {

namespace {

using M = platform::FigureMotion;

// Stances as rows: crouch depth and lean; linemen and backs crouch lowest,
// receivers stand tallest.
platform::FigureCue stance(const char* name, float hip, float lean, float thigh, float knee, float arm,
                           float elbow) {
    return {name, M::Stance, hip, lean, thigh, knee, arm, elbow};
}

// Skin colours that go with the three generated tone textures.
constexpr std::array<glm::vec4, 3> kSkinColors{{
    {1.00f, 0.86f, 0.74f, 1.0f},
    {0.80f, 0.60f, 0.45f, 1.0f},
    {0.52f, 0.36f, 0.26f, 1.0f},
}};

}  // namespace

std::shared_ptr<const platform::FigureRig> playerRig() {
    static const auto rig = [] {
        auto r = std::make_shared<platform::FigureRig>();
        r->cues = {
            // name            hip    lean  thigh knee  arm   elbow
            stance("preSnapRB", 0.78f, 38.0f, 42.0f, 70.0f, 30.0f, 30.0f),
            stance("preSnapQB", 0.86f, 22.0f, 28.0f, 50.0f, 40.0f, 60.0f),
            stance("preSnapWR", 0.92f, 20.0f, 18.0f, 32.0f, 15.0f, 35.0f),
            stance("preSnapDB", 0.84f, 28.0f, 30.0f, 55.0f, 20.0f, 45.0f),
            {"running", M::Run},
            {"shuffling", M::Run},
            {"sprinting", M::Sprint},
            {"droppingBack", M::Backpedal},
            {"receiving", M::Reach},
            {"blocking", M::Block},
            {"blocked", M::Block},
            {"kicking", M::Kick},
            {"passing", M::Throw},
            {"celebrating", M::Celebrate},
            {"diving", M::Dive},
            {"tackling", M::Dive},
            {"down", M::Fallen},
            {"isDead", M::Fallen},
            {"GetUpFromBelly", M::Fallen},
        };
        r->speedParameter = "speedNum";
        return r;
    }();
    return rig;
}

std::shared_ptr<const platform::FigureRig> celebrationRig() {
    static const auto rig = [] {
        auto r = std::make_shared<platform::FigureRig>(*playerRig());
        r->otherStates = M::Celebrate;
        return r;
    }();
    return rig;
}

platform::Figure& addFigure(platform::SceneObject& model, std::shared_ptr<const platform::FigureRig> rig,
                            int tone) {
    auto& f = model.add<platform::Figure>();
    f.helmet = model.findChild("helmet");
    f.jersey = model.findChild("Jersey");
    f.pants = model.findChild("Pants");
    f.legs = model.findChild("Legs");
    // A model may carry its skin as a part of its own.
    f.skinPart = model.findChild("Arms");
    f.rig = std::move(rig);
    const std::size_t t = std::size_t(tone) % kSkinColors.size();
    // The generated tone where there is one, else its plain colour.
    if (auto tex = model.scene().engine().resources().texture(std::string(assets::kSkinTones[t]))) {
        f.skin.color = glm::vec4(1.0f);
        f.skin.setTexture("_MainTex", tex);
    } else {
        f.skin.color = kSkinColors[t];
    }
    return f;
}

}  // namespace scenes
