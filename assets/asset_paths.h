// Resource paths of everything gridiron-assetgen makes, for the scene builders,
// the renderer and the tests. Paths are relative to the asset folder and carry
// no extension: Resources adds ".png" for textures and sprites and ".pcm" for
// clips. Team art is a prefix joined directly to the team name
// (teamPath(kHelmetSprite, "Chiefs") == "Textures/helmetChiefs").
//
// Header-only and free of generator code: game code includes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace assets {

// --- Teams ------------------------------------------------------------------
// Every team the game offers; each has all of the team art below.
// Conference 1 is the AFC side of the playoff bracket, 2 the NFC side.
struct Team {
    std::string_view name;
    int conference;
};

inline constexpr std::array<Team, 14> kTeams{{
    {"Chiefs", 1},
    {"Raiders", 1},
    {"Browns", 1},
    {"Steelers", 1},
    {"Bills", 1},
    {"Ravens", 1},
    {"Chargers", 1},
    {"Eagles", 2},
    {"Buccaneers", 2},
    {"Packers", 2},
    {"Cardinals", 2},
    {"Rams", 2},
    {"Seahawks", 2},
    {"Saints", 2},
}};

inline std::string teamPath(std::string_view prefix, std::string_view team) {
    std::string path(prefix);
    path += team;
    return path;
}

// --- Team art: prefixes, joined directly to a team name ----------------------
// Helmet pictures for the menus and the playoff bracket: 256x256, the helmet
// seen from its left side, facing right, on a transparent background.
inline constexpr std::string_view kHelmetSprite = "Textures/helmet";
// End-zone art, 1024x208 (the 49.2 x 10 yard end zone between the sidelines).
// The team name reads upright when the bottom row lies along the goal line
// and the viewer stands on the field looking into the end zone.
inline constexpr std::string_view kEndzoneHome = "Textures/Endzones/endzoneHome";
inline constexpr std::string_view kEndzoneVisitors = "Textures/Endzones/endzoneVisitors";

// Uniform textures, on the "_MainTex" slot of the model's children.
// All wrap around their part: u runs once around it with u = 0.25 at the
// front centre, u = 0.75 at the back centre and u = 0 / 0.5 at the right and
// left sides; v = 0 is the top row (towards the head), v = 1 the bottom.
//  helmet  256x128: shell; a stripe runs over the crown along u = 0.25 and
//          u = 0.75 for v < 0.5; a team badge on each side (u = 0, 0.5) at v ~ 0.4.
//  jersey  256x256: body colour with trim bands at the shoulders (v < 0.2) and
//          the hem (v > 0.9), thin piping down the sides, a V-neck at the
//          front; u 0.1..0.4 and 0.6..0.9 by v 0.25..0.85 stay plain for the
//          number decals.
//  legs    128x128: socks in the body colour with trim bands, white tape at
//          v 0.78..0.86, black shoes below.
//  pants   128x128: pants colour, a trim stripe down each side (u = 0, 0.5),
//          a belt band at the top.
inline constexpr std::string_view kHelmetTexture = "Textures/helmets/helmet";
inline constexpr std::string_view kJerseyTexture = "Textures/jerseys/jersey";
inline constexpr std::string_view kLegsTexture = "Textures/legs/legs";
// The team's sideline strip beside the field, 1024x64 opaque: the jersey
// colour between trim bands, the team name three times along it, reading
// left to right along the image's width.
inline constexpr std::string_view kSideline = "Textures/Sidelines/sideline";
inline constexpr std::string_view kPantsTexture = "Textures/pants/pants";
// The light away uniform of colour-safe uniforms, laid out as the three above:
// a white body, the team's jersey colour as its trim.
inline constexpr std::string_view kJerseyAwayTexture = "Textures/jerseys/jerseyAway";
inline constexpr std::string_view kLegsAwayTexture = "Textures/legs/legsAway";
inline constexpr std::string_view kPantsAwayTexture = "Textures/pants/pantsAway";

// --- Appearance ---------------------------------------------------------------
// Skin of arms, face and hands, tones 1 to 3 (64x64, plain skin, tileable).
inline constexpr std::array<std::string_view, 3> kSkinTones{
    "Textures/Arms/SkinTone1", "Textures/Arms/SkinTone2", "Textures/Arms/SkinTone3"};
