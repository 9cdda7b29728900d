#include "platform/gl/backend.h"

#include "platform/engine.h"
#include "platform/gl/code_pages.h"
#include "platform/gl/gl.h"
#include "platform/gl/haze.h"
#include "platform/gl/scene_draw.h"
#include "platform/gl/ui_draw.h"
#include "platform/input.h"
#include "platform/render_rest.h"
#include "platform/render_scale.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform::gl {

namespace {

// GLFW keys by the names Button::hotkey and Input use.
std::string keyName(int key) {
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return std::string(1, char('A' + (key - GLFW_KEY_A)));
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return std::string(1, char('0' + (key - GLFW_KEY_0)));
    switch (key) {
        case GLFW_KEY_SPACE:
            return "Space";
        case GLFW_KEY_LEFT_SHIFT:
        case GLFW_KEY_RIGHT_SHIFT:
            return "Shift";
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return "Enter";
        case GLFW_KEY_ESCAPE:
            return "Escape";
        case GLFW_KEY_BACKSPACE:
            return "Backspace";
        case GLFW_KEY_TAB:
            return "Tab";
        case GLFW_KEY_UP:
            return "Up";
        case GLFW_KEY_DOWN:
            return "Down";
        case GLFW_KEY_LEFT:
            return "Left";
        case GLFW_KEY_RIGHT:
            return "Right";
        default:
            return "";
    }
}

std::string utf8(unsigned int cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

// Drawn frames between two releases of the shader compiler's code.
constexpr int kFramesPerRelease = 300;

// The 3D scene drawn below the full resolution, stretched over the window
// by one triangle that covers it.
const char* kStretchVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kStretchFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uTex;
out vec4 outColor;
void main() { outColor = texture(uTex, vUv); }
)";

}  // namespace

// Events arrive in callbacks; they are queued and applied in pollEvents, when
// the engine and its scene are at hand.
struct Backend::State {
    GLFWwindow* window = nullptr;
    SceneDrawer scene;
    UiDrawer ui;
    UiSystem layout{1280, 720};
    int fbWidth = 1280, fbHeight = 720;
    bool touchScreen = false;
    bool deviceChosen = false;         // the input device was set from the screen once
    bool focusShown = true;            // the focus ring: keys and pads show it, touches hide it
    double clock = 0.0;                // presentation time, seconds
    unsigned char padBefore[32] = {};  // last frame's pad buttons
    Engine* engine = nullptr;          // for hit tests inside browser events
    bool textInput = false;            // the page's text box is open for a field
    std::string textShown;             // what the text box held last frame
    bool focusLost = false;            // the window lost the focus since the last poll
    bool everFocused = false;          // the window has had the focus at least once
    bool pageHidden = false;           // the browser tab was hidden at the last poll
    std::string statusShown;           // the page's status line as last written

    // The 3D scene's resolution, and where it is drawn below the full one.
    SceneResolution resolution;
    float fixedFraction = 0.0f;
    GLuint sceneTarget = 0, sceneColor = 0, sceneDepth = 0;
    int targetWidth = 0, targetHeight = 0;
    std::uint64_t targetScene = 0;  // the scene last drawn into the target
    GLuint stretchProgram = 0, stretchVao = 0;
    bool windowDepth = true;  // else the scene is always drawn in its target
    // Resting: what the last drawn frame showed and when it was drawn.
    bool restAllowed = false;  // the game turns it on; tools draw every frame
    bool redraw = true;        // the window lost its pixels (exposed, resized)
    bool drewLast = false;
    std::uint64_t shownPrint = 0;
    double lastDraw = -1.0, lastRender = -1.0;
    float heldDt = 0.0f;        // presentation time of the frames not drawn
    int drawnSinceRelease = 0;  // frames drawn since the compiler's code was let go

    struct Event {
        enum Kind { Key, Char, PointerDown, PointerMove, PointerUp } kind;
        explicit Event(Kind k, std::string name = {}, bool isDown = false)
            : kind(k), key(std::move(name)), down(isDown) {}
        std::string key;
        bool down = false;
        int pointer = 0;
        glm::vec2 pos{0.0f};
        bool touch = false;
    };
    std::vector<Event> events;

