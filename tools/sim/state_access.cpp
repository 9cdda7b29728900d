/*
 * Turns dotted text paths into reads, writes, operation calls and JSON dumps on the live scene and
 * on globalScript. Each path is split at its dots, its first part goes through resolve to an
 * object, a lone carrier of a class, or globalScript, and the remaining parts pick a built-in name
 * first and a registered component field after that. Values travel as Value variants: names become
 * references on the way in, and references become names on the way out. The engine is asked for
 * its scene on every call, so nothing found is kept between calls. Failures surface as
 * ScriptError, or as its subclass RangeError for oversized whole numbers.
 */
#include "tools/sim/state_access.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

using platform::Animator;
using platform::Component;
using platform::FieldInfo;
using platform::ObjectRef;
using platform::SceneObject;
using platform::Value;
using platform::ValueType;
using json = nlohmann::ordered_json;

namespace gridiron::sim {

namespace {

// Empty pieces are kept, so "a..b" gives three parts and an empty string gives one empty part. The
// result therefore has at least one element, which is why callers read index 0 without a check.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = s.find(sep, from);
        // When no separator is left, at is npos and the huge count is clamped by substr to the
        // rest of the string.
        out.push_back(s.substr(from, at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// Undoes split from a given part on, so names that contain dots themselves can be looked up whole:
// {"globalScript","numbers","3"} from 1 gives "numbers.3". A start past the end gives an empty
// string.
std::string join(const std::vector<std::string>& parts, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (i > from) out += '.';
        out += parts[i];
    }
    return out;
}

std::string shortest(float f) {
#ifdef __EMSCRIPTEN__
    // The browser build's library has no floating-point to_chars: the same
    // text from the fewest digits that read back as f, in fixed or exponent
    // form, whichever is shorter (fixed on a tie).
    if (!std::isfinite(f)) return std::isnan(f) ? "nan" : f < 0.0f ? "-inf" : "inf";
    // The longest text written here is the largest float in full, 39 digits, so 64 bytes leave
    // room.
    char buf[64];
    // Tries 1 to 8 significant digits and stops at the first that reads back as f. Nine digits are
    // enough for any float, so the loop may run out without testing that count.
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, double(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    // Prints again because a loop that ran out leaves the 8-digit text in buf while digits is
    // already 9.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, double(f));
    std::string text = buf;
    const std::size_t ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string mantissa = text.substr(0, ePos);
    // The sign is set aside and put back at the end, so both candidate forms are built and
    // measured without it. Negative zero keeps its minus sign this way.
    const bool negative = mantissa[0] == '-';
    std::string ds;
    for (char c : mantissa)
        if (c >= '0' && c <= '9') ds += c;
    while (ds.size() > 1 && ds.back() == '0') ds.pop_back();
    // Builds both forms from the bare digits. 1500 has ds "15" and exponent 3, giving "1.5e+03"
    // against "1500", so fixed wins. 0.00001 gives "1e-05" against "0.00001", so the exponent form
    // wins. 0.001 ties at five characters and stays fixed.
    std::string sci =
        ds.substr(0, 1) + (ds.size() > 1 ? "." + ds.substr(1) : "") + (exponent < 0 ? "e-" : "e+");
    const int ae = exponent < 0 ? -exponent : exponent;
    // The exponent is padded to two digits, as to_chars and printf write it.
    sci += (ae < 10 ? "0" : "") + std::to_string(ae);
    std::string fixed;
    const int point = exponent + 1;  // digits before the point
    if (point <= 0)
        fixed = "0." + std::string(std::size_t(-point), '0') + ds;
    else if (std::size_t(point) >= ds.size()) {
        // A whole number prints its exact digits, as to_chars does.
        std::snprintf(buf, sizeof buf, "%.0f", std::fabs(double(f)));
        fixed = buf;
    } else
        fixed = ds.substr(0, std::size_t(point)) + "." + ds.substr(std::size_t(point));
    if (f == 0.0f) fixed = "0";
    return (negative ? "-" : "") + (fixed.size() <= sci.size() ? fixed : sci);
#else
    char buf[32];
    // to_chars writes no terminating zero, so the end of the text has to come from r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
#endif
}

// The result indexes straight into a glm::vec3. -1 means the text is no axis, and callers must
// test for it before indexing.
int axisIndex(const std::string& s) {
    if (s == "x") return 0;
    if (s == "y") return 1;
    if (s == "z") return 2;
    return -1;
}

}  // namespace

// Climbs through the parents until one is found by its bare name or has no parent, then appends
// the names on the way back down.
std::string objectName(const SceneObject& o) {
    // Its own name when that finds it; else the path from its parent
    // ("playerQB/rend1Object"), which the runner resolves the same way.
    if (o.scene().findAny(o.name) == &o || !o.parent()) return o.name;
    return objectName(*o.parent()) + "/" + o.name;
}

namespace {

// Returns the error for the caller to throw. Since RangeError derives from ScriptError, a handler
// that tells them apart must catch RangeError first.
RangeError outsideInt(const std::string& what) {
    return RangeError(what + " takes an int (-2147483648 to 2147483647), got a whole number outside it");
}

// bool is a separate alternative of Value and does not count as a number, so true is refused where
// a coordinate or an angle is expected.
bool isNumber(const Value& v) { return std::holds_alternative<int>(v) || std::holds_alternative<float>(v); }

// Call only after isNumber has said yes: any other alternative makes std::get throw
// bad_variant_access instead of a ScriptError. Whole numbers beyond 16777216 may be rounded, as a
// float has 24 bits of precision.
float asFloat(const Value& v) {
    return std::holds_alternative<int>(v) ? float(std::get<int>(v)) : std::get<float>(v);
}

// References leave the engine as the name of the object they point at.
Value outward(const Value& v) {
    // A null reference becomes an empty Value, which prints as "absent" and dumps as null.
    if (const auto* ref = std::get_if<ObjectRef>(&v)) return *ref ? Value(objectName(**ref)) : Value();
    return v;
}

// The resource path of the main texture of the object's renderer.
Value textureOf(const SceneObject& o) {
    const auto* r = o.get<platform::Renderer>();
    auto t = r ? r->material.mainTexture() : nullptr;
    return t ? Value(t->path) : Value();
}

// The text widget of an object: its own label or input field, else the
// label of its first child that has one (a button's caption).
std::string* textOf(SceneObject& o) {
    // The pointer leads into the widget itself, so write changes the live text through it. It
    // belongs to the component and must not be kept. Null means that neither the object nor a
    // direct child has a widget; deeper descendants are not searched.
    if (auto* t = o.get<platform::Text>()) return &t->text;
    if (auto* f = o.get<platform::InputField>()) return &f->text;
    for (SceneObject* c : o.children())
        if (auto* t = c->get<platform::Text>()) return &t->text;
    return nullptr;
}

Value spriteOf(const SceneObject& o) {
    // An Image decides the answer even when it shows nothing: the result is then absent and a
    // SpriteRenderer on the same object is not consulted.
    if (auto* i = o.get<platform::Image>()) return i->shown() ? Value(i->shown()->path) : Value();
    if (auto* s = o.get<platform::SpriteRenderer>()) return s->sprite ? Value(s->sprite->path) : Value();
    return Value();
}

Value paramOf(const Animator& a, const std::string& name) {
    // Floats are asked first, so a name held as both a float and a bool reads as the number.
    // dumpObject keeps the same precedence by writing floats over bools.
    if (auto it = a.floats().find(name); it != a.floats().end()) return it->second;
    if (a.bools().count(name)) return a.getBool(name);
    if (a.triggered(name)) return true;
    return false;  // unset parameters read as false, as an animator's would
}

// A field description holds no instance, so the component to read or write through travels with
// it. A null field means nothing was found.
struct FieldHit {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
};

// Named by OBJ.CLASS.FIELD, only that component is searched.
FieldHit findField(const SceneObject& o, Component* preferred, const std::string& name, bool only) {
    // The preferred component is asked first, then the others in the object's own order, where the
    // first one with the field wins. With only set, a miss in the preferred component ends the
    // search.
    if (preferred)
        if (const FieldInfo* f = preferred->classInfo().findField(name)) return {preferred, f};
    if (only) return {};
    for (auto& c : o.components())
        if (const FieldInfo* f = c->classInfo().findField(name)) return {c.get(), f};
    return {};
}

// A component field by OBJ.FIELD or OBJ.CLASS.FIELD, or one axis of a vector
// field (OBJ.FIELD.x); axis is -1 for a whole field. Throws when nothing matches.
struct FieldPath {
    FieldHit hit;
    int axis = -1;
};
// For OBJ.velocity.x with no class called "velocity", the full name "velocity.x" is tried first
// and only then "velocity" with axis 0. That order lets a registered name with a dot in it, such
// as "numbers.3", be found as a field of its own.
FieldPath locateField(const SceneObject& o, Component* preferred, const std::vector<std::string>& seg) {
    std::size_t from = 1;
    // Two parts leave no room for a class, so the second is then the field name. With three or
    // more, a component class matching the second part wins over a field of that name.
    if (seg.size() >= 3) {
        if (Component* c = o.getByClass(seg[1])) {
            preferred = c;
            from = 2;
        }
    }
    const bool only = from == 2;
    std::string name = join(seg, from);
    FieldHit hit = findField(o, preferred, name, only);
    if (hit.field) return {hit, -1};
    if (seg.size() - from == 2 && axisIndex(seg.back()) >= 0) {
        hit = findField(o, preferred, seg[from], only);
        // An axis is handed out only for Vec3 fields. read and write rely on this when they take a
        // glm::vec3 from the field.
        if (hit.field && hit.field->type == ValueType::Vec3) return {hit, axisIndex(seg.back())};
    }
    throw ScriptError("'" + seg[0] + "' has no field '" + name + "'");
}

}  // namespace

std::string formatValue(const Value& v) {
    // Strings are written as JSON, with quotes and escapes, so a string holding the word absent
    // shows as "absent" in quotes and differs from a missing value. The final branch handles
    // object references, null ones included.
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "absent";
            else if constexpr (std::is_same_v<T, bool>)
                return x ? "true" : "false";
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(x);
            else if constexpr (std::is_same_v<T, float>)
                return shortest(x);
            else if constexpr (std::is_same_v<T, std::string>)
                return json(x).dump();
            else if constexpr (std::is_same_v<T, glm::vec3>)
                return shortest(x.x) + " " + shortest(x.y) + " " + shortest(x.z);
            else
                return x ? json(objectName(*x)).dump() : "absent";
        },
        v);
}

// Widening 0.1f directly would dump 0.10000000149011612; going through the shortest text gives the
// double 0.1. JSON has no form for infinities or NaN, so those become null.
static json floatJson(float f) {
    if (!std::isfinite(f)) return nullptr;
    return std::strtod(shortest(f).c_str(), nullptr);
}

json toJson(const Value& v) {
    return std::visit(
        [](const auto& x) -> json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, float>)
                return floatJson(x);
            else if constexpr (std::is_same_v<T, glm::vec3>)
                return json::array({floatJson(x.x), floatJson(x.y), floatJson(x.z)});
            else if constexpr (std::is_same_v<T, ObjectRef>)
                return x ? json(objectName(*x)) : json(nullptr);
            else
                return json(x);
        },
        v);
}

