// Player input gathered by the backend each frame: the steering stick, held
// controls and pressed keys, in one place for the character controller.
#pragma once

#include <glm/vec2.hpp>

#include <set>
#include <string>

namespace platform {

class Input {
public:
    // Steering: x right, y forward, each -1..1 (virtual joystick, keys, pad).
    glm::vec2 stick{0.0f};
    bool held(const std::string& control) const { return held_.count(control) > 0; }
    void hold(const std::string& control) { held_.insert(control); }
    void release(const std::string& control) { held_.erase(control); }
    void releaseAll() { held_.clear(); stick = {0.0f, 0.0f}; }

private:
    std::set<std::string> held_;
};

}  // namespace platform
