// Export and import of the user's team: the two team names, the 22 jersey
// numbers and the 22 skin tones, as a document in the stored settings' own
// form. An import is read key by key under the stored keys' rules and shows
// what it would change before anything changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace frontend {

// The document's name (desktop: a file in the data folder; browser: the download).
inline constexpr const char* kTeamDocument = "team.json";

// The team of the editor's fields as a document, with `name` as its name.
std::string teamDocument(const std::optional<std::string>& name);

struct TeamImport {
    bool readable = false;              // false: not a team at all; nothing would change
    std::string error;                  // why not, for the player
    platform::Settings::Values values;  // the team keys it holds, repaired
    std::vector<std::string> reset;     // what could not be read ("jersey numbers")
    std::vector<std::string> shortened;
    int changes = 0;      // fields that would change
    std::string summary;  // what the player is shown before it changes
};

// Reads a document and compares it with the editor's fields; changes nothing.
TeamImport planImport(const std::string& text);

// Puts the planned values into the editor's fields and arrays.
void applyImport(const TeamImport& plan);

}  // namespace frontend
