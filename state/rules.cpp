/*
 * Looks up rule sets in the constant table by number, name or stored text, and falls back to
 * Classic where a set must be returned.
 */
#include "state/rules.h"

#include "platform/settings.h"
#include "state/globalScript.h"

namespace rules {

const ruleSetRow& row(int set) {
    for (const ruleSetRow& r : kRuleSets)
        if (r.id == set) return r;
    return kRuleSets.front();
}

bool pro() { return globalScript::rules == Pro; }

std::optional<Set> fromName(std::string_view name) {
    for (const ruleSetRow& r : kRuleSets)
        if (name == r.name || name == r.option) return r.id;
    return std::nullopt;
}

Set readStored(const platform::Settings& store) {
    // The first fallback covers an absent key, the second a text no row matches.
    return fromName(store.getString(kSettingsKey, kRuleSets.front().name)).value_or(Classic);
}

void store(platform::Settings& store, Set set) { store.setString(kSettingsKey, row(set).name); }

Set next(int set) {
    // An unknown number counts as Classic first, so 7 steps to Pro.
    const Set now = row(set).id;
    for (std::size_t i = 0; i < kRuleSets.size(); ++i)
        if (kRuleSets[i].id == now) return kRuleSets[(i + 1) % kRuleSets.size()].id;
    return Classic;
}

}  // namespace rules