    // Window coordinates (y down) to framebuffer pixels (y up).
    glm::vec2 toPixels(double x, double y) const {
        int ww = 1, wh = 1;
        if (window) glfwGetWindowSize(window, &ww, &wh);
        float sx = float(fbWidth) / float(std::max(ww, 1)), sy = float(fbHeight) / float(std::max(wh, 1));
        return {float(x) * sx, float(fbHeight) - float(y) * sy};
    }
};

Backend::Backend() : s_(std::make_unique<State>()) {}

Backend::~Backend() {
    // Textures may outlive the context (the engine's resources); then there is nothing to free.
    platform::releaseGpuTexture = nullptr;
    if (s_->window) glfwDestroyWindow(s_->window);
    glfwTerminate();
}

std::string Backend::layoutJson(const Engine& engine) const {
    const Scene* scene = engine.scene();
    if (!scene) return "{}";
#ifdef __EMSCRIPTEN__
    const float dpr = float(emscripten_get_device_pixel_ratio());
#else
    const float dpr = 1.0f;
#endif
    const UiSystem& ui = s_->layout;
    const UiDrawer& drawer = s_->ui;
    return platform::layoutJson(
        *scene, ui, s_->touchScreen, dpr, [&](const Text& t, const std::string& shown, float maxWidth) {
            return drawer.measureText(t, shown, maxWidth, ui.scale(), ui.minTextPixels);
        });
}

int Backend::width() const { return s_->fbWidth; }
int Backend::height() const { return s_->fbHeight; }

bool Backend::setWindowSize(int width, int height) {
    if (!s_->window) return false;
#ifdef __EMSCRIPTEN__
    (void)width;
    (void)height;
    return false;
#else
    glfwSetWindowSize(s_->window, width, height);
    for (double until = glfwGetTime() + 1.0; glfwGetTime() < until;) {
        glfwPollEvents();
        glfwGetFramebufferSize(s_->window, &s_->fbWidth, &s_->fbHeight);
        if (s_->fbWidth == width && s_->fbHeight == height) return true;
        glfwWaitEventsTimeout(0.01);
    }
    return false;
#endif
}

#ifdef __EMSCRIPTEN__
namespace {
// CSS pixels of the canvas to framebuffer pixels, y up.
glm::vec2 canvasPixels(int fbWidth, int fbHeight, double x, double y) {
    double cssW = 1, cssH = 1;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    float sx = float(fbWidth / std::max(cssW, 1.0)), sy = float(fbHeight / std::max(cssH, 1.0));
    return {float(x) * sx, float(fbHeight) - float(y) * sy};
}
}  // namespace

// Phones show their keyboard only for a page element focused inside the
// touch itself, so a touch on an input field focuses a hidden text box at
// once; pollEvents then keeps the box and the field in step.
void Backend::openTextBoxIfField(State& s, glm::vec2 pos) {
    if (!s.engine || !s.engine->scene()) return;
    InputField* field = s.layout.inputFieldAt(*s.engine->scene(), pos);
    if (!field) return;
    s.textInput = true;
    s.textShown = field->text;
    // clang-format off
    EM_ASM({
        var box = document.getElementById('gridironText');
        if (!box) {
            box = document.createElement('input');
            box.id = 'gridironText';
            box.type = 'text';
            box.autocomplete = 'off';
            box.setAttribute('autocapitalize', 'words');
            box.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;border:0;padding:0';
            document.body.appendChild(box);
        }
        box.value = UTF8ToString($0);
        box.focus();
        if ($1) box.select();
    }, field->text.c_str(), !field->selectOnFocus.empty() && field->text == field->selectOnFocus ? 1 : 0);
    // clang-format on
}
#endif

