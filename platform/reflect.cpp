/*
 * Looks up classes, fields and operations by name and runs operations on loosely typed arguments.
 * Each ClassInfo links to its base, so lookups walk that chain from the most derived class up; the
 * class table fills as classes register.
 */
#include "platform/reflect.h"

#include <map>

namespace platform {

const FieldInfo* ClassInfo::findField(const std::string& fieldName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const FieldInfo& f : c->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const OpInfo* ClassInfo::findOp(const std::string& opName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const OpInfo& o : c->ops)
            if (o.name == opName) return &o;
    return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::allFields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->base) chain.insert(chain.begin(), c);
    std::vector<const FieldInfo*> out;
    std::map<std::string, std::size_t> at;
    for (const ClassInfo* c : chain)
        for (const FieldInfo& f : c->fields) {
            // The map gives each name its slot in out, so a field redeclared in a derived class
            // replaces the base's entry but keeps its position.
            auto [it, fresh] = at.emplace(f.name, out.size());
            if (fresh)
                out.push_back(&f);
            else
                out[it->second] = &f;
        }
    return out;
}

void invoke(const OpInfo& op, void* self, const std::vector<Value>& args) {
    if (args.size() != op.params.size())
        throw CallError(op.name + " takes " + std::to_string(op.params.size()) + " argument(s), got " +
                        std::to_string(args.size()));
    // Everything is converted before the call, so a bad argument throws with the operation not yet
    // run. The bound call indexes args without a count check and relies on the one above.
    std::vector<Value> converted(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!convertValue(args[i], op.params[i], converted[i]))
            throw CallError(op.name + ": argument " + std::to_string(i + 1) + " must be " +
                            valueTypeName(op.params[i]) + ", got " + valueTypeName(valueTypeOf(args[i])));
    }
    op.call(self, converted);
}

namespace {
std::map<std::string, const ClassInfo*>& classTable() {
    // Built on first use, so classes can register during static initialisation in any order.
    static std::map<std::string, const ClassInfo*> table;
    return table;
}
}  // namespace

const ClassInfo* findClass(const std::string& name) {
    auto it = classTable().find(name);
    return it == classTable().end() ? nullptr : it->second;
}

// Stores only the address, so info has to outlive its use through the table; a later class of the
// same name replaces the earlier one.
void registerClassInfo(const ClassInfo& info) { classTable()[info.name] = &info; }

}  // namespace platform
