// The skin-tone control of one player slot in the team editor's skin window:
// a press moves the slot's tone round the ring 1, 2, 3 and stores the numbers
// and tones; its picture follows the slot's tone every frame.
#pragma once

#include "platform/component.h"
#include "platform/resources.h"

class buttonSkinTone : public platform::Component {
    GRIDIRON_COMPONENT(buttonSkinTone)
public:
    int slotInArray = 2;  // the player slot, 1 to 22
    platform::TextureRef skin1, skin2, skin3;
    platform::SpriteRef skinSprite1, skinSprite2, skinSprite3;

    void start() override;
    void update() override;
    void setSkinTone();
    void setPlayerPrefs();  // the 44 number and tone writes
};
