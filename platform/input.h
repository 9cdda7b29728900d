// Player input gathered by the backend each frame: the steering stick, held
// controls and pressed keys, in one place for the character controller.
//
// Sources, merged into `stick` by updateStick():
//   keys      W A S D and the arrow keys (full deflection);
//   gamepad   the left stick of the first pad;
//   joystick  the on-screen virtual joystick: on a touch screen it appears
//             where a thumb lands on the left half of the screen and follows
//             the thumb until it lifts.
// The strongest source wins, so a resting pad does not cancel the keys.
// Held controls ("sprint") are names the game reads through held(); the
// backend holds "sprint" while Shift, the pad's right shoulder or right
// trigger is down. Scripts and tests use hold / release directly.
#pragma once

#include <glm/vec2.hpp>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The gamepad's buttons as the game reads them (the backend maps its pad's
// to these). Each stands for keys, tried in order until a control takes one:
// A is Space / Enter, B a pass to Z or Back, Start pauses (P) or acts as
// Escape, the right stick's click opens and closes the statistics (Tab),
// Back the instant replay (R) between plays, the big hit (Q) in play.
enum class PadButton { A, B, X, Y, Start, Back, LeftShoulder, RightStick, Up, Down, Left, Right };
const std::vector<std::string>& padKeys(PadButton button);

// The on-screen stick: its centre stays where the thumb landed; the knob
// follows the thumb up to `radius` pixels away.
struct VirtualJoystick {
    bool active = false;
    int pointerId = -1;
    glm::vec2 origin{0.0f};  // screen pixels, origin bottom-left
    glm::vec2 knob{0.0f};
    float radius = 90.0f;  // pixels; the backend sets it from the screen size
    // -1..1 on each axis, length at most 1; zero while inactive.
    glm::vec2 value() const;
};

class Input {
public:
    // The kind of input the player used last, so guidance can name his controls.
    // The backend sets it from each event (a touch screen starts as Touch).
    enum class Device { Keys, Touch, Gamepad };
    Device device = Device::Keys;

    // Steering: x right, y forward, each -1..1 (virtual joystick, keys, pad).
    glm::vec2 stick{0.0f};
    bool held(const std::string& control) const { return held_.count(control) > 0; }
    void hold(const std::string& control) { held_.insert(control); }
    void release(const std::string& control) { held_.erase(control); }
    const std::set<std::string>& heldControls() const { return held_; }
    void releaseAll() {
        held_.clear();
        stick = {0.0f, 0.0f};
        keys_.clear();
        pad = {0.0f, 0.0f};
        joystick = VirtualJoystick{};
    }

    // --- Keys -----------------------------------------------------------------
    // Key names: "A".."Z", "0".."9", "Space", "Shift", "Enter", "Escape",
    // "Backspace", "Tab", "Up", "Down", "Left", "Right".
    void setKey(const std::string& key, bool down);
    bool keyDown(const std::string& key) const { return keys_.count(key) > 0; }
    // Keys that went down since the last takePressedKeys(), in order.
    std::vector<std::string> takePressedKeys();

    // --- Gamepad and touch --------------------------------------------------
    glm::vec2 pad{0.0f};  // left stick, x right, y forward
    float padDeadZone = 0.2f;
    VirtualJoystick joystick;
    // The left-handed layout: the joystick takes the right half instead.
    bool mirrored = false;
    // A touch on the left half of the screen (the right half when mirrored),
    // not taken by a widget, starts the joystick; returns true when it did.
    bool touchBegin(int pointerId, glm::vec2 pos, int screenWidth);
    void touchMove(int pointerId, glm::vec2 pos);
    void touchEnd(int pointerId);

    // Merge the sources into `stick`; the window backend calls it once per
    // display frame after the events (headless runs set `stick` directly).
    void updateStick();

private:
    std::set<std::string> held_;
    std::set<std::string> keys_;
    std::vector<std::string> pressed_;
};

}  // namespace platform