bool Backend::open(const WindowDesc& desc) {
    settleAllocator();
    glfwSetErrorCallback(
        [](int code, const char* what) { std::fprintf(stderr, "gridiron: GLFW %d: %s\n", code, what); });
    if (!glfwInit()) {
        std::fprintf(stderr, "gridiron: cannot open a window (no display?)\n");
        return false;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
#ifndef __EMSCRIPTEN__
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_SAMPLES, 0);
#else
    // An opaque canvas without a stencil buffer: the page need not blend it
    // over what lies behind, and no pixel keeps a stencil value it never uses.
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    // A software renderer above one device pixel per CSS pixel draws the
    // scene below the canvas's resolution nearly always, in its own target,
    // so its canvas goes without depth and the scene always takes the
    // target: a depth buffer the size of a phone's screen is a clear of
    // millions of pixels every frame. A GPU keeps it: there it costs next
    // to nothing, and a scene at the full resolution draws straight in.
    // clang-format off
    const bool software = EM_ASM_INT({
        var gl = document.createElement('canvas').getContext('webgl2');
        if (!gl) return 0;
        var info = gl.getExtension('WEBGL_debug_renderer_info');
        var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : String();
        var lose = gl.getExtension('WEBGL_lose_context');
        if (lose) lose.loseContext();
        return /SwiftShader|llvmpipe|softpipe/i.test(name) ? 1 : 0;
    }) != 0;
    // clang-format on
    if (software && emscripten_get_device_pixel_ratio() > 1.0) {
        glfwWindowHint(GLFW_DEPTH_BITS, 0);
        s_->windowDepth = false;
    }
#endif
    s_->window = glfwCreateWindow(desc.width, desc.height, desc.title.c_str(), nullptr, nullptr);
    if (!s_->window) {
        std::fprintf(stderr, "gridiron: cannot create an OpenGL ES 3.0 window\n");
        return false;
    }
    glfwMakeContextCurrent(s_->window);
#ifndef __EMSCRIPTEN__
    // A GPU gets multisampling; a software renderer would spend half its time
    // on it, so it keeps this first window (and never holds two at once).
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer || !(std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                       std::strstr(renderer, "SwiftShader"))) {
        glfwDestroyWindow(s_->window);
        glfwWindowHint(GLFW_SAMPLES, 4);
        s_->window = glfwCreateWindow(desc.width, desc.height, desc.title.c_str(), nullptr, nullptr);
        if (!s_->window) {
            glfwWindowHint(GLFW_SAMPLES, 0);
            s_->window = glfwCreateWindow(desc.width, desc.height, desc.title.c_str(), nullptr, nullptr);
        }
        if (!s_->window) {
            std::fprintf(stderr, "gridiron: cannot create an OpenGL ES 3.0 window\n");
            return false;
        }
        glfwMakeContextCurrent(s_->window);
    }
#endif
    glfwSwapInterval(1);
    glfwSetWindowUserPointer(s_->window, s_.get());
    glfwGetFramebufferSize(s_->window, &s_->fbWidth, &s_->fbHeight);

    // Only a loss after the window has had the focus counts: a window that
    // never got it (a display without a window manager) is not "left".
    glfwSetWindowFocusCallback(s_->window, [](GLFWwindow* w, int focused) {
        auto* s = static_cast<State*>(glfwGetWindowUserPointer(w));
        if (focused)
            s->everFocused = true;
        else if (s->everFocused)
            s->focusLost = true;
    });
    glfwSetWindowRefreshCallback(
        s_->window, [](GLFWwindow* w) { static_cast<State*>(glfwGetWindowUserPointer(w))->redraw = true; });
    glfwSetKeyCallback(s_->window, [](GLFWwindow* w, int key, int, int action, int) {
        auto* s = static_cast<State*>(glfwGetWindowUserPointer(w));
        std::string name = keyName(key);
        if (name.empty() || action == GLFW_REPEAT) {
            if (action == GLFW_REPEAT && name == "Backspace")
                s->events.push_back(State::Event(State::Event::Key, name, true));
            return;
        }
        s->events.push_back(State::Event(State::Event::Key, name, action == GLFW_PRESS));
    });
    glfwSetCharCallback(s_->window, [](GLFWwindow* w, unsigned int cp) {
        auto* s = static_cast<State*>(glfwGetWindowUserPointer(w));
        s->events.push_back(State::Event(State::Event::Char, utf8(cp)));
    });
