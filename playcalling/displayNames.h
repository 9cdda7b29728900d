// The names a player reads on the playbook's formation and play cards. The
// operations keep their own names ("formationIRt", "pass99_Ylocate"); these
// are only what a card shows.
#pragma once

#include <span>
#include <string_view>

namespace playcalling {

struct DisplayName {
    std::string_view call;     // a playCalls operation, or a formation's own name ("IRt")
    std::string_view display;  // "I-Form Right"
};

std::span<const DisplayName> formationDisplayNames();  // by operation and by formation name
std::span<const DisplayName> playDisplayNames();

// The display name of a formation (operation or name) or play; the call itself
// when the tables do not list it.
std::string_view displayName(std::string_view call);

}  // namespace playcalling
