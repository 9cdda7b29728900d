// The names a player reads on the playbook's cards. The operations keep their
// own names ("formationIRt", "pass99_Ylocate"); a card shows its row's label
// column (playcalling/callTables.h).
#pragma once

#include <string_view>

namespace playcalling {

// A row's card label. A row left without one shows its operation's name: a
// blank card could not be told from its neighbours or pressed knowingly,
// while the name is the one its button and the scripts call, so the gap is
// plain to see and to find.
template <class Row>
constexpr std::string_view cardLabel(const Row& row) {
    return row.label.empty() ? row.op : row.label;
}

// The card label of any call: a formation (by operation or by the name its
// plays window is keyed by, "IRt"), a play, a front, a coverage or a
// special-teams call; the call itself when no table lists it.
std::string_view displayName(std::string_view call);

}  // namespace playcalling
