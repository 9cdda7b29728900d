/*
 * Turns the name of a position class into its player component or its assignment table. One
 * constant table pairs each name with two functions, one that adds the component and one that
 * returns the assignments. The three lookups share a single search through it, and the exported
 * name list is copied from it, so names and order are kept in one place.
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

// The two function pointers hide the class type, so 44 unrelated classes fit in one array.
struct Factory {
    std::string_view name;
    Player& (*create)(platform::SceneObject&);
    const AssignmentTable& (*table)();
};

// clang-format off
#define GRIDIRON_FACTORY(Class) Factory{#Class, &make<Class>, &Class::table}

// The order is the unit order that kPositionClasses exposes: user offense at 0-10, user defense at
// 11-21, computer offense at 22-32, computer defense at 33-43. A missing row would still compile
// and leave an empty name with null functions at the end.
constexpr std::array<Factory, 44> kFactories{{
    // user offense
    GRIDIRON_FACTORY(playerLT), GRIDIRON_FACTORY(playerLG), GRIDIRON_FACTORY(playerC),
    GRIDIRON_FACTORY(playerRG), GRIDIRON_FACTORY(playerRT), GRIDIRON_FACTORY(playerQB),
    GRIDIRON_FACTORY(playerTB), GRIDIRON_FACTORY(playerFB), GRIDIRON_FACTORY(playerWR1),
    GRIDIRON_FACTORY(playerWR2), GRIDIRON_FACTORY(playerWR3),
    // user defense
    GRIDIRON_FACTORY(playerDL1), GRIDIRON_FACTORY(playerDL2), GRIDIRON_FACTORY(playerDL3),
    GRIDIRON_FACTORY(playerLB1), GRIDIRON_FACTORY(playerLB2), GRIDIRON_FACTORY(playerLB3),
    GRIDIRON_FACTORY(playerLB4), GRIDIRON_FACTORY(playerSS), GRIDIRON_FACTORY(playerFS),
    GRIDIRON_FACTORY(playerDB1), GRIDIRON_FACTORY(playerDB2),
    // computer offense
    GRIDIRON_FACTORY(computerLT), GRIDIRON_FACTORY(computerLG), GRIDIRON_FACTORY(computerC),
    GRIDIRON_FACTORY(computerRG), GRIDIRON_FACTORY(computerRT), GRIDIRON_FACTORY(computerQB),
    GRIDIRON_FACTORY(computerTB), GRIDIRON_FACTORY(computerFB), GRIDIRON_FACTORY(computerWR1),
    GRIDIRON_FACTORY(computerWR2), GRIDIRON_FACTORY(computerWR3),
    // computer defense
    GRIDIRON_FACTORY(computerDL1), GRIDIRON_FACTORY(computerDL2), GRIDIRON_FACTORY(computerDL3),
    GRIDIRON_FACTORY(computerLB1), GRIDIRON_FACTORY(computerLB2), GRIDIRON_FACTORY(computerLB3),
    GRIDIRON_FACTORY(computerLB4), GRIDIRON_FACTORY(computerSS), GRIDIRON_FACTORY(computerFS),
    GRIDIRON_FACTORY(computerDB1), GRIDIRON_FACTORY(computerDB2),
}};

#undef GRIDIRON_FACTORY
// clang-format on

const Factory* findFactory(const std::string& className) {
    for (const Factory& f : kFactories)
        if (f.name == className) return &f;
    return nullptr;
}

}  // namespace

const std::array<const char*, 44> kPositionClasses = [] {
    std::array<const char*, 44> names{};
    // data() gives a usable C string because each name views a whole string literal, which ends in
    // a null and lives as long as the program.
    for (std::size_t i = 0; i < kFactories.size(); ++i) names[i] = kFactories[i].name.data();
    return names;
}();

bool isPositionClass(const std::string& className) { return findFactory(className) != nullptr; }

const AssignmentTable* assignmentsOf(const std::string& className) {
    const Factory* f = findFactory(className);
    return f ? &f->table() : nullptr;
}

Player& addPositionComponent(platform::SceneObject& object, const std::string& className) {
    const Factory* f = findFactory(className);
    // Throws before the object is touched, so a bad name adds nothing to it.
    if (!f) throw std::invalid_argument("no position class named \"" + className + "\"");
    return f->create(object);
}

}  // namespace players
