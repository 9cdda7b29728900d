/*
 * Turns raw key, touch and pad state into one steering vector and a queue of key presses. setKey
 * keeps the set of keys that are down and queues new presses until takePressedKeys drains them.
 * The touch calls follow a single finger by its pointer id, and updateStick then reads keys, pad
 * and joystick together, so it has to run after the frame's events.
 */
#include "platform/input.h"

#include <glm/geometric.hpp>

namespace platform {

// The rows are indexed by the enum's value, so their order must match PadButton's.
const std::vector<std::string>& padKeys(PadButton button) {
    // clang-format off
    static const std::vector<std::string> kKeys[] = {
        /* A */            {"Space", "Enter"},
        /* B */            {"Z", "3", "Back"},
        /* X */            {"X", "1"},
        /* Y */            {"Y", "2"},
        /* Start */        {"P", "Escape", "Enter", "Space"},
        /* Back */         {"R", "Q"},
        /* LeftShoulder */ {"E"},
        /* RightStick */   {"Tab"},
        /* Up */           {"Up"},
        /* Down */         {"Down"},
        /* Left */         {"Left"},
        /* Right */        {"Right"},
    };
    // clang-format on
    return kKeys[static_cast<int>(button)];
}

glm::vec2 VirtualJoystick::value() const {
    if (!active || radius <= 0.0f) return {0.0f, 0.0f};
    // With a radius of 90, a knob 45 pixels right of the origin gives 0.5.
    glm::vec2 d = (knob - origin) / radius;
    float len = glm::length(d);
    return len > 1.0f ? d / len : d;
}

void Input::setKey(const std::string& key, bool down) {
    if (down) {
        // insert succeeds only for a key that was up, so a repeated down event queues nothing.
        if (keys_.insert(key).second) pressed_.push_back(key);
    } else {
        keys_.erase(key);
    }
}

std::vector<std::string> Input::takePressedKeys() {
    std::vector<std::string> out;
    out.swap(pressed_);
    return out;
}

bool Input::touchBegin(int pointerId, glm::vec2 pos, int screenWidth) {
    // Both comparisons are strict: a touch exactly on the middle line starts no joystick in either
    // layout.
    const bool onStickSide = mirrored ? pos.x > 0.5f * float(screenWidth) : pos.x < 0.5f * float(screenWidth);
    if (joystick.active || !onStickSide) return false;
    joystick.active = true;
    joystick.pointerId = pointerId;
    joystick.origin = pos;
    joystick.knob = pos;
    return true;
}

void Input::touchMove(int pointerId, glm::vec2 pos) {
    if (!joystick.active || joystick.pointerId != pointerId) return;
    // The knob stays inside the ring even when the thumb slides further.
    glm::vec2 d = pos - joystick.origin;
    float len = glm::length(d);
    joystick.knob = len > joystick.radius ? joystick.origin + d / len * joystick.radius : pos;
}

void Input::touchEnd(int pointerId) {
    if (!joystick.active || joystick.pointerId != pointerId) return;
    // Origin and knob keep their last positions; value() reads zero from the inactive flag alone.
    joystick.active = false;
    joystick.pointerId = -1;
}

void Input::updateStick() {
    glm::vec2 keys(0.0f);
    if (keyDown("D") || keyDown("Right")) keys.x += 1.0f;
    if (keyDown("A") || keyDown("Left")) keys.x -= 1.0f;
    if (keyDown("W") || keyDown("Up")) keys.y += 1.0f;
    if (keyDown("S") || keyDown("Down")) keys.y -= 1.0f;
    // W with D gives (1, 1), scaled to about (0.71, 0.71), so diagonals are no stronger than one
    // key.
    if (float len = glm::length(keys); len > 1.0f) keys /= len;

    glm::vec2 padValue = glm::length(pad) > padDeadZone ? pad : glm::vec2(0.0f);
    if (float len = glm::length(padValue); len > 1.0f) padValue /= len;

    glm::vec2 best = joystick.value();
    // Only a strictly longer vector replaces the best, so ties go to the joystick, then the keys.
    for (glm::vec2 v : {keys, padValue})
        if (glm::length(v) > glm::length(best)) best = v;
    stick = best;
}

}  // namespace platform