#ifndef __EMSCRIPTEN__
    glfwSetMouseButtonCallback(s_->window, [](GLFWwindow* w, int button, int action, int) {
        if (button != GLFW_MOUSE_BUTTON_LEFT) return;
        auto* s = static_cast<State*>(glfwGetWindowUserPointer(w));
        double x, y;
        glfwGetCursorPos(w, &x, &y);
        State::Event e(action == GLFW_PRESS ? State::Event::PointerDown : State::Event::PointerUp);
        e.pos = s->toPixels(x, y);
        s->events.push_back(e);
    });
    glfwSetCursorPosCallback(s_->window, [](GLFWwindow* w, double x, double y) {
        auto* s = static_cast<State*>(glfwGetWindowUserPointer(w));
        State::Event e(State::Event::PointerMove);
        e.pos = s->toPixels(x, y);
        s->events.push_back(e);
    });
#else
    // In the browser, mouse and every touch come from the page's own events,
    // so two thumbs (the stick and a control) work at once.
    auto mouse = [](int type, const EmscriptenMouseEvent* m, void* user) -> EM_BOOL {
        auto* s = static_cast<State*>(user);
        if (m->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
        State::Event e(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? State::Event::PointerDown
                       : type == EMSCRIPTEN_EVENT_MOUSEUP ? State::Event::PointerUp
                                                          : State::Event::PointerMove);
        e.pos = canvasPixels(s->fbWidth, s->fbHeight, m->targetX, m->targetY);
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && s->touchScreen) openTextBoxIfField(*s, e.pos);
        s->events.push_back(e);
        return EM_TRUE;
    };
    emscripten_set_mousedown_callback("#canvas", s_.get(), true, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, s_.get(), true, mouse);
    emscripten_set_mousemove_callback("#canvas", s_.get(), true, mouse);
    auto touch = [](int type, const EmscriptenTouchEvent* t, void* user) -> EM_BOOL {
        auto* s = static_cast<State*>(user);
        s->touchScreen = true;
        for (int i = 0; i < t->numTouches; ++i) {
            const EmscriptenTouchPoint& p = t->touches[i];
            if (!p.isChanged) continue;
            State::Event e(type == EMSCRIPTEN_EVENT_TOUCHSTART  ? State::Event::PointerDown
                           : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? State::Event::PointerMove
                                                                : State::Event::PointerUp);
            e.pointer = int(p.identifier) + 1;
            e.pos = canvasPixels(s->fbWidth, s->fbHeight, p.targetX, p.targetY);
            e.touch = true;
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) openTextBoxIfField(*s, e.pos);
            s->events.push_back(e);
        }
        return EM_TRUE;
    };
    emscripten_set_touchstart_callback("#canvas", s_.get(), true, touch);
    emscripten_set_touchmove_callback("#canvas", s_.get(), true, touch);
    emscripten_set_touchend_callback("#canvas", s_.get(), true, touch);
    emscripten_set_touchcancel_callback("#canvas", s_.get(), true, touch);
    // clang-format off
    s_->touchScreen = EM_ASM_INT({ return (navigator.maxTouchPoints || 0) > 0 || 'ontouchstart' in window; }) != 0;
    // clang-format on
    s_->focusShown = !s_->touchScreen;
#endif

    platform::releaseGpuTexture = [](unsigned name) { deleteTexture(name); };
    if (!s_->scene.init() || !s_->ui.init(desc.fontFile, desc.boldFontFile)) {
        std::fprintf(stderr, "gridiron: the renderer cannot start\n");
        return false;
    }
    // Labels in the world are set in the UI's own font.
    s_->scene.setLabelFont(&s_->ui.font());
    s_->stretchProgram = buildProgram(kStretchVertex, kStretchFragment);
    if (!s_->stretchProgram) return false;
    glGenVertexArrays(1, &s_->stretchVao);
    // The programs above are compiled; scenes compile theirs in their first
    // frames (render lets the compiler go again after them).
    releaseCompilerCode();
    return true;
}

void Backend::setResting(bool allowed) { s_->restAllowed = allowed; }

float Backend::sceneFraction() const {
    return s_->fixedFraction > 0.0f ? s_->fixedFraction : s_->resolution.fraction();
}

