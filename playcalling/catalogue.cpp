/*
 * Flattens the five playbook tables into one list in which each entry carries the call that has to
 * precede it, then answers lookups by operation name from a copy of that list built once.
 */
#include "playcalling/catalogue.h"

#include <algorithm>

#include "playcalling/callTables.h"

namespace playcalling {

std::vector<CatalogueEntry> catalogue() {
    std::vector<CatalogueEntry> out;
    for (const FormationRow& f : formations())
        out.push_back({f.op, CallKind::Formation, {}, {}, false, true});
    for (const PlayRow& p : plays()) {
        const FormationRow* f = formationNamed(p.window);
        // A window that matches no formation leaves `before` empty.
        out.push_back({p.op, CallKind::Play, p.window, f ? f->op : std::string_view(), p.pass, true});
    }
    for (const FrontRow& f : fronts()) out.push_back({f.op, CallKind::Front, {}, {}, false, false});
    // The playbook offers coverages only after a front; the even front serves.
    for (const CoverageRow& c : coverages())
        out.push_back({c.op, CallKind::Coverage, {}, "front43", false, false});
    for (const SpecialTeamsRow& s : specialTeams()) {
        const bool userKicks =
            s.kind == KickCall::KickOff || s.kind == KickCall::Onside || s.kind == KickCall::Block;
        out.push_back({s.op, CallKind::SpecialTeams, {}, {}, false, !userKicks});
    }
    return out;
}

const CatalogueEntry* findCall(std::string_view name) {
    // Built on the first lookup and not changed afterwards, so the pointers handed out stay valid;
    // an unknown name gives nullptr.
    static const std::vector<CatalogueEntry> kAll = catalogue();
    auto it = std::find_if(kAll.begin(), kAll.end(), [&](const CatalogueEntry& e) { return e.name == name; });
    return it == kAll.end() ? nullptr : &*it;
}

}  // namespace playcalling
