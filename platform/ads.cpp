/*
 * Turns an AdsError into the fixed upper-case name used in the log.
 */
#include "platform/ads.h"

namespace platform {

const char* adsErrorName(AdsError error) {
    switch (error) {
        case AdsError::Unknown:
            return "UNKNOWN";
        case AdsError::NotInitialized:
            return "NOT_INITIALIZED";
        case AdsError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case AdsError::NoFill:
            return "NO_FILL";
        case AdsError::NotReady:
            return "NOT_READY";
        case AdsError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case AdsError::PlayerError:
            return "PLAYER_ERROR";
        case AdsError::Internal:
            return "INTERNAL_ERROR";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new one is left out.
    return "UNKNOWN";
}

}  // namespace platform
