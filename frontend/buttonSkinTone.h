// The skin-tone control of one player slot in the team editor's skin window:
// a press moves the slot's tone round the ring 1, 2, 3 and stores the numbers
// and tones; its picture follows the slot's tone every frame.
#pragma once

#include <array>
#include <glm/vec4.hpp>

#include "platform/component.h"
#include "platform/resources.h"

class buttonSkinTone : public platform::Component {
    GRIDIRON_COMPONENT(buttonSkinTone)
public:
    int slotInArray = 2;  // the player slot, 1 to 22
    platform::TextureRef skin1, skin2, skin3;
    platform::SpriteRef skinSprite1, skinSprite2, skinSprite3;
    // The text drawn on the swatch; its colour follows the tone shown.
    platform::ObjectRef label;

    void start() override;
    void update() override;
    void setSkinTone();
    void setPlayerPrefs();  // the 44 number and tone writes
};

// Relative luminance (0 black .. 1 white) of an 8-bit sRGB colour.
float relativeLuminance(const std::array<unsigned char, 3>& rgb);
// Black or white, whichever stands out more on the colour.
glm::vec4 labelColourOn(const std::array<unsigned char, 3>& rgb);