// --- Objects ----------------------------------------------------------------

SceneObject* StateAccess::findObject(const std::string& name) const {
    platform::Scene* scene = engine_.scene();
    if (!scene) return nullptr;
    // "parent/child" reaches one of several parts that share a name.
    auto parts = split(name, '/');
    // The first part is looked up in the whole scene, each later one among the children of the
    // object just found. A miss at any step ends the walk with null, as does having no scene.
    SceneObject* o = scene->findAny(parts[0]);
    for (std::size_t i = 1; o && i < parts.size(); ++i) o = o->findChild(parts[i]);
    return o;
}

// Tries globalScript, then object names, then component classes, so an object hides a class of the
// same name. It either throws or returns a target with global or object set, which is why callers
// dereference object unchecked once global is ruled out.
StateAccess::Target StateAccess::resolve(const std::string& name) const {
    if (name == "globalScript") return {nullptr, nullptr, true};
    if (SceneObject* o = findObject(name)) return {o, nullptr, false};
    platform::Scene* scene = engine_.scene();
    if (!scene) throw ScriptError("no object named '" + name + "' (no scene is loaded)");
    Target hit;
    int carriers = 0;
    for (SceneObject* o : scene->objects()) {
        if (!o->ref()) continue;
        if (Component* c = o->getByClass(name)) {
            // Counting goes on after the first match because a class stands for an object only
            // when a single one carries it, and the error reports the full number.
            if (++carriers == 1) hit = {o, c, false};
        }
    }
    if (carriers == 1) return hit;
    if (carriers == 0) throw ScriptError("no object or component class named '" + name + "'");
    throw ScriptError("'" + name + "' is carried by " + std::to_string(carriers) +
                      " objects; name the object instead");
}

