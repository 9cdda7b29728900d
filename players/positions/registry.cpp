/*
 * Looks up position classes by exact name in a constant table expanded from the roster macro. Each
 * row holds functions that add the component or return its assignments. Unknown names yield false,
 * null or an exception.
 */
#include "players/positions/registry.h"

#include <stdexcept>
#include <string_view>

#include "platform/scene_object.h"
#include "players/positions/positions.h"

namespace players {

namespace {

template <class T>
Player& make(platform::SceneObject& object) {
    T::staticClass();  // scripts may look the class up by name from now on
    return object.add<T>();
}

struct Factory {
    std::string_view name;
    Player& (*create)(platform::SceneObject&);
    const AssignmentTable& (*table)();
};

// For example, player and QB give the name "playerQB", make<playerQB> and playerQB::table.
#define GRIDIRON_FACTORY(arg, team, position) \
    Factory{#team #position, &make<team##position>, &team##position::table},
constexpr std::array<Factory, kRosterSize> kFactories{{GRIDIRON_ROSTER(GRIDIRON_FACTORY, )}};
#undef GRIDIRON_FACTORY

const Factory* findFactory(const std::string& className) {
    for (const Factory& f : kFactories)
        if (f.name == className) return &f;
    return nullptr;
}

}  // namespace

const std::array<const char*, 44> kPositionClasses = [] {
    std::array<const char*, 44> names{};
    // These pointers borrow kRoster's text, and data() adds no terminator, so each className must
    // view a null-terminated string.
    for (std::size_t i = 0; i < kRoster.size(); ++i) names[i] = kRoster[i].className.data();
    return names;
}();

bool isPositionClass(const std::string& className) { return findFactory(className) != nullptr; }

const AssignmentTable* assignmentsOf(const std::string& className) {
    const Factory* f = findFactory(className);
    // Points at the class's own shared table, so callers must not delete it.
    return f ? &f->table() : nullptr;
}

Player& addPositionComponent(platform::SceneObject& object, const std::string& className) {
    const Factory* f = findFactory(className);
    if (!f) throw std::invalid_argument("no position class named \"" + className + "\"");
    return f->create(object);
}

}  // namespace players
