// The platform identity: which kind of device the game runs on, by name.
// The ads code picks its ad unit by it (the Apple unit on iPhone and iPad,
// the Android unit everywhere else).
//
//   name       where
//   "iOS"      the browser build on an iPhone, iPad or iPod (iPadOS included)
//   "Android"  the browser build on an Android device
//   "Browser"  the browser build anywhere else
//   "Linux"    the desktop build
//   "Headless" tests and the simulator (set by EngineDesc)
#pragma once

#include <string>

namespace platform {

inline constexpr const char* kPlatformIOS = "iOS";
inline constexpr const char* kPlatformAndroid = "Android";
inline constexpr const char* kPlatformBrowser = "Browser";
inline constexpr const char* kPlatformLinux = "Linux";
inline constexpr const char* kPlatformHeadless = "Headless";

// The name for the machine this process runs on (detected once).
const std::string& hostPlatformName();

// The name a browser build reports for a user agent; exposed for tests.
// touchPoints: navigator.maxTouchPoints (iPadOS presents itself as a Mac).
std::string platformNameForUserAgent(const std::string& userAgent, int touchPoints);

bool isApplePlatform(const std::string& platformName);
bool isAndroidPlatform(const std::string& platformName);
// Phones and tablets: the touch controls are shown there.
bool isMobilePlatform(const std::string& platformName);

}  // namespace platform
