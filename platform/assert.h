// The engine's assert: a programmer's mistake (a scene wired wrongly, a call
// that cannot be made) stops a debug build with a message naming what is wrong.
// Release builds compile the checks out and never evaluate their condition.
// Tests replace the handler to see a failure instead of dying of it.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct AssertFailure {
    const char* condition = "";
    std::string message;
    const char* file = "";
    int line = 0;
};

using AssertHandler = std::function<void(const AssertFailure&)>;

// Installs handler (null: the default, which prints the failure to stderr and
// aborts) and returns the one it replaces.
AssertHandler setAssertHandler(AssertHandler handler);

// Calls the installed handler; the default never returns.
void assertFailed(const char* condition, const std::string& message, const char* file, int line);

// Restores the handler it replaced when it goes out of scope.
class ScopedAssertHandler {
public:
    explicit ScopedAssertHandler(AssertHandler handler) : previous_(setAssertHandler(std::move(handler))) {}
    ~ScopedAssertHandler() { setAssertHandler(std::move(previous_)); }
    ScopedAssertHandler(const ScopedAssertHandler&) = delete;
    ScopedAssertHandler& operator=(const ScopedAssertHandler&) = delete;

private:
    AssertHandler previous_;
};

// The rule checks of the game state (GRIDIRON_INVARIANT) are on in debug
// builds and off in release builds until a program turns them on, as the
// simulator and the tests do. Off, a check costs one test of this switch.
void setInvariantChecks(bool on);
bool invariantChecks();

}  // namespace platform

// A rule the game state must keep, reported through the assert handler.
// Unlike GRIDIRON_ASSERT it survives release builds behind the switch above,
// so the Release tests and soaks run with it; the condition is evaluated only
// while the checks are on.
#define GRIDIRON_INVARIANT(condition, message)       \
    ((!::platform::invariantChecks() || (condition)) \
         ? (void)0                                   \
         : ::platform::assertFailed(#condition, (message), __FILE__, __LINE__))

#ifdef NDEBUG
// Unevaluated, so the names a check reads still count as used.
#define GRIDIRON_ASSERT(condition, message) ((void)sizeof((condition) ? 1 : 0), (void)sizeof(message))
#else
#define GRIDIRON_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::platform::assertFailed(#condition, (message), __FILE__, __LINE__))
#endif
