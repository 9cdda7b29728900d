/*
 * Picks the platform name at run time: a browser build reads the user agent and touch point count
 * from JavaScript and sorts them by substring, while other builds return the Linux name without
 * looking. The result is kept for the life of the process, and the predicates below compare names
 * exactly.
 */
#include "platform/identity.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#endif

namespace platform {

namespace {

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

#ifdef __EMSCRIPTEN__
// clang-format off
// clang-format off
EM_JS(char*, gridiron_user_agent, (int* touchPoints), {
    var ua = "";
    var tp = 0;
    try { ua = String(navigator.userAgent || ""); tp = Number(navigator.maxTouchPoints || 0); } catch (e) {}
    HEAP32[touchPoints >> 2] = tp | 0;
    var n = lengthBytesUTF8(ua) + 1;
    var p = _malloc(n);
    stringToUTF8(ua, p, n);
    return p;
});
// clang-format on
// clang-format on
#endif

std::string detect() {
#ifdef __EMSCRIPTEN__
    int touchPoints = 0;
    // The JavaScript side allocates this buffer with _malloc, so it is copied into a string and
    // then freed here.
    char* ua = gridiron_user_agent(&touchPoints);
    std::string agent = ua ? ua : "";
    std::free(ua);
    return platformNameForUserAgent(agent, touchPoints);
#else
    return kPlatformLinux;
#endif
}

}  // namespace

const std::string& hostPlatformName() {
    static const std::string name = detect();
    return name;
}

std::string platformNameForUserAgent(const std::string& ua, int touchPoints) {
    if (contains(ua, "iPhone") || contains(ua, "iPad") || contains(ua, "iPod")) return kPlatformIOS;
    // iPadOS Safari asks for the desktop site: a "Macintosh" with a touch screen.
    if (contains(ua, "Macintosh") && touchPoints > 1) return kPlatformIOS;
    if (contains(ua, "Android")) return kPlatformAndroid;
    // A Macintosh agent with 0 touch points ends up here; with 5 it has already returned iOS.
    return kPlatformBrowser;
}

bool isApplePlatform(const std::string& name) { return name == kPlatformIOS; }
bool isAndroidPlatform(const std::string& name) { return name == kPlatformAndroid; }
bool isMobilePlatform(const std::string& name) { return isApplePlatform(name) || isAndroidPlatform(name); }

}  // namespace platform