// Only strings are looked up; other values pass through unchanged, so their type is left for the
// setter or operation to judge.
Value StateAccess::toObjectArg(const Value& v) const {
    if (!std::holds_alternative<std::string>(v)) return v;
    const std::string& name = std::get<std::string>(v);
    SceneObject* o = findObject(name);
    if (!o) throw ScriptError("no object named '" + name + "'");
    return ObjectRef(o);
}

// --- Reads --------------------------------------------------------------------

Value StateAccess::read(const std::string& path) const {
    auto seg = split(path, '.');
    if (seg.size() < 2) throw ScriptError("'" + path + "' names no field");
    const std::string rest = join(seg, 1);

    // An object that is really named "scene" takes these paths over. Without a loaded scene the
    // name reads as absent and a count as 0.
    if (seg[0] == "scene" && !findObject("scene")) {
        platform::Scene* scene = engine_.scene();
        if (rest == "name") return scene ? Value(scene->name()) : Value();
        if (seg[1] == "count" && seg.size() >= 3) {
            return scene ? scene->countWithTag(join(seg, 2)) : 0;
        }
        throw ScriptError("scene has no '" + rest + "' (scene.name, scene.count.TAG)");
    }

    Target t = resolve(seg[0]);
    if (t.global) {
        // The whole remainder is one field name here, so "numbers.3" matches a registered entry
        // and no axis suffix is tried.
        const FieldInfo* f = globalScript::info().findField(rest);
        if (!f) throw ScriptError("globalScript has no field '" + rest + "'");
        return outward(f->get(&global_));
    }
    SceneObject& o = *t.object;
    const std::string& key = seg[1];

    if (key == "position") {
        glm::vec3 p = o.worldPosition();
        if (seg.size() == 2) return p;
        // Anything longer than one axis letter, such as position.x.y, also ends up as -1 and is
        // refused.
        int axis = seg.size() == 3 ? axisIndex(seg[2]) : -1;
        if (axis < 0) throw ScriptError("'" + path + "': position takes .x, .y or .z");
        return p[axis];
    }
    // Built-in names apply only to paths of exactly two parts. OBJ.CLASS.state has three, so it
    // passes this block and reaches the component's own field.
    if (seg.size() == 2) {
        if (key == "yaw") return o.yaw();
        if (key == "active") return o.activeInHierarchy();
        if (key == "tag") return o.tag.str();
        if (key == "text") {
            std::string* text = textOf(o);
            return text ? Value(*text) : Value();
        }
        if (key == "sprite") return spriteOf(o);
        if (key == "texture") return textureOf(o);
        if (key == "state") {
            auto* a = o.get<Animator>();
            return a ? Value(a->state()) : Value();
        }
    }
    if (key == "param" && seg.size() >= 3) {
        auto* a = o.get<Animator>();
        if (!a) throw ScriptError("'" + seg[0] + "' has no animator");
        // Parts from the third on are joined again, so a parameter name may contain dots.
        return paramOf(*a, join(seg, 2));
    }

    FieldPath fp = locateField(o, t.preferred, seg);
    if (fp.axis >= 0) return std::get<glm::vec3>(fp.hit.field->get(fp.hit.component))[fp.axis];
    return outward(fp.hit.field->get(fp.hit.component));
}

