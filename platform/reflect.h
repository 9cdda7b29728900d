// The component registry: every component class publishes its public fields
// and operations by name, so a button binds to "component.operation", and the
// scripted-session runner can call operations and read, write and dump fields.
//
// A component class declares itself with GRIDIRON_COMPONENT(Class) in its body
// and defines `static void describe(ClassBuilder<Class>&)` next to it:
//
//     void gameScript::describe(ClassBuilder<gameScript>& c) {
//         c.field("ballSpeed", &gameScript::ballSpeed);
//         c.op("snapBall", &gameScript::snapBall);
//         c.op("huddlePlayerOffense", &gameScript::huddlePlayerOffense);
//     }
//     GRIDIRON_DEFINE_COMPONENT(gameScript, platform::Component)
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/value.h"

namespace platform {

class Component;
class SceneObject;

struct FieldInfo {
    std::string name;
    ValueType type = ValueType::None;
    std::function<Value(const void* self)> get;
    // Null for read-only fields. Returns false when the value has the wrong type.
    std::function<bool(void* self, const Value& value)> set;
};

struct OpInfo {
    std::string name;
    std::vector<ValueType> params;
    std::function<void(void* self, const std::vector<Value>& args)> call;
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    const std::type_info* type = nullptr;  // the class this entry describes
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

    // Search this class, then its bases.
    const FieldInfo* findField(const std::string& fieldName) const;
    const OpInfo* findOp(const std::string& opName) const;
    // Inline: component lookups by type ask it for every component they pass.
    bool isA(const ClassInfo& other) const {
        for (const ClassInfo* c = this; c; c = c->base)
            if (c == &other) return true;
        return false;
    }
    // Every field, bases first, each name once (the most derived wins).
    std::vector<const FieldInfo*> allFields() const;
};

// Thrown by invoke() for a wrong argument count or type; names the operation.
struct CallError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void invoke(const OpInfo& op, void* self, const std::vector<Value>& args);

namespace detail {

template <class T>
struct ValueTraits;
template <>
struct ValueTraits<bool> {
    static constexpr ValueType type = ValueType::Bool;
    static Value to(bool v) { return v; }
    static bool from(const Value& v) { return std::get<bool>(v); }
};
template <>
struct ValueTraits<int> {
    static constexpr ValueType type = ValueType::Int;
    static Value to(int v) { return v; }
    static int from(const Value& v) { return std::get<int>(v); }
};
template <>
struct ValueTraits<float> {
    static constexpr ValueType type = ValueType::Float;
    static Value to(float v) { return v; }
    static float from(const Value& v) { return std::get<float>(v); }
};
template <>
struct ValueTraits<std::string> {
    static constexpr ValueType type = ValueType::String;
    static Value to(const std::string& v) { return v; }
    static std::string from(const Value& v) {
        return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
    }
};
template <>
struct ValueTraits<std::optional<std::string>> {
    static constexpr ValueType type = ValueType::String;
    static Value to(const std::optional<std::string>& v) { return v ? Value(*v) : Value(); }
    static std::optional<std::string> from(const Value& v) {
        if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
        return std::nullopt;
    }
};
template <>
struct ValueTraits<glm::vec3> {
    static constexpr ValueType type = ValueType::Vec3;
    static Value to(const glm::vec3& v) { return v; }
    static glm::vec3 from(const Value& v) { return std::get<glm::vec3>(v); }
};
template <>
struct ValueTraits<ObjectRef> {
    static constexpr ValueType type = ValueType::Object;
    static Value to(const ObjectRef& v) { return v ? Value(v) : Value(); }
    static ObjectRef from(const Value& v) {
        return std::holds_alternative<ObjectRef>(v) ? std::get<ObjectRef>(v) : ObjectRef();
    }
};

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
FieldInfo makeField(const std::string& name, std::function<T*(void*)> at) {
    using Tr = ValueTraits<T>;
    FieldInfo f;
    f.name = name;
    f.type = Tr::type;
    f.get = [at](const void* self) { return Tr::to(*at(const_cast<void*>(self))); };
    f.set = [at](void* self, const Value& v) {
        Value c;
        if (!convertValue(v, Tr::type, c)) return false;
        *at(self) = Tr::from(c);
        return true;
    };
    return f;
}

template <class Obj, class... Args, std::size_t... I>
void callWith(Obj* self, void (Obj::*fn)(Args...), const std::vector<Value>& args,
              std::index_sequence<I...>) {
    (self->*fn)(ValueTraits<Bare<Args>>::from(args[I])...);
}

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    using Class = T;
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class F>
    ClassBuilder& field(const std::string& name, F T::*member) {
        info_.fields.push_back(
            detail::makeField<F>(name, [member](void* self) { return &(static_cast<T*>(self)->*member); }));
        return *this;
    }

