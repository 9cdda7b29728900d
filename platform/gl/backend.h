// The window backend: a GLFW window with an OpenGL ES 3.0 context (WebGL2 in
// the browser), its input, and the drawing of each display frame from the
// engine's current scene. The game program owns one.
#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/ui_system.h"

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace platform::gl {

// What the renderer keeps for drawing, in bytes; on a software renderer it
// lives in this process. Textures count their mipmaps.
struct DrawMemory {
    std::size_t textures = 0;
    std::size_t textureCount = 0;
    std::size_t fontAtlas = 0;
    std::size_t meshes = 0;
};
DrawMemory drawMemory();
// The process's peak resident memory so far, in kB (0 where unknown).
long peakResidentKb();

struct WindowDesc {
    int width = 1280;
    int height = 720;
    std::string title = "Gridiron";
    std::string fontFile;  // TrueType files for the UI text
    std::string boldFontFile;
};

class Backend {
public:
    Backend();
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Opens the window and compiles the shaders; false (with a message on
    // stderr) when there is no display or no GLES 3 context.
    bool open(const WindowDesc& desc);
    bool shouldClose() const;

    // Polls window events into the engine's input and the scene's widgets,
    // and tells the engine the screen size.
    void pollEvents(Engine& engine);
    // Draws the current scene; `dt` is the real time since the last frame.
    // Returns false when it drew nothing, and then the frame must not be
    // swapped: the window is hidden or minimised, the screen is still (it
    // would draw what it shows), or the game rests (a menu, a panel or a
    // window holds the focus, the match is paused, or there is no 3D scene)
    // and the screen was drawn less than 1/30 s ago.
    bool render(Engine& engine, float dt);
    void swap();
    // A key typed as the keyboard would (down, then up), taken by the next
    // pollEvents: for programs that film the screens.
    void typeKey(const std::string& name);
    // Desktop: waits (taking window events) until the clock reaches `time`,
    // the start of the next display frame, when the swap did not wait.
    void waitUntil(double time);
    // True: rest as above (the game); false, the default: every frame is
    // drawn (screenshots, benchmarks).
    void setResting(bool allowed);
    // The 3D scene's drawn size as a fraction of the window's, per side.
    float sceneFraction() const;
    // Draws the 3D scene at this fraction of the window per side (0.1 to 1,
    // for screenshots of each step); 0 returns to the measured choice.
    void fixSceneFraction(float fraction);
    // Browser: writes the engine's status line into the page's #status-line.
    void mirrorStatus(const Engine& engine);
    // Writes the frame just drawn (before swap) as a PNG. False (errno says
    // why, and no partial file is left) when any part of the write fails.
    bool saveScreenshot(const std::string& path) const;
    // The same, then one line on stderr: "WHO: wrote PATH", or "WHO: could
    // not write PATH: REASON".
    bool saveScreenshotReporting(const std::string& path, const char* who) const;

    // The visible UI elements of the engine's scene as laid out for the last
    // frame, as platform::layoutJson, their texts measured with the real font.
    std::string layoutJson(const Engine& engine) const;

    int width() const;
    int height() const;
    // Resizes the window (benchmarks, checks) and waits for the framebuffer
    // to follow; false when it has not after a second.
    bool setWindowSize(int width, int height);

    struct State;

private:
    static void openTextBoxIfField(State& s, glm::vec2 pos);
    void syncTextBox(Scene* scene);
    std::unique_ptr<State> s_;
};

}  // namespace platform::gl
