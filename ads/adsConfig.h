// The ads service's configuration built into the game: the two game ids and
// the two interstitial ad units.
#pragma once

namespace ads {

inline constexpr const char* kAndroidGameId = "5184301";
inline constexpr const char* kIOSGameId = "5184300";
inline constexpr const char* kAndroidAdUnit = "Interstitial_Android";
inline constexpr const char* kIOSAdUnit = "Interstitial_iOS";

}  // namespace ads