// --- Writes -------------------------------------------------------------------

void StateAccess::write(const std::string& path, const Value& value) {
    auto seg = split(path, '.');
    if (seg.size() < 2) throw ScriptError("'" + path + "' names no field");
    const std::string rest = join(seg, 1);
    auto wrongType = [&](const char* want) {
        return ScriptError("'" + path + "' takes " + want + ", got " +
                           platform::valueTypeName(platform::valueTypeOf(value)));
    };
    // The order of checks decides which error is reported: read-only first, then a whole number no
    // int can hold, then an unknown object name. A false result from the setter is reported as a
    // wrong type.
    auto setField = [&](Component* self, const FieldInfo& f) {
        if (!f.set) throw ScriptError("'" + path + "' is read-only");
        if (f.type == ValueType::Int && platform::wholeOutsideInt(value)) throw outsideInt("'" + path + "'");
        Value v = f.type == ValueType::Object ? toObjectArg(value) : value;
        if (!f.set(self, v)) throw wrongType(platform::valueTypeName(f.type));
    };

    if (seg[0] == "scene" && !findObject("scene")) throw ScriptError("'" + path + "' is read-only");

    Target t = resolve(seg[0]);
    if (t.global) {
        const FieldInfo* f = globalScript::info().findField(rest);
        if (!f) throw ScriptError("globalScript has no field '" + rest + "'");
        setField(&global_, *f);
        return;
    }
    SceneObject& o = *t.object;
    const std::string& key = seg[1];

    if (key == "position") {
        // Starts from the current position so that writing one axis leaves the other two as they
        // were.
        glm::vec3 p = o.worldPosition();
        if (seg.size() == 2) {
            if (!std::holds_alternative<glm::vec3>(value)) throw wrongType("three numbers");
            p = std::get<glm::vec3>(value);
        } else {
            int axis = seg.size() == 3 ? axisIndex(seg[2]) : -1;
            if (axis < 0) throw ScriptError("'" + path + "': position takes .x, .y or .z");
            if (!isNumber(value)) throw wrongType("a number");
            p[axis] = asFloat(value);
        }
        o.setWorldPosition(p);
        return;
    }
    if (seg.size() == 2) {
        if (key == "yaw") {
            if (!isNumber(value)) throw wrongType("a number");
            o.euler.y = asFloat(value);
            return;
        }
        if (key == "active") {
            if (!std::holds_alternative<bool>(value)) throw wrongType("true or false");
            o.setActive(std::get<bool>(value));
            return;
        }
        if (key == "tag" || key == "text") {
            if (!std::holds_alternative<std::string>(value)) throw wrongType("a string");
            if (key == "tag") {
                o.tag = std::get<std::string>(value);
                return;
            }
            std::string* text = textOf(o);
            if (!text) throw ScriptError("'" + seg[0] + "' has no text widget");
            *text = std::get<std::string>(value);
            return;
        }
        // Refused here so the path cannot fall through to a component field that happens to be
        // called sprite or texture.
        if (key == "sprite" || key == "texture") throw ScriptError("'" + path + "' is read-only");
        if (key == "state") {
            auto* a = o.get<Animator>();
            if (!a) throw ScriptError("'" + seg[0] + "' has no animator");
            if (!std::holds_alternative<std::string>(value)) throw wrongType("a string");
            a->play(std::get<std::string>(value));
            return;
        }
    }
    if (key == "param" && seg.size() >= 3) {
        auto* a = o.get<Animator>();
        if (!a) throw ScriptError("'" + seg[0] + "' has no animator");
        std::string name = join(seg, 2);
        // The value's type picks the parameter's kind: true or false sets a bool, while whole
        // numbers and floats both set a float. Writing 1 therefore does not set a bool parameter.
        if (std::holds_alternative<bool>(value))
            a->setBool(name, std::get<bool>(value));
        else if (isNumber(value))
            a->setFloat(name, asFloat(value));
        else
            throw wrongType("true, false or a number");
        return;
    }

    FieldPath fp = locateField(o, t.preferred, seg);
    if (fp.axis >= 0) {
        if (!isNumber(value)) throw wrongType("a number");
        if (!fp.hit.field->set) throw ScriptError("'" + path + "' is read-only");
        // The field can only be set as a whole, so the vector is read, one axis is replaced and
        // all three numbers are written back.
        glm::vec3 v = std::get<glm::vec3>(fp.hit.field->get(fp.hit.component));
        v[fp.axis] = asFloat(value);
        fp.hit.field->set(fp.hit.component, v);
        return;
    }
    setField(fp.hit.component, *fp.hit.field);
}

