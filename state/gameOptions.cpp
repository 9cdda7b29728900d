/*
 * Keeps the player's options in the settings store and passes them on to the audio, input and
 * haptics. A table of rows gives the range, step and starting value by which values are checked on
 * reading and writing; a value that fails the check gives way to the option's default. Except for
 * the rules, a change made through set is stored first and then applied from the store. The
 * gameOptions component mirrors the options in script fields: a changed field is written to the
 * store, and a changed store is read back into the fields.
 */
#include "state/gameOptions.h"

#include <algorithm>
#include <array>

#include "assets/asset_paths.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "state/rules.h"
#include "state/soundMix.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// The player's system asks for less motion (the browser's media query).
// clang-format off
EM_JS(int, gridiron_prefers_reduced_motion, (), {
    return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});
// clang-format on
#endif

namespace options {

namespace {

using O = Option;

constexpr const char* kSoundKey = "gridironSoundOn";

// clang-format off
const std::vector<OptionRow> kRows = {
    // id                name             key                      label                    what                     least most step steps start
    {O::MasterLevel,   "masterLevel",   "gridironMasterLevel",   "Master volume",         "master volume",         0,   100, 10, false, 100},
    {O::EffectsLevel,  "effectsLevel",  "gridironEffectsLevel",  "Effects volume",        "effects volume",        0,   100, 10, false, 100},
    {O::CrowdLevel,    "crowdLevel",    "gridironCrowdLevel",    "Crowd volume",          "crowd volume",          0,   100, 10, false, 100},
    {O::LeftHanded,    "leftHanded",    "gridironLeftHanded",    "Left-handed controls",  "left-handed controls",  0,   1,   1,  true,  0},
    {O::LargeButtons,  "largeButtons",  "gridironLargeButtons",  "Larger buttons",        "larger buttons",        0,   1,   1,  true,  0},
    {O::HelpPanel,     "helpPanel",     "gridironHelpPanel",     "Help panel",            "help panel",            0,   1,   1,  true,  1},
    {O::ColourSafe,    "colourSafe",    "gridironColourSafe",    "Colour-safe uniforms",  "colour-safe uniforms",  0,   1,   1,  true,  0},
    {O::TextSize,      "textSize",      "gridironTextSize",      "Text size",             "text size",             100, 150, 25, true,  100},
    {O::ReducedMotion, "reducedMotion", "gridironReducedMotion", "Reduced motion",        "reduced motion",        0,   1,   1,  true,  0},
    {O::Haptics,       "haptics",       "gridironHaptics",       "Vibration",             "vibration",             0,   1,   1,  true,  1},
    {O::Rules,         "rules",         rules::kSettingsKey,     "Rules",                 "rules",                 0,   int(rules::kRuleSets.size()) - 1, 1, true, rules::Classic},
};
// clang-format on

std::array<int, 16> systemDefaults_{};
// Needed beside the value because 0 is itself a valid system default, as when the system doesn't
// ask for reduced motion.
std::array<bool, 16> hasSystemDefault_{};

std::size_t indexOf(Option id) { return static_cast<std::size_t>(id); }

}  // namespace

const std::vector<OptionRow>& rows() { return kRows; }

// Looks up by position, so kRows must list its rows in the order of Option's values; a row out of
// place would give one option another's key and range.
const OptionRow& row(Option id) { return kRows[indexOf(id)]; }

// Matches the row's name, not its key or label, and gives null for an unknown one.
const OptionRow* find(const std::string& name) {
    for (const OptionRow& r : kRows)
        if (name == r.name) return &r;
    return nullptr;
}

bool accepts(const OptionRow& r, int value) {
    if (value < r.least || value > r.most) return false;
    // Steps count from the least value: a text size of 125 passes (25 % 25 is 0), 110 does not. A
    // volume of 37 passes although its step is 10, since its row isn't held to steps.
    return !r.onSteps || (value - r.least) % r.step == 0;
}

int defaultOf(Option id) {
#ifdef __EMSCRIPTEN__
    // Asked once, before the first default is read.
    static const bool asked = [] {
        // This must not call defaultOf, directly or through get: that would enter this static's
        // initialisation again while it is still running.
        setSystemDefault(O::ReducedMotion, gridiron_prefers_reduced_motion());
        return true;
    }();
    (void)asked;
#endif
    const std::size_t i = indexOf(id);
    return hasSystemDefault_[i] ? systemDefaults_[i] : row(id).start;
}

void setSystemDefault(Option id, int value) {
    // A refused value leaves any earlier system default in place.
    if (!accepts(row(id), value)) return;
    systemDefaults_[indexOf(id)] = value;
    hasSystemDefault_[indexOf(id)] = true;
}

int get(const platform::Settings& store, Option id) {
    // Stored by name; a damaged name reads as Classic.
    if (id == O::Rules) return rules::readStored(store);
    const OptionRow& r = row(id);
    const int fallback = defaultOf(id);
    // The sound switch off reads as a master level of 0.
    if (id == O::MasterLevel && store.getInt(kSoundKey, 1) == 0) return 0;
    const int v = store.getInt(r.key, fallback);
    // Covers a stored value out of range or off its steps: a text size stored as 110 reads as the
    // default.
    return accepts(r, v) ? v : fallback;
}

bool on(const platform::Settings& store, Option id) { return get(store, id) != 0; }

void set(platform::Engine& engine, Option id, int value) {
    platform::Settings& store = engine.settings();
    if (!accepts(row(id), value)) value = defaultOf(id);
    if (id == O::Rules) {
        // Only the stored choice: the match being played keeps its rules.
        rules::store(store, rules::row(value).id);
        return;
    }
    {
        // The level and the sound switch change together, since get reads the level as 0 while the
        // switch is off. The block closes the batch before applyStored reads the store.
        platform::Settings::Batch oneWrite(store);
        store.setInt(row(id).key, value);
        if (id == O::MasterLevel) store.setInt(kSoundKey, value > 0 ? 1 : 0);
    }
    if (id == O::MasterLevel) engine.audio().setMuted(value == 0);
    applyStored(engine);
}

int next(Option id, int value) {
    const OptionRow& r = row(id);
    if (value >= r.most) return r.least;
    // Goes up to the next multiple of the step, so a level of 37 becomes 40 and 95 becomes 100;
    // from 100 the line above wraps to 0.
    if (!r.onSteps) return std::min(r.most, (value / r.step + 1) * r.step);
    return std::min(r.most, value + r.step);
}

std::string shown(Option id, int value) {
    if (id == O::Rules) return rules::row(value).name;
    const OptionRow& r = row(id);
    if (r.most == 1) return value ? "On" : "Off";
    return std::to_string(value) + "%";
}

std::string note(Option id, int value) { return id == O::Rules ? rules::row(value).summary : ""; }

std::vector<platform::StoredKey> storedKeys() {
    std::vector<platform::StoredKey> keys;
    for (const OptionRow& r : kRows) {
        // The rules' stored name is read leniently where it is read (a damaged one is Classic).
        if (r.id == O::Rules) continue;
        platform::StoredKey k{.key = r.key, .what = r.what, .least = r.least, .most = r.most};
        k.start = defaultOf(r.id);
        // Capturing the row by reference is sound after the return, because it refers to an
        // element of kRows, which lasts as long as the program.
        if (r.onSteps) k.acceptsInt = [&r](int v) { return accepts(r, v); };
        keys.push_back(std::move(k));
    }
    return keys;
}

void applyStored(platform::Engine& engine) {
    const platform::Settings& store = engine.settings();
    auto level = [&](Option id) { return float(get(store, id)) / 100.0f; };
    soundMix::apply(engine.audio());
    engine.audio().setLevels({level(O::MasterLevel), level(O::EffectsLevel), level(O::CrowdLevel)});
    engine.input().mirrored = on(store, O::LeftHanded);
    platform::haptics::setEnabled(on(store, O::Haptics));
}

void soundSwitched(platform::Engine& engine, bool on) {
    // Reads the stored level directly, as get would give 0 with the switch off. With no level
    // stored, the fallback of 1 counts as audible and nothing changes. The switch must already be
    // stored as on, or applyStored still reads a level of 0.
    if (!on || engine.settings().getInt(row(O::MasterLevel).key, 1) > 0) return;
    engine.settings().setInt(row(O::MasterLevel).key, row(O::MasterLevel).start);
    applyStored(engine);
}

int Watched::get(const platform::Settings& store) {
    // Compares the store as well as its revision, since two stores can stand at the same revision.
    if (readFrom_ != &store || readAt_ != store.revision()) {
        value_ = options::get(store, id_);
        readFrom_ = &store;
        readAt_ = store.revision();
    }
    return value_;
}

float textScale(const platform::Settings& store) { return float(get(store, O::TextSize)) / 100.0f; }

}  // namespace options

