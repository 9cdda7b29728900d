// The master sound switch of the match: one control that turns every sound
// of the game off or on, kept in the stored settings under "gridironSoundOn"
// (1 on, 0 off; on when never set). It is separate from
// globalScript.soundFX, which the game resets at every game over.
#pragma once

#include <cstdint>

#include "platform/component.h"

namespace platform {
class Engine;
}

class soundSwitch : public platform::Component {
    GRIDIRON_COMPONENT(soundSwitch)
public:
    static constexpr const char* kSettingsKey = "gridironSoundOn";

    // Applies the stored switch and labels the control on this object.
    void start() override;
    // Flips the switch, stores it and applies it at once.
    void toggleSound();
    bool soundOn() const;
    void update() override;  // the label follows a flip made elsewhere (the pause panel)

    // The stored switch, for every screen that shows or flips it.
    static bool storedOn(platform::Engine& engine);
    // Stores the switch and applies it at once.
    static void store(platform::Engine& engine, bool on);
    // Applies the stored switch: at launch, before the first menu sound.
    static void applyStored(platform::Engine& engine);

private:
    void apply(bool on);
    // The stored switch as last read, and the store and revision it was read
    // from: the label reads the store again only when that changed.
    const void* readFrom_ = nullptr;
    std::uint64_t readAt_ = 0;
    bool readOn_ = true;
};
