/*
 * Steps one player slot through three skin tones and keeps the button's picture and label colour
 * in step. setSkinTone() changes the shared tone table, copies the value into G::skins when that
 * is set, and saves the preferences. update() reads G::skins alone and shows the sprites that
 * start() loaded.
 */
#include "frontend/buttonSkinTone.h"

#include <cmath>
#include <string>

#include "assets/asset_paths.h"
#include "frontend/playerPrefs.h"
#include "frontend/uniformScript.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;

void buttonSkinTone::describe(platform::ClassBuilder<buttonSkinTone>& c) {
    c.field("slotInArray", &buttonSkinTone::slotInArray);
    const char* names[] = {"skin1", "skin2", "skin3", "skinSprite1", "skinSprite2", "skinSprite3"};
    platform::TextureRef buttonSkinTone::*members[] = {
        &buttonSkinTone::skin1,       &buttonSkinTone::skin2,       &buttonSkinTone::skin3,
        &buttonSkinTone::skinSprite1, &buttonSkinTone::skinSprite2, &buttonSkinTone::skinSprite3};
    for (int i = 0; i < 6; ++i) {
        // The getter captures its own copy of the member pointer, so it outlives this loop. The
        // two arrays are paired by index and must keep the same order.
        auto m = members[i];
        c.readOnly(names[i], platform::ValueType::String,
                   [m](const buttonSkinTone& b) { return frontend::texturePath(b.*m); });
    }
    c.field("label", &buttonSkinTone::label);
    c.op("setSkinTone", &buttonSkinTone::setSkinTone).op("setPlayerPrefs", &buttonSkinTone::setPlayerPrefs);
}
GRIDIRON_DEFINE_COMPONENT(buttonSkinTone, platform::Component)

void buttonSkinTone::start() {
    platform::Resources& res = engine().resources();
    const std::string tone1(assets::kSkinTones[0]), tone2(assets::kSkinTones[1]),
        tone3(assets::kSkinTones[2]);
    skin1 = res.texture(tone1);
    skin2 = res.texture(tone2);
    skin3 = res.texture(tone3);
    skinSprite1 = res.sprite(tone1);
    skinSprite2 = res.sprite(tone2);
    skinSprite3 = res.sprite(tone3);
}

void buttonSkinTone::update() {
    if (!G::skins || slotInArray < 0 || slotInArray > 22) return;
    auto* image = object().get<platform::Image>();
    if (!image) return;
    switch ((*G::skins)[static_cast<std::size_t>(slotInArray)]) {
        case 1:
            image->sprite = skinSprite1;
            break;
        case 2:
            image->sprite = skinSprite2;
            break;
        case 3:
            image->sprite = skinSprite3;
            break;
        default:
            return;  // a tone outside the ring leaves the picture as it is
    }
    // The switch has let only 1, 2 and 3 through, so tone - 1 is a valid index from 0 to 2.
    const int tone = (*G::skins)[static_cast<std::size_t>(slotInArray)];
    if (label)
        if (auto* t = label->get<platform::Text>())
            t->color = labelColourOn(assets::kSkinToneRgb[static_cast<std::size_t>(tone - 1)]);
}

// Undoes the sRGB curve for each channel, then weights the results. The weights add up to 1, so
// black gives 0 and white gives 1.
float relativeLuminance(const std::array<unsigned char, 3>& rgb) {
    auto linear = [](unsigned char c) {
        const float v = float(c) / 255.0f;
        return v <= 0.04045f ? v / 12.92f : dmath::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(rgb[0]) + 0.7152f * linear(rgb[1]) + 0.0722f * linear(rgb[2]);
}

// The two contrasts, (L + 0.05) / 0.05 against black and 1.05 / (L + 0.05)
// against white, are equal at L = 0.179.
glm::vec4 labelColourOn(const std::array<unsigned char, 3>& rgb) {
    // A mid grey of 128 has a luminance of about 0.216, above the limit, and gets the dark label.
    return relativeLuminance(rgb) > 0.179f ? glm::vec4(0.05f, 0.05f, 0.05f, 1.0f) : glm::vec4(1.0f);
}

void buttonSkinTone::setSkinTone() {
    if (slotInArray >= 1 && slotInArray <= 22) {
        const auto s = static_cast<std::size_t>(slotInArray);
        int& tone = G::skinTone[s];
        // Runs 1, 2, 3 and back to 1; a stored value above 3 also restarts at 1.
        tone = tone > 2 ? 1 : tone + 1;
        // Without this copy the press would not show, because update() does not look at
        // G::skinTone.
        if (G::skins) (*G::skins)[s] = tone;
    }
    // Runs for a slot outside 1 to 22 as well; the tones are then saved unchanged.
    setPlayerPrefs();
}

void buttonSkinTone::setPlayerPrefs() { frontend::writeNumbersAndTones(engine().settings()); }
