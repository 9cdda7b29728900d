// Animation controllers: bool, float and trigger parameters and a current
// state started by name. The renderer turns states and parameters into poses;
// the game only sets them and reads them back.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace platform {

class Animator : public Component {
    GRIDIRON_COMPONENT(Animator)
public:
    // Players set several parameters every frame: look up without building
    // a string when the parameter already exists.
    void setBool(std::string_view name, bool value) { put(bools_, name, value); }
    // The same; players pass constant names many times a frame, so the entry
    // last found for a given text address is tried first.
    void setBool(const char* name, bool value);
    void setFloat(std::string_view name, float value) { put(floats_, name, value); }
    // Triggers stay set until a state change consumes them (or resetTrigger).
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool triggered(const std::string& name) const { return bools_.count("trigger:" + name) > 0; }

    // Start a state by name from its beginning.
    void play(const std::string& state);
    const std::string& state() const { return state_; }
    float stateTime() const { return stateTime_; }
    const std::string& lastTrigger() const { return lastTrigger_; }

    using BoolMap = std::map<std::string, bool, std::less<>>;
    using FloatMap = std::map<std::string, float, std::less<>>;
    const BoolMap& bools() const { return bools_; }
    const FloatMap& floats() const { return floats_; }

    void update() override { stateTime_ += deltaTime(); }

    std::string initialState;

private:
    template <class Map, class V>
    static void put(Map& map, std::string_view name, V value) {
        if (auto it = map.find(name); it != map.end())
            it->second = value;
        else
            map.emplace(std::string(name), value);
    }
    BoolMap bools_;
    FloatMap floats_;
    // Entries of bools_ by the address of the name they were set with
    // (checked against the text on every use; cleared when one is erased).
    struct Remembered {
        const char* name = nullptr;
        BoolMap::iterator entry;
    };
    std::array<Remembered, 32> remembered_{};
    std::string state_;
    std::string lastTrigger_;
    float stateTime_ = 0.0f;
};

}  // namespace platform
