// The player's options: sound levels, the touch layout, the help panel,
// colour-safe uniforms, text size, reduced motion, haptics and the rules of
// the next match. Each is an integer stored under a key of its own
// ("gridironTextSize"...) beside the game's other keys; a stored value outside
// an option's rule reads as its default, and the check at launch repairs it
// in the store. The rules are the exception: they keep the key and the stored
// name the difficulty screen uses ("gridironRules" = "Pro"), so both screens
// show one choice; a match takes it when it is set up, never while it runs.
//
// Scripts reach them through the gameOptions component (on the options
// screen's MENU and the match's PAUSE object), one field per option name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class Engine;
class Settings;
struct StoredKey;
}  // namespace platform

namespace options {

enum class Option {
    MasterLevel,
    EffectsLevel,
    CrowdLevel,
    LeftHanded,
    LargeButtons,
    HelpPanel,
    ColourSafe,
    TextSize,
    ReducedMotion,
    Haptics,
    Rules,
};

struct OptionRow {
    Option id;
    const char* name;   // the script field
    const char* key;    // the stored key
    const char* label;  // the options screen's row
    const char* what;   // how the repair notice names it
    int least, most;
    int step;  // one press on the screen; with onSteps, values are least + k * step
    bool onSteps;
    int start;
};

const std::vector<OptionRow>& rows();
const OptionRow& row(Option id);
const OptionRow* find(const std::string& name);

// Whether the option takes the value.
bool accepts(const OptionRow& r, int value);
// The default: the row's start, or what the system asked for (in the
// browser, reduced motion follows prefers-reduced-motion).
int defaultOf(Option id);
void setSystemDefault(Option id, int value);

// The stored value, or the default when absent or outside the rule.
int get(const platform::Settings& store, Option id);
bool on(const platform::Settings& store, Option id);
// Stores a value (outside the rule: the default) and applies it at once.
void set(platform::Engine& engine, Option id, int value);
// The next value a press gives: the next step, wrapping past the last.
int next(Option id, int value);
// The row's value as the options screen shows it ("80%", "On", "125%", "Pro").
std::string shown(Option id, int value);
// The line a choice shows beside its row (what the rules change); empty for most.
std::string note(Option id, int value);

// The rules for the store's check: each falls back to its default.
std::vector<platform::StoredKey> storedKeys();

// Pushes the stored options into the engine's services (audio levels, the
// touch layout's mirroring, haptics): at launch, and after every change.
void applyStored(platform::Engine& engine);

// The master level and the sound switch ("gridironSoundOn") move together:
// a master level of 0 is the switch off, and raising it turns the switch on;
// the switch turned on with the level at 0 puts the level back to full.
void soundSwitched(platform::Engine& engine, bool on);

// One option for code that asks every frame: the store is read again only
// when it changed.
class Watched {
public:
    explicit Watched(Option id) : id_(id) {}
    int get(const platform::Settings& store);
    bool on(const platform::Settings& store) { return get(store) != 0; }

private:
    Option id_;
    const void* readFrom_ = nullptr;
    std::uint64_t readAt_ = 0;
    int value_ = 0;
};

// The text-size factor (1, 1.25 or 1.5).
float textScale(const platform::Settings& store);

}  // namespace options

// The options as script fields, one per row's name: they follow the store,
// and a field written (by a script) is stored and applied on the next frame.
#define GAME_OPTION_FIELDS(X) \
    X(masterLevel)            \
    X(effectsLevel)           \
    X(crowdLevel)             \
    X(leftHanded)             \
    X(largeButtons)           \
    X(helpPanel)              \
    X(colourSafe)             \
    X(textSize)               \
    X(reducedMotion)          \
    X(haptics)                \
    X(rules)

class gameOptions : public platform::Component {
    GRIDIRON_COMPONENT(gameOptions)
public:
#define GAME_OPTION_DECLARE(name) int name = 0;
    GAME_OPTION_FIELDS(GAME_OPTION_DECLARE)
#undef GAME_OPTION_DECLARE

    void start() override;
    void update() override;

private:
    void readStore();
    std::vector<int> known_;  // the values last read or stored, by row
    const void* readFrom_ = nullptr;
    std::uint64_t readAt_ = 0;
};