// Their base colours (8-bit sRGB), light to dark: the generator shades them,
// the editor picks a readable label for each swatch from them.
inline constexpr std::array<std::array<unsigned char, 3>, 3> kSkinToneRgb{
    {{236, 192, 160}, {192, 134, 96}, {112, 72, 48}}};

// Jersey-number decals, digit 0 to 9: 128x128, a white digit with a dark
// outline on a transparent background, upright. The same digit serves the
// single, tens and ones sets.
inline constexpr std::array<std::string_view, 10> kDigits{
    "Textures/Numbers/number0", "Textures/Numbers/number1", "Textures/Numbers/number2",
    "Textures/Numbers/number3", "Textures/Numbers/number4", "Textures/Numbers/number5",
    "Textures/Numbers/number6", "Textures/Numbers/number7", "Textures/Numbers/number8",
    "Textures/Numbers/number9"};

// --- The field -------------------------------------------------------------------
// One opaque texture for the ground quad x -26.6..26.6, z -10..110 (yards).
// Column c covers x = kFieldMinX + c / kFieldPixelsPerYard, row r covers
// z = kFieldMinZ + r / kFieldPixelsPerYard: row 0 lies along the user's end
// line (z = -10), the last row along the computer's (z = 110); so
// u = (x - kFieldMinX) / width and v = (z - kFieldMinZ) / length, with v = 0
// the first row of the file. It shows grass in 5-yard mowing bands, the
// white sideline borders (|x| > 24.6), yard lines every 5 yards, goal lines,
// numbers every 10 yards, hash marks and the try marks on the 3-yard lines.
// The end zones are plain darker grass; the end-zone art goes over them.
inline constexpr std::string_view kFieldTexture = "Textures/field";
inline constexpr float kFieldMinX = -26.6f;
inline constexpr float kFieldMaxX = 26.6f;
inline constexpr float kFieldMinZ = -10.0f;
inline constexpr float kFieldMaxZ = 110.0f;
inline constexpr int kFieldPixelsPerYard = 15;
inline constexpr int kFieldWidthPx = 798;    // 53.2 yards
inline constexpr int kFieldLengthPx = 1800;  // 120 yards
inline constexpr float kSidelineX = 24.6f;
inline constexpr float kHashX = 3.08f;  // hash marks at +-kHashX

// --- Objects -----------------------------------------------------------------------
// The football: 128x64 wrapped along its long axis (u around, v from tip to
// tip): brown leather, white laces on u ~ 0.25, white stripes near both tips.
inline constexpr std::string_view kFootball = "Textures/football";
// Spectators in the stands, 512x128, tiles horizontally.
inline constexpr std::string_view kCrowd = "Textures/crowd";
// A soft dark blob for shadows on the grass, 128x128, alpha only.
inline constexpr std::string_view kShadow = "Textures/shadow";