// --- Calls --------------------------------------------------------------------

void StateAccess::call(const std::string& target, const std::vector<Value>& args) {
    auto seg = split(target, '.');
    if (seg.size() < 2 || seg.size() > 3) throw ScriptError("'" + target + "' is not OBJ.OP or OBJ.CLASS.OP");
    const std::string& opName = seg.back();
    Target t = resolve(seg[0]);

    const platform::OpInfo* op = nullptr;
    void* self = nullptr;
    if (t.global) {
        // globalScript.globalScript.OP is accepted as the long form; any other class in the middle
        // is an error.
        if (seg.size() == 3 && seg[1] != "globalScript")
            throw ScriptError("globalScript has no component '" + seg[1] + "'");
        op = globalScript::info().findOp(opName);
        self = &global_;
    } else {
        // Checked separately so that a missing component is not reported as a missing operation.
        if (seg.size() == 3 && !t.object->getByClass(seg[1]))
            throw ScriptError("'" + seg[0] + "' has no component '" + seg[1] + "'");
        // The named class answers; else the object's own class first, then
        // whichever component offers the operation.
        platform::BoundOp b;
        if (seg.size() == 3)
            b = platform::findOperation(*t.object, seg[1], opName);
        else if (t.preferred && (b.op = t.preferred->classInfo().findOp(opName)))
            b.self = t.preferred;
        if (!b && seg.size() == 2) b = platform::findOperation(*t.object, "", opName);
        op = b.op;
        self = b.self;
    }
    if (!op) throw ScriptError("'" + seg[0] + "' has no operation '" + opName + "'");

    // Works on a copy, since object names are replaced by references and the caller's arguments
    // are const.
    std::vector<Value> converted = args;
    // Stops at the shorter of the two lists, so a wrong number of arguments is not judged here and
    // the list goes to invoke at the length it was given. Error messages count arguments from 1.
    for (std::size_t i = 0; i < converted.size() && i < op->params.size(); ++i) {
        if (op->params[i] == ValueType::Int && platform::wholeOutsideInt(converted[i]))
            throw outsideInt("argument " + std::to_string(i + 1) + " of '" + target + "'");
        if (op->params[i] == ValueType::Object) converted[i] = toObjectArg(converted[i]);
    }
    platform::invoke(*op, self, converted);
}

