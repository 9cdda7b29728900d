// The "Stadium" scene as the simulator's bots see it: objects by name, the
// on-screen controls, the players of both teams and the steering frame. The
// bots act only by pressing the controls a person would press, holding the
// steering input and, where no control exists (setting a series up), by the
// match controller's operations, all reached by name through the registry.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/value.h"

namespace platform {
struct ClassInfo;
struct FieldInfo;
class Button;
class CharacterController;
class Component;
class ControllerInput;
class Engine;
class Scene;
class SceneObject;
}  // namespace platform

namespace gridiron::bots {

class MatchView {
public:
    explicit MatchView(platform::Engine& engine) : engine_(engine) {}

    // Loads "Stadium" afresh; false when this build has no such scene.
    bool load();
    platform::Engine& engine() const { return engine_; }
    platform::Scene& scene() const;

    platform::SceneObject* object(std::string_view name) const;
    // "player" + position or "computer" + position.
    platform::SceneObject* player(bool user, const char* position) const;
    // The players of one team now on the field (active), in unit order; the
    // list is kept until the scene's structure changes, so do not hold it.
    const std::vector<platform::SceneObject*>& onField(bool user) const;

    // Operations of the match controller and the playbook, by name.
    void callGame(const std::string& op, const std::vector<platform::Value>& args = {});
    void callPlayBook(const std::string& op);
    // A registered field of a component on an object (absent when missing).
    platform::Value field(const platform::SceneObject& o, const std::string& name) const;

    // A control the user could press now: active and interactable.
    platform::Button* visibleButton(const std::string& objectName) const;
    // Every pressable control whose binding starts with prefix, in creation order.
    std::vector<platform::Button*> visibleButtons(const std::string& bindingPrefix) const;
    // Presses as a touch would; false when the control ignores it.
    bool press(platform::Button& button);

    // The user player that takes the steering input now (null: none).
    platform::SceneObject* steered() const;
    // The stick that moves the steered player along a world direction (x, z).
    glm::vec2 stickFor(const glm::vec2& worldDirection) const;

private:
    void call(const std::string& objectName, const std::string& op, const std::vector<platform::Value>& args);

    platform::Engine& engine_;
    // Looked up once per scene: the bots ask for the same objects every frame.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    mutable std::unordered_map<std::string, platform::ObjectRef, NameHash, std::equal_to<>> cache_;
    // In front of it, the last answers by where the name's characters lie:
    // callers ask by the same constants (or the same buffer) every frame. An
    // answer is taken only for the same text and only while its object lives.
    struct Recent {
        const char* at = nullptr;
        std::string name;
        platform::ObjectRef object;
    };
    mutable std::array<Recent, 128> recent_;
    std::array<std::array<platform::ObjectRef, 22>, 2> players_;  // [user][position]
    mutable platform::ObjectRef camera_;                          // the main camera's object
    // Each class's field by name, asked by a view of the name: a find makes no key.
    struct FieldKeyLess {
        using is_transparent = void;
        template <class L, class R>
        bool operator()(const std::pair<const platform::ClassInfo*, L>& l,
                        const std::pair<const platform::ClassInfo*, R>& r) const {
            return l.first < r.first ||
                   (l.first == r.first && std::string_view(l.second) < std::string_view(r.second));
        }
    };
    mutable std::map<std::pair<const platform::ClassInfo*, std::string>, const platform::FieldInfo*,
                     FieldKeyLess>
        fields_;
    // The controls on active objects, for one scene at one structure epoch.
    mutable std::vector<platform::Button*> buttons_;
    mutable std::uint64_t buttonsScene_ = 0, buttonsEpoch_ = 0;
    // Every live object with a control, for one scene at one membership epoch.
    mutable std::vector<std::pair<platform::SceneObject*, platform::Button*>> withButton_;
    mutable std::uint64_t withButtonAt_ = 0;
    struct Team {
        std::vector<platform::SceneObject*> onField;
        std::uint64_t scene = 0, epoch = 0;
        // The steering parts of each player on the field (user team only).
        std::vector<std::pair<platform::ControllerInput*, platform::CharacterController*>> steering;
        std::uint64_t steeringScene = 0, steeringEpoch = 0;
    };
    mutable std::array<Team, 2> teams_;  // [user]
};

}  // namespace gridiron::bots