    // A declared member as scripts see it, so a class's registry can be made
    // from its list of declarations: a value type is a field; a component
    // pointer reads as its object and a resource (clip, texture) as its path,
    // both read-only.
    template <class F>
    ClassBuilder& member(const std::string& name, F T::*m) {
        if constexpr (requires { detail::ValueTraits<F>::type; }) {
            return field(name, m);
        } else if constexpr (std::is_pointer_v<F>) {
            return readOnly(name, ValueType::Object, [m](const T& self) {
                return (self.*m) ? Value(ObjectRef(&(self.*m)->object())) : Value();
            });
        } else {
            return readOnly(name, ValueType::String,
                            [m](const T& self) { return (self.*m) ? Value((self.*m)->path) : Value(); });
        }
    }

    // A process-wide variable shown as a field (the match state's fields).
    template <class F>
    ClassBuilder& staticField(const std::string& name, F* variable) {
        info_.fields.push_back(detail::makeField<F>(name, [variable](void*) { return variable; }));
        return *this;
    }

    // A field computed on read; writes are refused.
    ClassBuilder& readOnly(const std::string& name, ValueType type, std::function<Value(const T&)> get) {
        FieldInfo f;
        f.name = name;
        f.type = type;
        f.get = [get](const void* self) { return get(*static_cast<const T*>(self)); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class... Args>
    ClassBuilder& op(const std::string& name, void (T::*fn)(Args...)) {
        OpInfo o;
        o.name = name;
        o.params = {detail::ValueTraits<detail::Bare<Args>>::type...};
        o.call = [fn](void* self, const std::vector<Value>& args) {
            detail::callWith(static_cast<T*>(self), fn, args, std::index_sequence_for<Args...>{});
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    // A class-level operation (no instance needed).
    template <class... Args>
    ClassBuilder& staticOp(const std::string& name, void (*fn)(Args...)) {
        OpInfo o;
        o.name = name;
        o.params = {detail::ValueTraits<detail::Bare<Args>>::type...};
        o.call = [fn](void*, const std::vector<Value>& args) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                fn(detail::ValueTraits<detail::Bare<Args>>::from(args[I])...);
            }
            (std::index_sequence_for<Args...>{});
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

private:
    ClassInfo& info_;
};

// Every class registered so far, by name (filled as classes are first used;
// registerClass() forces it for lookups by name before any instance exists).
const ClassInfo* findClass(const std::string& name);
void registerClassInfo(const ClassInfo& info);

}  // namespace platform

// A class's fields as one list, X(type, name, initial), from which both its
// declarations and its registry are made, so a new field is one line:
//     #define CAMERA_FIELDS(X) X(platform::ObjectRef, ball, {}) X(float, smoothTime, 0.1f)
//     class cameraScript : ... { CAMERA_FIELDS(GRIDIRON_DECLARE_FIELD) };
//     void cameraScript::describe(ClassBuilder<cameraScript>& c) { CAMERA_FIELDS(GRIDIRON_REGISTER_FIELD) }
// Registration follows ClassBuilder::member; the builder must be named c.
#define GRIDIRON_DECLARE_FIELD(type, name, initial) type name = initial;
#define GRIDIRON_REGISTER_FIELD(type, name, initial) \
    c.template member<type>(#name, &std::remove_reference_t<decltype(c)>::Class::name);

#define GRIDIRON_COMPONENT(Class)                                                     \
public:                                                                               \
    static const ::platform::ClassInfo& staticClass();                                \
    const ::platform::ClassInfo& classInfo() const override { return staticClass(); } \
    static void describe(::platform::ClassBuilder<Class>& c);                         \
                                                                                      \
private:

#define GRIDIRON_DEFINE_COMPONENT(Class, Base)                                      \
    const ::platform::ClassInfo& Class::staticClass() {                             \
        static const ::platform::ClassInfo info = [] {                              \
            ::platform::ClassInfo i;                                                \
            i.name = #Class;                                                        \
            i.base = &Base::staticClass();                                          \
            i.type = &typeid(Class);                                                \
            ::platform::ClassBuilder<Class> b(i);                                   \
            Class::describe(b);                                                     \
            return i;                                                               \
        }();                                                                        \
        static const bool registered = (::platform::registerClassInfo(info), true); \
        (void)registered;                                                           \
        return info;                                                                \
    }
