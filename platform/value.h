// Dynamic values and object handles: the currency of the reflection registry,
// the scripted-session runner and the UI bindings.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class SceneObject;
struct ObjectTable;

// What a reference holds of its scene's object table: a count of the
// holders (the scene and every reference) and whether the scene still lives.
// Counted without atomics: the engine is single-threaded.
// The slots live here so a reference reads its object without a call.
struct ObjectTableLife {
    std::uint32_t holders = 1;  // the scene
    bool open = true;           // false once the scene is gone
    struct Slot {
        std::unique_ptr<SceneObject> object;
        std::uint32_t generation = 1;
        bool pending = false;  // destroyed this frame: reads absent already
    };
    std::vector<Slot> slots;
};
// Frees the table when its last holder lets go.
void releaseObjectTable(ObjectTableLife* table);

// A reference to a scene object that can go stale: a slot index plus a
// generation. A destroyed object, or one whose scene has been unloaded,
// reads as absent instead of dangling.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(const SceneObject* object);  // NOLINT: implicit by design
    ObjectRef(const ObjectRef& other)
        : table_(other.table_), index_(other.index_), generation_(other.generation_) {
        hold();
    }
    ObjectRef(ObjectRef&& other) noexcept
        : table_(other.table_), index_(other.index_), generation_(other.generation_) {
        other.table_ = nullptr;
    }
    ObjectRef& operator=(const ObjectRef& other) {
        if (this != &other) {
            other.hold();
            release();
            table_ = other.table_;
            index_ = other.index_;
            generation_ = other.generation_;
        }
        return *this;
    }
    ObjectRef& operator=(ObjectRef&& other) noexcept {
        if (this != &other) {
            release();
            table_ = other.table_;
            index_ = other.index_;
            generation_ = other.generation_;
            other.table_ = nullptr;
        }
        return *this;
    }
    ~ObjectRef() { release(); }
    // Set to the object it already names (as code run every frame does), it
    // is left as it is: no hold and release of the table.
    ObjectRef& operator=(const SceneObject* object);

    SceneObject* get() const {
        if (!table_ || !table_->open || index_ >= table_->slots.size()) return nullptr;
        const ObjectTableLife::Slot& slot = table_->slots[index_];
        return slot.generation == generation_ && !slot.pending ? slot.object.get() : nullptr;
    }
    SceneObject* operator->() const { return get(); }
    SceneObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return get() == other.get(); }
    bool operator==(const SceneObject* other) const { return get() == other; }

private:
    void hold() const {
        if (table_) ++table_->holders;
    }
    void release() {
        if (table_) releaseObjectTable(table_);
        table_ = nullptr;
    }
    ObjectTableLife* table_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Absent strings and references are std::monostate.
using Value = std::variant<std::monostate, bool, int, float, std::string, glm::vec3, ObjectRef>;

enum class ValueType { None, Bool, Int, Float, String, Vec3, Object };

const char* valueTypeName(ValueType type);
ValueType valueTypeOf(const Value& value);

// Converts for a typed slot: ints widen to floats, integral floats narrow to
// ints. Returns false (leaving out untouched) when the value does not fit.
bool convertValue(const Value& in, ValueType want, Value& out);

// True for a float that is a whole number no int can hold (2^31 and up,
// below -2^31, the infinities): it names an integer an int field cannot take.
bool wholeOutsideInt(const Value& value);

}  // namespace platform
