/*
 * Switches the game's sound from a button, with the stored setting as the one source that the
 * audio mute and the button label follow.
 */
#include "match/soundSwitch.h"

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/gameOptions.h"

void soundSwitch::describe(platform::ClassBuilder<soundSwitch>& c) {
    c.op("toggleSound", &soundSwitch::toggleSound);
    c.readOnly("soundOn", platform::ValueType::Bool,
               [](const soundSwitch& s) { return platform::Value(s.soundOn()); });
}
GRIDIRON_DEFINE_COMPONENT(soundSwitch, platform::Component)

bool soundSwitch::storedOn(platform::Engine& engine) {
    // A missing entry counts as on, and so does any value other than zero.
    return engine.settings().getInt(kSettingsKey, 1) != 0;
}

void soundSwitch::store(platform::Engine& engine, bool on) {
    engine.settings().setInt(kSettingsKey, on ? 1 : 0);
    engine.audio().setMuted(!on);
    options::soundSwitched(engine, on);
}

void soundSwitch::applyStored(platform::Engine& engine) { engine.audio().setMuted(!storedOn(engine)); }

bool soundSwitch::soundOn() const { return storedOn(engine()); }

void soundSwitch::start() { apply(soundOn()); }

void soundSwitch::update() {
    const platform::Settings& store = engine().settings();
    // The setting is read again only when the store or its revision has changed, which picks up
    // switches made elsewhere. The address is compared too, since another store could stand at the
    // same revision.
    if (readFrom_ != &store || readAt_ != store.revision()) {
        readOn_ = soundOn();
        readFrom_ = &store;
        readAt_ = store.revision();
    }
    if (auto* b = object().get<platform::Button>()) {
        const char* label = readOn_ ? "SOUND ON" : "SOUND OFF";
        if (b->label != label) b->label = label;
    }
}

void soundSwitch::toggleSound() {
    // Reads the setting itself, not readOn_, which may lag until the next update.
    const bool on = !soundOn();
    store(engine(), on);
    apply(on);
}

void soundSwitch::apply(bool on) {
    // Needed for start, which calls apply without going through store.
    engine().audio().setMuted(!on);
    if (auto* b = object().get<platform::Button>()) b->label = on ? "SOUND ON" : "SOUND OFF";
}
