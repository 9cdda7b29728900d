// The game's scene names, the ones scripts, the simulator and the browser
// load by. Code names a scene through these; the quoted text is the public
// name and never changes.
#pragma once

namespace frontend::sceneNames {

inline constexpr const char* kMenuMain = "menuMain";
inline constexpr const char* kMenuTeams = "menuTeams";
inline constexpr const char* kMenuTeamsPlayoffs = "menuTeamsPlayoffs";
inline constexpr const char* kMenuMyTeam = "menuMyTeam";
inline constexpr const char* kMenuTime = "menuTime";
inline constexpr const char* kMenuDifficulty = "menuDifficulty";
inline constexpr const char* kMenuPlayoffBracket = "menuPlayoffBracket";
inline constexpr const char* kMenuOptions = "menuOptions";
inline constexpr const char* kStadium = "Stadium";
inline constexpr const char* kDemo = "demo";

}  // namespace frontend::sceneNames