// --- Dumps --------------------------------------------------------------------

namespace {

// A class's fields; "numbers.0".."numbers.22" style entries gather into one
// array under their stem, replacing the stem's own presence flag.
json fieldsJson(const platform::ClassInfo& info, const void* self) {
    json out = json::object();
    std::map<std::string, std::vector<std::pair<int, Value>>> arrays;
    for (const FieldInfo* f : info.allFields()) {
        auto dot = f->name.find('.');
        if (dot != std::string::npos) {
            const std::string index = f->name.substr(dot + 1);
            int n = 0;
            auto r = std::from_chars(index.data(), index.data() + index.size(), n);
            // The text after the dot must be a number to its very end. "numbers.12" goes to the
            // array "numbers" at index 12, while a name such as "a.b" or "a.1b" stays an ordinary
            // key.
            if (r.ec == std::errc() && r.ptr == index.data() + index.size()) {
                arrays[f->name.substr(0, dot)].push_back({n, f->get(self)});
                continue;
            }
        }
        out[f->name] = toJson(f->get(self));
    }
    for (auto& [stem, entries] : arrays) {
        // A field named like the stem decides presence: only null counts as missing, so a false
        // flag still yields an array. Without such a field, the first entry gathered decides. This
        // runs after the main loop because the flag may be registered after its entries.
        bool present = out.contains(stem) ? !out[stem].is_null()
                                          : !std::holds_alternative<std::monostate>(entries.front().second);
        if (!present) {
            out[stem] = nullptr;
            continue;
        }
        json arr = json::array();
        // Gaps are filled with null so each value sits at its own index whatever the order of
        // registration: entries 0 and 3 give [v0, null, null, v3].
        for (auto& [n, v] : entries) {
            while (int(arr.size()) <= n) arr.push_back(nullptr);
            arr[n] = toJson(v);
        }
        out[stem] = arr;
    }
    return out;
}

}  // namespace