void Backend::fixSceneFraction(float fraction) {
    s_->fixedFraction = fraction > 0.0f ? std::clamp(fraction, 0.1f, 1.0f) : 0.0f;
}

bool Backend::shouldClose() const { return !s_->window || glfwWindowShouldClose(s_->window); }

#ifdef __EMSCRIPTEN__
void Backend::syncTextBox(Scene* scene) {
    if (!s_->textInput) return;
    InputField* field = scene ? s_->layout.focusedField(*scene) : nullptr;
    // clang-format off
    bool boxFocused = EM_ASM_INT({
        var box = document.getElementById('gridironText');
        return box && document.activeElement === box ? 1 : 0;
    }) != 0;
    // clang-format on
    if (!field || !boxFocused) {
        // Editing ended in the game (Enter, a press elsewhere) or the keyboard closed.
        if (field && scene) s_->layout.key(*scene, "Enter");
        // clang-format off
        EM_ASM({ var box = document.getElementById('gridironText'); if (box) box.blur(); });
        // clang-format on
        s_->textInput = false;
        return;
    }
    // clang-format off
    char* typed = reinterpret_cast<char*>(EM_ASM_INT({
        var box = document.getElementById('gridironText');
        return allocateUTF8(box ? box.value : String());
    }));
    // clang-format on
    std::string boxText = typed ? typed : "";
    std::free(typed);
    if (boxText != s_->textShown) {
        // The box changed: it holds the truth (the field keeps its limit).
        field->text.clear();
        s_->layout.typeText(*scene, boxText);
    }
    if (field->text != boxText)
        // clang-format off
        EM_ASM({ var box = document.getElementById('gridironText'); if (box) box.value = UTF8ToString($0); },
               field->text.c_str());
    // clang-format on
    s_->textShown = field->text;
}
#endif