// --- UI ------------------------------------------------------------------------------
// All on transparent backgrounds. White shapes are meant to be tinted.
inline constexpr std::string_view kButton = "Sprites/UI/button";            // 256x96 rounded, glossy blue
inline constexpr std::string_view kButtonRound = "Sprites/UI/buttonRound";  // 128x128 round action button
inline constexpr std::string_view kPanel = "Sprites/UI/panel";  // 256x256, dark, border; corners 32 px
// The game's name for the main menu, 1024x256: gold capitals with a dark
// outline and a drop shadow, a white stripe of a ball's lace beneath.
inline constexpr std::string_view kTitle = "Sprites/UI/title";
// Ground rings, 256x256: radius 96 px, 16 px wide, see-through middle.
inline constexpr std::string_view kCircleTarget = "Sprites/UI/circleTarget";    // yellow
inline constexpr std::string_view kCircleCarrier = "Sprites/UI/circleCarrier";  // blue
// The user defender's marker (magenta): a ring with an arrowhead pointing to the top
// of the image (the marker's forward direction when laid flat).
inline constexpr std::string_view kCircleDefense = "Sprites/UI/circleDefense";
// Colour-safe uniforms' markers, 256x256: the pass targets a ring of twelve
// dashes, the steered player a double ring; the line to gain as dashes
// (64x8, white dashes along u, tinted by the line's colour).
inline constexpr std::string_view kCircleTargetSafe = "Sprites/UI/circleTargetSafe";
inline constexpr std::string_view kCircleCarrierSafe = "Sprites/UI/circleCarrierSafe";
inline constexpr std::string_view kLineDashed = "Textures/lineDashed";
inline constexpr std::string_view kJoystickRing = "Sprites/UI/joystickRing";  // 256x256
inline constexpr std::string_view kJoystickKnob = "Sprites/UI/joystickKnob";  // 128x128
inline constexpr std::string_view kFlash = "Sprites/UI/flash";                // 64x64 soft white glow
inline constexpr std::string_view kGlowball = "Sprites/UI/glowball";          // 64x64 glowing ball
// Extra-point accuracy bar, 512x64: red at both ends through yellow to green
// in the middle.
inline constexpr std::string_view kSliderBar = "Sprites/UI/sliderBar";
inline constexpr std::string_view kSliderMarker = "Sprites/UI/sliderMarker";  // 32x96 white post
// Edge pointers to the ball, 64x64 white arrowheads pointing up, down, left, right.
inline constexpr std::string_view kPointerUp = "Sprites/UI/pointerUp";
inline constexpr std::string_view kPointerDown = "Sprites/UI/pointerDown";
inline constexpr std::string_view kPointerLeft = "Sprites/UI/pointerLeft";
inline constexpr std::string_view kPointerRight = "Sprites/UI/pointerRight";
// A cheerleader, 128x256, facing the viewer with pom-poms raised: white top,
// red skirt, gold pom-poms.
inline constexpr std::string_view kCheerleader = "Sprites/UI/cheerleader";

// --- Font ------------------------------------------------------------------------------
// A TrueType file, not loaded through Resources: the renderer bakes its atlas.
inline constexpr std::string_view kFontFile = "Fonts/DejaVuSans.ttf";
inline constexpr std::string_view kFontBoldFile = "Fonts/DejaVuSans-Bold.ttf";

// --- Sounds: 16-bit mono PCM at 22050 Hz -------------------------------------------------
inline constexpr std::string_view kSoundCrowdCheer = "Sounds/crowdCheer";
inline constexpr std::string_view kSoundFootballKick = "Sounds/footballKick";
inline constexpr std::string_view kSoundQbHut = "Sounds/qbHut";
inline constexpr std::string_view kSoundTackled = "Sounds/tackled";
inline constexpr std::string_view kSoundWhistle = "Sounds/whistle";
inline constexpr std::string_view kSoundCatch = "Sounds/catch";
inline constexpr std::string_view kSoundBlock = "Sounds/block";
inline constexpr std::string_view kSoundBigHit = "Sounds/bigHit";
// Short on purpose: a scene change waits for the button sound to finish.
inline constexpr std::string_view kSoundButton = "Sounds/button";
// One cleat on turf, for the steered player's footstep part.
inline constexpr std::string_view kSoundFootstep = "Sounds/footstep";

// The stands' murmur, looped under a whole match (its end runs into its start).
inline constexpr std::string_view kSoundCrowdAmbience = "Sounds/crowdAmbience";
// The home crowd's groan at the computer's scores.
inline constexpr std::string_view kSoundCrowdGroan = "Sounds/crowdGroan";
inline constexpr std::string_view kSoundStingTouchdown = "Sounds/stingTouchdown";
inline constexpr std::string_view kSoundStingFinal = "Sounds/stingFinal";
// The menus: the focus moving, a pick, a start.
inline constexpr std::string_view kSoundUiFocus = "Sounds/uiFocus";
inline constexpr std::string_view kSoundUiPick = "Sounds/uiPick";
inline constexpr std::string_view kSoundUiStart = "Sounds/uiStart";

inline constexpr std::array<std::string_view, 17> kSounds{
    kSoundCrowdCheer,    kSoundFootballKick, kSoundQbHut,          kSoundTackled,    kSoundWhistle,
    kSoundCatch,         kSoundBlock,        kSoundBigHit,         kSoundButton,     kSoundFootstep,
    kSoundCrowdAmbience, kSoundCrowdGroan,   kSoundStingTouchdown, kSoundStingFinal, kSoundUiFocus,
    kSoundUiPick,        kSoundUiStart};

}  // namespace assets
