/*
 * Turns the team held in the globalScript fields into a settings document and brings such a
 * document back in two steps. planImport parses, filters, repairs and compares, and puts its
 * findings only in the TeamImport it returns; applyImport then copies that plan into the fields
 * and the shared arrays. The summary compares against the fields as they were when the plan was
 * made, so a change to them between the two steps makes it stale.
 */
#include "frontend/teamTransfer.h"

#include "frontend/playerPrefs.h"
#include "state/globalScript.h"

namespace frontend {

namespace {

using G = globalScript;

// Slot 7 gives "savedNum7". Export, plan and apply all build their keys here and in toneKey, so
// the three agree.
std::string numKey(int slot) { return "savedNum" + std::to_string(slot); }
std::string toneKey(int slot) { return "savedSkinTone" + std::to_string(slot); }

// The stored keys but the playoff round: a team, not a run.
std::vector<platform::StoredKey> teamKeys() {
    std::vector<platform::StoredKey> keys = storedKeys();
    std::erase_if(keys, [](const platform::StoredKey& k) { return k.key == "savedPlayoffRound"; });
    return keys;
}

std::string count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string teamDocument(const std::optional<std::string>& name) {
    platform::Settings::Values v;
    // An absent name leaves its key out of the document instead of writing an empty one.
    if (name) v.strings["savedTeamName"] = *name;
    if (G::teamNamePlayer) v.strings["savedTeamNamePlayer"] = *G::teamNamePlayer;
    // Slots run from 1 to 22; slot 0 of the arrays is not exported.
    for (int i = 1; i <= 22; ++i) {
        v.ints[numKey(i)] = G::numPlayer[std::size_t(i)];
        v.ints[toneKey(i)] = G::skinTone[std::size_t(i)];
    }
    return platform::Settings::writeText(v);
}

TeamImport planImport(const std::string& text) {
    TeamImport plan;
    platform::Settings::Values all;
    if (!platform::Settings::readText(text, all)) {
        plan.error = "That is not an exported team.";
        return plan;
    }
    const std::vector<platform::StoredKey> keys = teamKeys();
    // Only the team's keys come in; the others in the document are no team's.
    platform::Settings::Values& v = plan.values;
    for (const platform::StoredKey& k : keys) {
        if (k.text) {
            if (auto it = all.strings.find(k.key); it != all.strings.end()) v.strings[k.key] = it->second;
            // Damage marks are copied along with the values, so that repair works from both.
            if (all.damagedStrings.count(k.key)) v.damagedStrings.insert(k.key);
        } else {
            if (auto it = all.ints.find(k.key); it != all.ints.end()) v.ints[k.key] = it->second;
            if (all.damagedInts.count(k.key)) v.damagedInts.insert(k.key);
        }
    }
    platform::Settings::repair(v, keys, &plan.reset, &plan.shortened);
    // A document that parses but leaves no team values after the repair stops here with readable
    // still false, so applyImport ignores it.
    if (v.ints.empty() && v.strings.empty()) {
        plan.error = "That document holds no team.";
        return plan;
    }
    plan.readable = true;

    std::vector<std::string> lines;
    auto nameLine = [&](const char* key, const std::optional<std::string>& field, const char* label) {
        auto it = v.strings.find(key);
        // An unset field never equals a stored string, so it counts as a change and reads "(none)
        // becomes" the new name; a key the document lacks is no change.
        if (it == v.strings.end() || field == it->second) return;
        ++plan.changes;
        lines.push_back(std::string(label) + " " + field.value_or("(none)") + " becomes " + it->second);
    };
    nameLine("savedTeamName", G::teamName, "Team name");
    nameLine("savedTeamNamePlayer", G::teamNamePlayer, "Helmet");
    int numbers = 0, tones = 0;
    for (int i = 1; i <= 22; ++i) {
        if (auto it = v.ints.find(numKey(i));
            it != v.ints.end() && it->second != G::numPlayer[std::size_t(i)])
            ++numbers;
        if (auto it = v.ints.find(toneKey(i));
            it != v.ints.end() && it->second != G::skinTone[std::size_t(i)])
            ++tones;
    }
    // Slots count one by one but share a phrase: one name, three numbers and two tones make 6
    // changes in three phrases.
    plan.changes += numbers + tones;
    if (numbers) lines.push_back(count(numbers, "jersey number changes", "jersey numbers change"));
    if (tones) lines.push_back(count(tones, "skin tone changes", "skin tones change"));
    std::string summary = lines.empty() ? "The imported team is the same as yours." : "";
    for (std::size_t i = 0; i < lines.size(); ++i) summary += (i ? "; " : "") + lines[i];
    if (!lines.empty()) summary += ".";
    // Joins names as a sentence does: three give "a, b and c", two give "a and b".
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        for (std::size_t i = 0; i < names.size(); ++i)
            out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        return out;
    };
    if (!plan.reset.empty())
        summary += " Its " + list(plan.reset) + " could not be read and take start values.";
    if (!plan.shortened.empty())
        summary += " Its " + list(plan.shortened) + " is shortened to what the game shows.";
    plan.summary = summary;
    return plan;
}

void applyImport(const TeamImport& plan) {
    if (!plan.readable) return;
    const platform::Settings::Values& v = plan.values;
    if (auto it = v.strings.find("savedTeamName"); it != v.strings.end()) G::teamName = it->second;
    if (auto it = v.strings.find("savedTeamNamePlayer"); it != v.strings.end())
        G::teamNamePlayer = it->second;
    for (int i = 1; i <= 22; ++i) {
        const auto s = std::size_t(i);
        if (auto it = v.ints.find(numKey(i)); it != v.ints.end()) G::numPlayer[s] = it->second;
        if (auto it = v.ints.find(toneKey(i)); it != v.ints.end()) G::skinTone[s] = it->second;
        // The arrays follow the fields for all 22 slots, even where the plan holds no value, so
        // both end up equal; an array not yet created is left alone.
        if (G::numbers) (*G::numbers)[s] = G::numPlayer[s];
        if (G::skins) (*G::skins)[s] = G::skinTone[s];
    }
}

}  // namespace frontend