void Backend::pollEvents(Engine& engine) {
    s_->engine = &engine;
    glfwPollEvents();
#ifdef __EMSCRIPTEN__
    // clang-format off
    bool hidden = EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0;
    // clang-format on
    if (hidden && !s_->pageHidden) s_->focusLost = true;
    s_->pageHidden = hidden;
#endif
    if (s_->focusLost) engine.notifyFocusLost();
    s_->focusLost = false;
#ifdef __EMSCRIPTEN__
    // Keep the drawing buffer at the canvas's displayed size in device pixels.
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    double dpr = emscripten_get_device_pixel_ratio();
    int want[2] = {std::max(1, int(std::lround(cssW * dpr))), std::max(1, int(std::lround(cssH * dpr)))};
    int have[2] = {0, 0};
    emscripten_get_canvas_element_size("#canvas", &have[0], &have[1]);
    if (want[0] != have[0] || want[1] != have[1])
        emscripten_set_canvas_element_size("#canvas", want[0], want[1]);
    s_->fbWidth = want[0];
    s_->fbHeight = want[1];
    const float ratio = float(dpr);
#else
    glfwGetFramebufferSize(s_->window, &s_->fbWidth, &s_->fbHeight);
    int windowWidth = 1, windowHeight = 1;
    glfwGetWindowSize(s_->window, &windowWidth, &windowHeight);
    const float ratio = float(s_->fbWidth) / float(std::max(windowWidth, 1));
#endif
    // One scene pixel per logical pixel at the least, the device's own at the most.
    if (s_->resolution.levels().front() != ratio) s_->resolution.setRange(1.0f, ratio);
    engine.setScreenSize(s_->fbWidth, s_->fbHeight);
    s_->layout.setScreen(s_->fbWidth, s_->fbHeight);
    s_->ui.showHotkeys = !s_->touchScreen;
    s_->ui.touchScreen = s_->touchScreen;
#ifdef __EMSCRIPTEN__
    // A finger needs 44 CSS pixels to hit a control; text under 12 is unreadable.
    s_->layout.minTargetPixels = s_->touchScreen ? float(44.0 * dpr) : 0.0f;
    s_->layout.minTextPixels = s_->touchScreen ? float(12.0 * dpr) : 0.0f;
#endif

    Input& in = engine.input();
    in.joystick.radius = 0.11f * float(std::min(s_->fbWidth, s_->fbHeight)) + 20.0f;
    if (!s_->deviceChosen) {
        in.device = s_->touchScreen ? Input::Device::Touch : Input::Device::Keys;
        s_->deviceChosen = true;
    }
    Scene* scene = engine.scene();
    if (scene) s_->layout.trackShown(*scene, glfwGetTime());
    for (const State::Event& e : s_->events) {
        switch (e.kind) {
            case State::Event::Key:
                in.device = Input::Device::Keys;
                if (e.down) s_->focusShown = true;
                in.setKey(e.key, e.down);
                if (e.down && scene) s_->layout.key(*scene, e.key);
                break;
            case State::Event::Char:
                // With the page's text box open, typing arrives through it.
                if (scene && !s_->textInput) s_->layout.typeText(*scene, e.key);
                break;
            case State::Event::PointerDown: {
                if (e.touch) in.device = Input::Device::Touch;
                if (e.touch) s_->focusShown = false;
                bool taken = scene && s_->layout.pointerDown(*scene, e.pos, e.pointer, in);
                // A thumb on the playbook's page is not a stick drawn over it.
                if (!taken && e.touch && !(scene && onOpaquePage(*scene, s_->layout, e.pos)))
                    in.touchBegin(e.pointer, e.pos, s_->fbWidth);
                break;
            }
            case State::Event::PointerMove:
                if (e.touch) in.touchMove(e.pointer, e.pos);
                break;
            case State::Event::PointerUp:
                s_->layout.pointerUp(e.pointer, in);
                if (e.touch) in.touchEnd(e.pointer);
                break;
        }
    }
    s_->events.clear();
    in.takePressedKeys();  // hotkeys went to the widgets above
#ifdef __EMSCRIPTEN__
    syncTextBox(scene);
#endif

    // The first gamepad: the left stick steers, the face buttons press the
    // controls bound to Space / X / Y / Z (or 1 / 2 / 3), the left shoulder
    // spins (E), Back is the big hit (Q); the right shoulder or trigger sprints.
    bool padSprint = false;
    in.pad = {0.0f, 0.0f};
#ifndef __EMSCRIPTEN__
    for (int jid = GLFW_JOYSTICK_1; jid <= GLFW_JOYSTICK_LAST; ++jid) {
        GLFWgamepadstate pad;
        if (!glfwJoystickIsGamepad(jid) || !glfwGetGamepadState(jid, &pad)) continue;
        in.pad = {pad.axes[GLFW_GAMEPAD_AXIS_LEFT_X], -pad.axes[GLFW_GAMEPAD_AXIS_LEFT_Y]};
        if (glm::length(in.pad) > in.padDeadZone) in.device = Input::Device::Gamepad;
        padSprint =
            pad.buttons[GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER] || pad.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] > 0.3f;
        unsigned char* before = s_->padBefore;
        // Each button stands for the keys the controls may be bound to (padKeys).
        struct {
            int button;
            PadButton as;
        } buttons[] = {{GLFW_GAMEPAD_BUTTON_A, PadButton::A},
                       {GLFW_GAMEPAD_BUTTON_X, PadButton::X},
                       {GLFW_GAMEPAD_BUTTON_Y, PadButton::Y},
                       {GLFW_GAMEPAD_BUTTON_B, PadButton::B},
                       {GLFW_GAMEPAD_BUTTON_START, PadButton::Start},
                       {GLFW_GAMEPAD_BUTTON_DPAD_UP, PadButton::Up},
                       {GLFW_GAMEPAD_BUTTON_DPAD_DOWN, PadButton::Down},
                       {GLFW_GAMEPAD_BUTTON_DPAD_LEFT, PadButton::Left},
                       {GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, PadButton::Right},
                       {GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, PadButton::LeftShoulder},
                       {GLFW_GAMEPAD_BUTTON_RIGHT_THUMB, PadButton::RightStick},
                       {GLFW_GAMEPAD_BUTTON_BACK, PadButton::Back}};
        for (const auto& f : buttons) {
            if (pad.buttons[f.button] && !before[f.button]) in.device = Input::Device::Gamepad;
            if (pad.buttons[f.button] && !before[f.button]) s_->focusShown = true;
            if (pad.buttons[f.button] && !before[f.button] && scene) s_->layout.padButton(*scene, f.as);
            before[f.button] = pad.buttons[f.button];
        }
        break;
    }