json StateAccess::dumpGlobal() const { return fieldsJson(globalScript::info(), &global_); }

json StateAccess::dumpObject(const SceneObject& o) const {
    json j = json::object();
    j["active"] = o.activeInHierarchy();
    j["tag"] = o.tag.str();
    j["position"] = toJson(o.worldPosition());
    j["yaw"] = floatJson(o.yaw());
    // The cast is needed because textOf hands out a writable pointer for write; here the text is
    // only copied.
    if (std::string* text = textOf(const_cast<SceneObject&>(o))) j["text"] = *text;
    if (Value t = textureOf(o); !std::holds_alternative<std::monostate>(t))
        j["texture"] = std::get<std::string>(t);
    if (auto* a = o.get<Animator>()) {
        j["state"] = a->state();
        // Plain bools go in first, floats then replace any of the same name, and triggers fill
        // only names still free. "trigger:" is eight characters long, so "trigger:throw" is listed
        // as "throw".
        json params = json::object();
        for (auto& [name, on] : a->bools())
            if (name.rfind("trigger:", 0) != 0) params[name] = on;
        for (auto& [name, value] : a->floats()) params[name] = floatJson(value);
        for (auto& [name, on] : a->bools())
            if (name.rfind("trigger:", 0) == 0 && !params.contains(name.substr(8)))
                params[name.substr(8)] = on;
        j["params"] = params;
    }
    for (auto& c : o.components()) {
        std::string key = c->classInfo().name;
        // Runs after the built-in keys are in place, so a second component of a class becomes
        // "NAME#2", and so does a class named like a built-in key already present. Nothing is
        // overwritten.
        for (int n = 2; j.contains(key); ++n) key = c->classInfo().name + "#" + std::to_string(n);
        j[key] = fieldsJson(c->classInfo(), c.get());
    }
    return j;
}

json StateAccess::dump() const {
    json j = json::object();
    platform::Scene* scene = engine_.scene();
    j["scene"] = scene ? json(scene->name()) : json(nullptr);
    j["frame"] = engine_.frameCount();
    j["globalScript"] = dumpGlobal();
    json objects = json::object();
    if (scene) {
        // Names shared by several objects (the parts of each player model)
        // are keyed by their path from the parent, and numbered if still shared.
        std::map<std::string, int> uses;
        // Uses are counted before any key is made, so the first object with a shared name is also
        // keyed by its path.
        for (SceneObject* o : scene->objects())
            if (o->ref()) ++uses[o->name];
        std::map<const SceneObject*, std::string> keys;
        for (SceneObject* o : scene->objects()) {
            if (!o->ref()) continue;
            std::string key = o->name;
            if (uses[o->name] > 1 && o->parent()) {
                // The parent's finished key is used if the parent came earlier in the list,
                // otherwise its bare name. Two "arm" objects under "p1" and "p2" become "p1/arm"
                // and "p2/arm"; two under the same "p1" become "p1/arm" and "p1/arm#2".
                auto it = keys.find(o->parent());
                key = (it != keys.end() ? it->second : o->parent()->name) + "/" + o->name;
            }
            std::string unique = key;
            for (int n = 2; objects.contains(unique); ++n) unique = key + "#" + std::to_string(n);
            // Stores the numbered key, so children of "p1#2" are listed under that parent and not
            // under "p1". The number belongs to the dump alone: findObject splits at "/" and gives
            // "#" no special meaning.
            keys[o] = unique;
            objects[unique] = dumpObject(*o);
        }
    }
    j["objects"] = objects;
    return j;
}

json StateAccess::dumpOne(const std::string& name) const {
    // A component class works as a name too, if one object carries it, and the entry then covers
    // that whole object. An unknown or shared name throws ScriptError from resolve.
    Target t = resolve(name);
    if (t.global) return dumpGlobal();
    return dumpObject(*t.object);
}

}  // namespace gridiron::sim
