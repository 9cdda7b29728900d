// Every call of the playbook by name, with the call that must come before it
// on the same down: a play's formation (the one whose window lists it), a
// coverage's front. Tools (the simulator's --play NAME) use it to set up a
// down exactly as the playbook's buttons would.
#pragma once

#include <string_view>
#include <vector>

namespace playcalling {

enum class CallKind { Formation, Play, Front, Coverage, SpecialTeams };

struct CatalogueEntry {
    std::string_view name;  // the playCalls operation
    CallKind kind;
    std::string_view formation;  // Play: the formation name its window serves ("IRt"); else empty
    std::string_view before;     // the operation to call first ("formationIRt", "front43"); may be empty
    bool pass = false;           // a pass play
    bool userOnOffense = true;   // false for fronts, coverages and the user's kick-offs
};

// Formations, plays, fronts, coverages, special-teams calls, in table order.
std::vector<CatalogueEntry> catalogue();
const CatalogueEntry* findCall(std::string_view name);

}  // namespace playcalling