#endif
    s_->layout.refreshHolds(in);
    if (scene) s_->layout.refreshFocus(*scene);
    s_->ui.showFocus = s_->focusShown;
    s_->layout.markFocus(s_->focusShown);
    if (in.keyDown("Shift") || padSprint || s_->layout.heldByPointer("sprint"))
        in.hold("sprint");
    else
        in.release("sprint");
    in.updateStick();
}

void Backend::typeKey(const std::string& name) {
    s_->events.push_back(State::Event(State::Event::Key, name, true));
    s_->events.push_back(State::Event(State::Event::Key, name, false));
}

bool Backend::render(Engine& engine, float dt) {
    State& s = *s_;
    const double now = glfwGetTime();
    const double interval = s.lastRender < 0.0 ? 0.0 : now - s.lastRender;
    s.lastRender = now;
    Scene* scene = engine.scene();
    FrameRest rest;
    rest.allowed = s.restAllowed;
    rest.hidden = s.pageHidden;
#ifndef __EMSCRIPTEN__
    rest.hidden =
        rest.hidden || glfwGetWindowAttrib(s.window, GLFW_ICONIFIED) || s.fbWidth <= 0 || s.fbHeight <= 0;
#endif
    const Camera* mainCam = scene ? mainCamera(*scene) : nullptr;
    const bool camera = mainCam != nullptr;
    rest.resting = !camera || engine.paused() || (scene && s.layout.activeGroup(*scene));
    rest.drewLast = s.drewLast;
    rest.sinceDraw = now - s.lastDraw;
    if (!rest.worthPreparing()) {
        if (scene) s.heldDt += dt;
        s.drewLast = s.drewLast && !rest.hidden;
        s.resolution.interrupt();
        return false;
    }
    std::uint64_t print = std::uint64_t(s.fbWidth) << 32 | std::uint32_t(s.fbHeight);
    if (scene) {
        s.clock += s.heldDt + dt;
        const float sceneDt = s.heldDt + dt;
        s.heldDt = 0.0f;
        if (auto p = s.scene.prepare(*scene, s.fbWidth, s.fbHeight, float(s.clock), sceneDt)) print ^= *p;
        print = hashBytes(
            &print, sizeof print,
            s.ui.build(*scene, s.layout, engine.input(), engine.resources(), s.fbWidth, s.fbHeight));
    }
    float fraction = camera ? sceneFraction() : 1.0f;
    // A view behind a shade (the main menu's stadium) asks for fewer pixels.
    if (camera && s.fixedFraction <= 0.0f)
        fraction = std::min(fraction, std::max(0.1f, mainCam->drawnFraction));
    print = hashBytes(&fraction, sizeof fraction, print);
    if (!rest.draws(print == s.shownPrint, s.redraw)) {
        // A still screen (a menu, a panel, a match the page holds while it
        // waits for a tap): what is shown stays.
        s.resolution.interrupt();
        mirrorStatus(engine);
        return false;
    }
    // Frames drawn back to back at full pace tell how the scene's pixels cost.
    if (!rest.resting && s.drewLast && s.lastDraw >= 0.0 && now - s.lastDraw <= interval + 1e-6)
        s.resolution.frame(interval);
    else
        s.resolution.interrupt();
    s.shownPrint = print;
    s.redraw = false;
    s.drewLast = true;
    s.lastDraw = now;

    const bool scaled = camera && (fraction < 0.999f || !s.windowDepth);
    if (scaled) {
        const int w = std::max(1, int(std::lround(s.fbWidth * fraction)));
        const int h = std::max(1, int(std::lround(s.fbHeight * fraction)));
        if (!s.sceneTarget) {
            glGenFramebuffers(1, &s.sceneTarget);
            glGenTextures(1, &s.sceneColor);
            glGenRenderbuffers(1, &s.sceneDepth);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, s.sceneTarget);
        if (w != s.targetWidth || h != s.targetHeight) {
            // A new size is drawn into in this same frame: no frame shows it empty.
            glBindTexture(GL_TEXTURE_2D, s.sceneColor);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            countTexture(s.sceneColor, textureBytes(w, h, 4, false));
            glBindRenderbuffer(GL_RENDERBUFFER, s.sceneDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.sceneColor, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.sceneDepth);
            s.targetWidth = w;
            s.targetHeight = h;
        }
        glViewport(0, 0, w, h);
        s.targetScene = scene ? scene->instance() : 0;
    } else {
        // A scene drawn whole after another scene's stretched one (the match
        // after the main menu's stadium) leaves the target unused: freed.
        if (s.sceneTarget && scene && scene->instance() != s.targetScene) {
            glDeleteFramebuffers(1, &s.sceneTarget);
            glDeleteRenderbuffers(1, &s.sceneDepth);
            deleteTexture(s.sceneColor);
            s.sceneTarget = s.sceneColor = s.sceneDepth = 0;
            s.targetWidth = s.targetHeight = 0;
        }
        glViewport(0, 0, s.fbWidth, s.fbHeight);
    }
    // A sky behind the stadium; the page colour behind the menus.
    if (camera)
        glClearColor(kSkyColor[0], kSkyColor[1], kSkyColor[2], 1.0f);
    else
        glClearColor(0.05f, 0.08f, 0.14f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!scene) return true;
    s.scene.submit();
    if (scaled) {
        // The scene's depth is done with: a tiled or software renderer need
        // not write it back.
        const GLenum depth = GL_DEPTH_ATTACHMENT;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, s.fbWidth, s.fbHeight);
        // Cleared though the stretched scene covers it: a renderer that
        // draws in passes then starts afresh instead of reading the last frame.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(s.stretchProgram);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.sceneColor);
        glBindVertexArray(s.stretchVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
    }
    s.ui.submit();
    // Nor is the window's depth kept for the next frame.
    if (s.windowDepth) {
        const GLenum windowDepth = GL_DEPTH;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &windowDepth);
    }
    // A driver compiles as new scenes and states appear; what it ran for
    // that need not stay resident once they have been drawn a while.
    if (++s.drawnSinceRelease >= kFramesPerRelease) {
        s.drawnSinceRelease = 0;
        releaseCompilerCode();
    }
    mirrorStatus(engine);
    return true;
}

