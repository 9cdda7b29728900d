/*
 * Finds a call's card label by asking each call table in turn and taking the first row that
 * matches.
 */
#include "playcalling/displayNames.h"

#include "playcalling/callTables.h"

namespace playcalling {

std::string_view displayName(std::string_view call) {
    if (const FormationRow* f = findFormation(call)) return cardLabel(*f);
    if (const FormationRow* f = formationNamed(call)) return cardLabel(*f);
    if (const PlayRow* p = findPlay(call)) return cardLabel(*p);
    if (const FrontRow* f = findFront(call)) return cardLabel(*f);
    if (const CoverageRow* c = findCoverage(call)) return cardLabel(*c);
    if (const SpecialTeamsRow* s = findSpecialTeams(call)) return cardLabel(*s);
    // This is the caller's own view, valid only while its text lives.
    return call;
}

}  // namespace playcalling
