// The haze toward the distance, one for every shader that draws the world and
// for the sky it fades into.
#pragma once

// GLSL, for a shader after its precision line: hazeAt(p, eye) is how far a
// point has faded (0 near, up to 0.9 far off); kHazeColor is what it fades to.
#define GRIDIRON_HAZE_GLSL                                               \
    "float hazeAt(vec3 p, vec3 eye) {\n"                                 \
    "    float h = clamp((length(p - eye) - 80.0) / 320.0, 0.0, 0.9);\n" \
    "    return h * h * (3.0 - 2.0 * h);\n"                              \
    "}\n"                                                                \
    "const vec3 kHazeColor = vec3(0.60, 0.69, 0.80);\n"

namespace platform::gl {

// The sky behind the stadium: the haze's own colour, so the far stands meet it.
constexpr float kSkyColor[3] = {0.60f, 0.69f, 0.80f};

}  // namespace platform::gl