void Backend::mirrorStatus(const Engine& engine) {
    if (engine.statusLine() == s_->statusShown) return;
    s_->statusShown = engine.statusLine();
#ifdef __EMSCRIPTEN__
    // clang-format off
    EM_ASM({
        var e = document.getElementById('status-line');
        if (e) e.textContent = UTF8ToString($0);
    }, s_->statusShown.c_str());
    // clang-format on
#endif
}

void Backend::swap() { glfwSwapBuffers(s_->window); }

void Backend::waitUntil(double time) {
    // Under a millisecond is not worth a sleep that may overshoot it.
    for (double left = time - glfwGetTime(); left > 0.001; left = time - glfwGetTime())
        glfwWaitEventsTimeout(left);
}

bool Backend::saveScreenshot(const std::string& path) const {
    int w = s_->fbWidth, h = s_->fbHeight;
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    stbi_flip_vertically_on_write(1);
    // Encoded in memory and written here, where every write is checked: stb's
    // own file writer ignores a full disk and leaves a cut PNG.
    std::vector<unsigned char> png;
    auto append = [](void* into, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(into);
        auto* bytes = static_cast<unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (stbi_write_png_to_func(append, &png, w, h, 4, px.data(), w * 4) == 0) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        // No cut file left behind (a device such as /dev/full stays).
        int why = errno;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
        errno = why;
    }
    return ok;
}

bool Backend::saveScreenshotReporting(const std::string& path, const char* who) const {
    bool ok = saveScreenshot(path);
    if (ok)
        std::fprintf(stderr, "%s: wrote %s\n", who, path.c_str());
    else
        std::fprintf(stderr, "%s: could not write %s: %s\n", who, path.c_str(), std::strerror(errno));
    return ok;
}

}  // namespace platform::gl
