/*
 * Moves the user's team settings between the platform::Settings store and the static fields of
 * globalScript, and supplies the rules by which stored values are checked. Both directions build
 * the same key names from the indices 1 to 22, so a key renamed in one function has to be renamed
 * in the others. The longer writers group their writes in a Batch.
 */
#include "frontend/playerPrefs.h"

#include <optional>
#include <string>

#include "assets/asset_paths.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/gameOptions.h"
#include "state/globalScript.h"

namespace frontend {

namespace {

using G = globalScript;

void readName(const platform::Settings& store, const char* key, std::optional<std::string>& field) {
    // Read even when absent: the store then knows the field's value as this
    // copy's, and does not write it over another running copy's name.
    std::string stored = store.getString(key, field.value_or(""));
    // For a missing key the string read above is dropped, so a field without a name stays without
    // one instead of turning into an empty string.
    if (store.hasString(key)) field = std::move(stored);
}

void writeName(platform::Settings& store, const char* key, const std::optional<std::string>& field) {
    // An absent name stores nothing rather than an empty one that would
    // replace the next launch's default.
    if (field) store.setString(key, *field);
}

}  // namespace

std::vector<platform::StoredKey> storedKeys() {
    std::vector<platform::StoredKey> keys;
    keys.push_back({.key = "savedPlayoffRound", .what = "playoff round", .least = 1, .most = 4, .start = 1});
    keys.push_back({.key = "savedTeamName",
                    .what = "team name",
                    .text = true,
                    .startText = "Enter Name",
                    .fit = [](const std::string& name) {
                        // The name goes through a real input field with the editor's limits, so
                        // the repair and the typing follow one rule.
                        platform::InputField field;
                        field.characterLimit = kTeamNameChars;
                        field.maxCodePoint = kTeamNameMaxCodePoint;
                        return field.accept("", name);
                    }});
    keys.push_back({.key = "savedTeamNamePlayer",
                    .what = "helmet team",
                    .text = true,
                    .startText = "Chiefs",
                    .accepts = [](const std::string& team) {
                        // The comparison is exact, case included: "chiefs" does not match
                        // "Chiefs".
                        for (const assets::Team& t : assets::kTeams)
                            if (t.name == team) return true;
                        return false;
                    }});
    // Counting starts at 1, so slot 0 of the start arrays is skipped. No least or most is set
    // here, unlike for the tones below.
    for (int i = 1; i <= 22; ++i)
        keys.push_back({.key = "savedNum" + std::to_string(i),
                        .what = "jersey numbers",
                        .start = globalScript::kStartNumbers[std::size_t(i)]});
    for (int i = 1; i <= 22; ++i)
        keys.push_back({.key = "savedSkinTone" + std::to_string(i),
                        .what = "skin tones",
                        .least = 1,
                        .most = 3,
                        .start = globalScript::kStartSkinTones[std::size_t(i)]});
    return keys;
}

void checkStoredSettings(platform::Settings& store) {
    store.refresh();  // what another running copy has stored since
    std::vector<platform::StoredKey> keys = storedKeys();
    // The options' rules join the same list, so one check covers both sets of keys.
    for (platform::StoredKey& k : options::storedKeys()) keys.push_back(std::move(k));
    store.check(std::move(keys));
}

void readPlayerPrefs(const platform::Settings& store) {
    // A stored round outside 1 to 4 (a damaged or foreign store) would leave
    // the bracket with no game to play: it starts the run over instead.
    const int round = store.getInt("savedPlayoffRound", G::playoffRound);
    // Round 4 is kept, while 0 or 5 becomes 1. The default passes the same test, so a field that
    // was itself out of range is reset as well.
    G::playoffRound = round >= 1 && round <= 4 ? round : 1;
    readName(store, "savedTeamName", G::teamName);
    readName(store, "savedTeamNamePlayer", G::teamNamePlayer);
    readNumbersAndTones(store);
}

void readNumbersAndTones(const platform::Settings& store) {
    for (int i = 1; i <= 22; ++i) {
        G::numPlayer[i] = store.getInt("savedNum" + std::to_string(i), G::numPlayer[i]);
        // The second copy is filled only when it exists; the static array is written in either
        // case, and the tones below work the same way.
        if (G::numbers) (*G::numbers)[i] = G::numPlayer[i];
    }
    for (int i = 1; i <= 22; ++i) {
        G::skinTone[i] = store.getInt("savedSkinTone" + std::to_string(i), G::skinTone[i]);
        if (G::skins) (*G::skins)[i] = G::skinTone[i];
    }
}

void writeNumbersAndTones(platform::Settings& store) {
    // Lives to the end of the function, so it covers both loops.
    platform::Settings::Batch oneWrite(store);
    for (int i = 1; i <= 22; ++i) store.setInt("savedNum" + std::to_string(i), G::numPlayer[i]);
    for (int i = 1; i <= 22; ++i) store.setInt("savedSkinTone" + std::to_string(i), G::skinTone[i]);
}

void writePlayerPrefs(platform::Settings& store) {
    // writeNumbersAndTones opens a second batch inside this one; this outer batch is what joins
    // the names to the numbers and tones.
    platform::Settings::Batch oneWrite(store);
    writeName(store, "savedTeamName", G::teamName);
    writeName(store, "savedTeamNamePlayer", G::teamNamePlayer);
    writeNumbersAndTones(store);
}

void writePlayoffRound(platform::Settings& store) { store.setInt("savedPlayoffRound", G::playoffRound); }

}  // namespace frontend
