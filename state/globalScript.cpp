/*
 * Expands the GRIDIRON_MATCH_STATE list three times: to register the fields for scripts, to reset
 * some of them and to restore them all. The overloads of registerField sort the fields by type, so
 * a new entry in the list needs no edit here unless its type needs its own form. The fields are
 * static, so both resets act on the whole process.
 */
#include "state/globalScript.h"

#include <string>

using platform::ClassBuilder;
using G = globalScript;

namespace {

template <class F>
void registerField(ClassBuilder<G>& c, const std::string& name, F* variable) {
    c.staticField(name, variable);
}

// For a field of exactly this pointer type, overload resolution prefers this non-template function
// to the template above.
void registerField(ClassBuilder<G>& c, const std::string& name, G::Roster* roster) {
    for (std::size_t i = 1; i <= 22; ++i) c.staticField(name + std::to_string(i), &(*roster)[i]);
}

// Absent until created; "NAME.N" paths reach the entries.
void registerField(ClassBuilder<G>& c, const std::string& name, G::OptionalRoster* roster) {
    for (std::size_t i = 0; i <= 22; ++i)
        c.readOnly(name + "." + std::to_string(i), platform::ValueType::Int, [roster, i](const G&) {
            // Tests the optional at each read, since the array may be created or dropped after
            // registration.
            return *roster ? platform::Value((**roster)[i]) : platform::Value();
        });
    c.readOnly(name, platform::ValueType::Bool,
               [roster](const G&) { return *roster ? platform::Value(true) : platform::Value(); });
}

}  // namespace

void globalScript::describe(ClassBuilder<globalScript>& c) {
#define GRIDIRON_MATCH_STATE_REGISTER(type, name, start, rule) registerField(c, #name, &G::name);
    GRIDIRON_MATCH_STATE(GRIDIRON_MATCH_STATE_REGISTER)
#undef GRIDIRON_MATCH_STATE_REGISTER
    c.staticOp("resetGlobalVars", &G::resetGlobalVars);
    c.staticOp("restoreStartValues", &G::restoreStartValues);
}
GRIDIRON_DEFINE_COMPONENT(globalScript, platform::Component)

#define GRIDIRON_MATCH_STATE_ON_reset(name, start) name = start;
#define GRIDIRON_MATCH_STATE_ON_kept(name, start)

void globalScript::resetGlobalVars() {
// Pasting the rule onto the macro name picks the expansion: `down` becomes "down = 0;", while
// `teamName`, being kept, leaves nothing. A rule other than these two fails to compile.
#define GRIDIRON_MATCH_STATE_RESET(type, name, start, rule) GRIDIRON_MATCH_STATE_ON_##rule(name, start)
    GRIDIRON_MATCH_STATE(GRIDIRON_MATCH_STATE_RESET)
#undef GRIDIRON_MATCH_STATE_RESET
}

void globalScript::restoreStartValues() {
// Ignores the rule, so `numbers` and `skins` become absent again.
#define GRIDIRON_MATCH_STATE_RESTORE(type, name, start, rule) name = start;
    GRIDIRON_MATCH_STATE(GRIDIRON_MATCH_STATE_RESTORE)
#undef GRIDIRON_MATCH_STATE_RESTORE
}
