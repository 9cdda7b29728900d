/*
 * Gathers, as readable text, the object references and control bindings of a scene that lead
 * nowhere. findWiringProblems goes through the scene's objects in creation order, active or not,
 * and reads component fields through their class entries instead of knowing each class. Button and
 * InputField hand their binding strings to bindingProblem, whose empty answer means the call can
 * be made. The scene itself is left unchanged.
 */
#include "platform/scene_check.h"

#include <algorithm>

#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

namespace platform {

namespace {

// The engine's own controls that work without these: a button's second call
// goes to its own target, a focus group without them has no back control and
// focuses its first button.
const OptionalReference kEngineOptional[] = {
    {"Button", "thenTarget"},
    {"FocusGroup", "back"},
    {"FocusGroup", "first"},
    {"FocusGroup", "opener"},
};

// The engine's list matches the exact class name, while the caller's list also covers derived
// classes by climbing the base chain. The first match in the caller's list decides: an entry with
// boundAtStart excuses the field until the component has started, and after that an unset field is
// reported.
bool isOptional(const Component& c, const FieldInfo& field, const std::vector<OptionalReference>& optional) {
    for (const OptionalReference& o : kEngineOptional)
        if (o.className == c.classInfo().name && o.field == field.name) return true;
    for (const ClassInfo* k = &c.classInfo(); k; k = k->base)
        for (const OptionalReference& o : optional)
            if (o.className == k->name && o.field == field.name) return !o.boundAtStart || !c.started();
    return false;
}

}  // namespace

std::string objectPath(const SceneObject& object) {
    std::string path = object.name;
    for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Splits at the first dot, so "A.b.c" asks class A for operation "b.c"; an empty string has no dot
// and gets the first message. getByClass also accepts the name of a base class.
std::string bindingProblem(const SceneObject& target, const std::string& binding) {
    auto dot = binding.find('.');
    if (dot == std::string::npos) return "binding '" + binding + "' is not component.operation";
    const std::string cls = binding.substr(0, dot), op = binding.substr(dot + 1);
    const Component* c = target.getByClass(cls);
    if (!c) return "binding '" + binding + "': '" + objectPath(target) + "' has no component " + cls;
    const OpInfo* info = c->classInfo().findOp(op);
    if (!info) return "binding '" + binding + "': " + cls + " has no operation " + op;
    if (!info->params.empty()) return "binding '" + binding + "': " + op + " takes arguments";
    return "";
}

std::vector<std::string> findWiringProblems(const Scene& scene,
                                            const std::vector<OptionalReference>& optional) {
    std::vector<std::string> problems;
    for (const SceneObject* o : scene.objects()) {
        for (const auto& c : o->components()) {
            for (const FieldInfo* f : c->classInfo().allFields()) {
                if (f->type != ValueType::Object || isOptional(*c, *f, optional)) continue;
                if (!std::holds_alternative<ObjectRef>(f->get(c.get())))
                    problems.push_back(objectPath(*o) + ": " + c->classInfo().name + "." + f->name +
                                       " is not set");
            }
        }
        if (const Button* b = o->get<Button>()) {
            // A held control acts through Input alone and binds nothing.
            if (!(b->binding.empty() && !b->holdControl.empty())) {
                // Without a target the button calls its own object. The second call below falls
                // back to whatever target the first one used, which need not be the button.
                const SceneObject& target = b->target ? *b->target.get() : *o;
                if (std::string why = bindingProblem(target, b->binding); !why.empty())
                    problems.push_back(objectPath(*o) + ": Button " + why);
                if (!b->thenBinding.empty()) {
                    const SceneObject& then = b->thenTarget ? *b->thenTarget.get() : target;
                    if (std::string why = bindingProblem(then, b->thenBinding); !why.empty())
                        problems.push_back(objectPath(*o) + ": Button's second " + why);
                }
            }
        }
        // The operation is looked up on the input field's own object; an empty onEndEdit is no
        // problem.
        if (const InputField* f = o->get<InputField>(); f && !f->onEndEdit.empty())
            if (std::string why = bindingProblem(*o, f->onEndEdit); !why.empty())
                problems.push_back(objectPath(*o) + ": InputField " + why);
    }
    return problems;
}

}  // namespace platform
