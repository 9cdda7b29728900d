// Animation controllers: bool, float and trigger parameters and a current
// state started by name. The renderer turns states and parameters into poses;
// the game only sets them and reads them back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace platform {

class Animator : public Component {
    GRIDIRON_COMPONENT(Animator)
public:
    // By name, for scripts and scene builders; no string is built when the
    // parameter already exists.
    void setBool(std::string_view name, bool value) { put(bools_, name, value); }
    // A bool parameter resolved once by name, for code that sets it every
    // frame: a row of this animator's table, valid for this animator only.
    // Resolving adds nothing to bools(); the first set does, as by name.
    struct Param {
        std::uint32_t row = 0;
    };
    Param boolParam(std::string_view name);
    void setBool(Param param, bool value) {
        ParamRow& row = params_[param.row];
        if (row.bound)
            row.entry->second = value;
        else
            bind(row, value);
    }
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
    // The resolved parameters: each its name and, once set, its entry of bools_
    // (map entries stay put; one erased unbinds the rows that named it).
    struct ParamRow {
        std::string name;
        BoolMap::iterator entry;
        bool bound = false;
    };
    std::vector<ParamRow> params_;
    void bind(ParamRow& row, bool value);
    std::string state_;
    std::string lastTrigger_;
    float stateTime_ = 0.0f;
};

}  // namespace platform