// --- Script fields -----------------------------------------------------------------

namespace {

// The field of each row, in the rows' order.
#define GAME_OPTION_MEMBER(name) &gameOptions::name,
// Paired with the rows by index in readStore and update, so a new option needs its field at the
// same position as its row.
constexpr int gameOptions::*kFields[] = {GAME_OPTION_FIELDS(GAME_OPTION_MEMBER)};
#undef GAME_OPTION_MEMBER

}  // namespace

void gameOptions::describe(platform::ClassBuilder<gameOptions>& c) {
#define GAME_OPTION_REGISTER(name) c.field(#name, &gameOptions::name);
    GAME_OPTION_FIELDS(GAME_OPTION_REGISTER)
#undef GAME_OPTION_REGISTER
}
GRIDIRON_DEFINE_COMPONENT(gameOptions, platform::Component)

void gameOptions::start() {
    options::applyStored(engine());
    readStore();
}

void gameOptions::readStore() {
    const platform::Settings& store = engine().settings();
    known_.assign(options::rows().size(), 0);
    for (std::size_t i = 0; i < options::rows().size(); ++i) {
        known_[i] = options::get(store, options::rows()[i].id);
        // Field and known value are set alike, so the next update sees a difference only if
        // something has since written the field.
        this->*kFields[i] = known_[i];
    }
    readFrom_ = &store;
    readAt_ = store.revision();
}

// Fields go first: if a field and the store both changed since the last reading, the field's value
// wins for that option.
void gameOptions::update() {
    for (std::size_t i = 0; i < known_.size(); ++i) {
        if (this->*kFields[i] == known_[i]) continue;
        options::set(engine(), options::rows()[i].id, this->*kFields[i]);
        // Forces a reading even if the revision stayed the same, so a refused value is replaced in
        // the field too: 110 written to the text size comes back as the default.
        readFrom_ = nullptr;
    }
    const platform::Settings& store = engine().settings();
    if (readFrom_ != &store || readAt_ != store.revision()) readStore();
}
