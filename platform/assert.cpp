/*
 * Holds the process-wide assert handler and the switch for the invariant checks. assertFailed
 * passes the failure to the handler and returns if the handler does.
 */
#include "platform/assert.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

void abortWith(const AssertFailure& f) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", f.file, f.line, f.condition, f.message.c_str());
    std::fflush(stderr);
    std::abort();
}

#ifdef NDEBUG
bool checkInvariants = false;
#else
bool checkInvariants = true;
#endif

// A local static is built on first use, so an assert during another file's static initialisation
// still finds a handler.
AssertHandler& installed() {
    static AssertHandler handler = abortWith;
    return handler;
}

}  // namespace

AssertHandler setAssertHandler(AssertHandler handler) {
    AssertHandler previous = std::move(installed());
    // Null becomes the default, so assertFailed never calls an empty handler.
    installed() = handler ? std::move(handler) : AssertHandler(abortWith);
    return previous;
}

void setInvariantChecks(bool on) { checkInvariants = on; }
bool invariantChecks() { return checkInvariants; }

void assertFailed(const char* condition, const std::string& message, const char* file, int line) {
    // A copy: a handler may install another while it runs.
    AssertHandler handler = installed();
    handler(AssertFailure{condition, message, file, line});
}

}  // namespace platform
