// Jersey numbers and skin tones on the player models, and the menu preview
// model that wears the uniform of its team.
//
// uniformScript sits on every model of the user's team (the 22 match players
// and the team editor's 22 previews) and takes its number and tone from the
// player slot it serves; uniformScriptComputer sits on every computer player
// and carries its own. Both draw the number on three decals from three digit
// sets and put one of three skin textures on arms, face and hands.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/reflect.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/value.h"

namespace frontend {

// Which texture a decal shows for a number: the digit sets of the table below.
enum class DigitSet { Keep, Single, Tens, Ones };

struct DecalLook {
    bool shown = false;
    DigitSet set = DigitSet::Keep;  // Keep: the decal keeps the texture it has
    int digit = 0;
};

// The three decals for jersey number n:
//   n       decal 1            decal 2          decal 3
//   0       shown, ones 0      hidden           hidden
//   1..9    shown, single n    hidden           hidden
//   10..99  hidden             shown, tens n/10 shown, ones n%10
//   >= 100  hidden             shown, kept      shown, kept
//   < 0     shown, kept        hidden           hidden
std::array<DecalLook, 3> planJerseyNumber(int n);

// What the user's and the computer's models share: the digit textures, the
// decal and skin renderers and the three skin textures.
struct UniformLook {
    std::array<platform::TextureRef, 10> single;  // num1 .. num9 (index 0 unused)
    std::array<platform::TextureRef, 10> tens;    // num1_2 .. num9_2 (index 0 unused)
    std::array<platform::TextureRef, 10> ones;    // num0_3 .. num9_3
    platform::Renderer* rend1 = nullptr;
    platform::Renderer* rend2 = nullptr;
    platform::Renderer* rend3 = nullptr;
    platform::Renderer* rendArms = nullptr;
    platform::Renderer* rendFace = nullptr;
    platform::Renderer* rendHands = nullptr;
    platform::ObjectRef rend1Object, rend2Object, rend3Object;
    std::array<platform::TextureRef, 4> skin;  // skin1 .. skin3 (index 0 unused)

    // Draws number n on the decals; touches nothing else.
    void drawNumber(int n);
    // Tone 1, 2 or 3 onto arms, face and hands; any other tone changes nothing.
    void applyTone(int k);
};

platform::Value texturePath(const platform::TextureRef& t);
platform::Value objectOfRenderer(const platform::Renderer* r);
inline platform::Value objectOrAbsent(const platform::ObjectRef& o) {
    return o ? platform::Value(o) : platform::Value();
}

// Scripts see the shared fields under their names: num1 .. num9_3 and
// skin1 .. skin3 as resource paths, the renderers as their objects.
template <class T>
void describeUniformLook(platform::ClassBuilder<T>& c) {
    using platform::ValueType;
    for (int d = 1; d <= 9; ++d)
        c.readOnly("num" + std::to_string(d), ValueType::String,
                   [d](const T& t) { return texturePath(t.single[d]); });
    for (int d = 1; d <= 9; ++d)
        c.readOnly("num" + std::to_string(d) + "_2", ValueType::String,
                   [d](const T& t) { return texturePath(t.tens[d]); });
    for (int d = 0; d <= 9; ++d)
        c.readOnly("num" + std::to_string(d) + "_3", ValueType::String,
                   [d](const T& t) { return texturePath(t.ones[d]); });
    c.readOnly("rend1", ValueType::Object, [](const T& t) { return objectOfRenderer(t.rend1); })
        .readOnly("rend2", ValueType::Object, [](const T& t) { return objectOfRenderer(t.rend2); })
        .readOnly("rend3", ValueType::Object, [](const T& t) { return objectOfRenderer(t.rend3); })
        .readOnly("rendArms", ValueType::Object, [](const T& t) { return objectOfRenderer(t.rendArms); })
        .readOnly("rendFace", ValueType::Object, [](const T& t) { return objectOfRenderer(t.rendFace); })
        .readOnly("rendHands", ValueType::Object, [](const T& t) { return objectOfRenderer(t.rendHands); })
        .readOnly("rend1Object", ValueType::Object, [](const T& t) { return objectOrAbsent(t.rend1Object); })
        .readOnly("rend2Object", ValueType::Object, [](const T& t) { return objectOrAbsent(t.rend2Object); })
        .readOnly("rend3Object", ValueType::Object, [](const T& t) { return objectOrAbsent(t.rend3Object); });
    for (int k = 1; k <= 3; ++k)
        c.readOnly("skin" + std::to_string(k), ValueType::String,
                   [k](const T& t) { return texturePath(t.skin[k]); });
}

}  // namespace frontend

class uniformScript : public platform::Component, public frontend::UniformLook {
    GRIDIRON_COMPONENT(uniformScript)
public:
    int slotInArray = 1;  // the player slot, 1 to 22

    void start() override;
    void update() override;  // skin re-applied every frame in the team editor
    void getPlayerPrefs();   // the 44 reads: numbers and tones of every slot
    void checkJerseyNumber();
    void checkSkinTone();

private:
    int jersyNumber = 1;         // the number last drawn
    bool inTeamEditor_ = false;  // found on the first tick
};

class uniformScriptComputer : public platform::Component, public frontend::UniformLook {
    GRIDIRON_COMPONENT(uniformScriptComputer)
public:
    int jersyNumber = 1;
    int skinToneNum = 1;

    void start() override;
    void checkJerseyNumber();
    void checkSkinTone();
};

// A preview model of the menus: wears the uniform of its team (1: the user's
// helmet team, 2: the computer's) and follows a new choice in the next frame.
class menuPlayer : public platform::Component {
    GRIDIRON_COMPONENT(menuPlayer)
public:
    int team = 1;
    platform::ObjectRef helmet, jersey, legs, pants;
    platform::Renderer* helmetRenderer = nullptr;
    platform::Renderer* jerseyRenderer = nullptr;
    platform::Renderer* legsRenderer = nullptr;
    platform::Renderer* pantsRenderer = nullptr;
    platform::TextureRef helmetTexture, jerseyTexture, legsTexture, pantsTexture;
    platform::TextureRef MainTexture_helmet, MainTexture_jersey, MainTexture_legs, MainTexture_pants;
    platform::AudioSource* m_MyAudioSource = nullptr;
    platform::ClipRef buttonSound;

    // Dresses again only when the team, its name or a dressed part changed:
    // the preview looks as if dressed every frame.
    void update() override;
    void suitUp();

private:
    bool stillDressed() const;
    std::optional<std::string> suitedFor_;  // the team suited_ was looked up for
    std::array<platform::TextureRef, 4> suited_;
    int dressedTeam_ = 0;  // the team of the last dressing; 0: not dressed
    std::array<platform::SceneObject*, 4> dressedChildren_{};
    std::array<platform::Renderer*, 4> dressedRenderers_{};
};
