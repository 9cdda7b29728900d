// Animation controllers: bool, float and trigger parameters and a current
// state started by name. The renderer turns states and parameters into poses;
// the game only sets them and reads them back.
#pragma once

#include "platform/component.h"

#include <map>
#include <string>

namespace platform {

class Animator : public Component {
    GRIDIRON_COMPONENT(Animator)
public:
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    // Triggers stay set until a state change consumes them (or resetTrigger).
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name) { bools_.erase("trigger:" + name); }
    bool getBool(const std::string& name) const;
    float getFloat(const std::string& name) const;
    bool triggered(const std::string& name) const { return bools_.count("trigger:" + name) > 0; }

    // Start a state by name from its beginning.
    void play(const std::string& state);
    const std::string& state() const { return state_; }
    float stateTime() const { return stateTime_; }
    const std::string& lastTrigger() const { return lastTrigger_; }

    const std::map<std::string, bool>& bools() const { return bools_; }
    const std::map<std::string, float>& floats() const { return floats_; }

    void update() override { stateTime_ += deltaTime(); }

    std::string initialState;

private:
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::string state_;
    std::string lastTrigger_;
    float stateTime_ = 0.0f;
};

}  // namespace platform
