#include "platform/gl/celebration_poses.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace platform::gl {

namespace {

// One keyframe. Angles in degrees as in PlayerPose: arms swing forward from
// hanging (90 straight ahead, 180 straight up), spread outward from the side
// (negative: across the body), elbows bend the forearm forward; thighs swing
// forward, knees bend the shin back; lean tips the torso forward; yaw turns
// the whole figure; lift raises it (a jump), in yards.
struct Key {
    float t;
    float lift, yaw, lean;
    float thL, thR, knL, knR;
    float armL, armR, elL, elR, spL, spR;
};

struct Celebration {
    std::string_view name;
    std::initializer_list<Key> keys;  // the last key's time is the loop's length
};

// clang-format off
//        t     lift  yaw   lean   thL  thR  knL  knR   armL armR  elL  elR  spL  spR
const Celebration kCelebrations[] = {
    // Jumping with both fists pumped overhead.
    {"celebration1", {
        {0.00f, 0.00f,   0,    5,    25,  25,  50,  50,   150, 150,  40,  40,  25,  25},
        {0.30f, 0.35f,   0,   -5,     5,   5,  15,  15,   180, 180,   5,   5,  15,  15},
        {0.70f, 0.00f,   0,    5,    25,  25,  50,  50,   150, 150,  40,  40,  25,  25}}},
    // Arms folded on the chest, rocking back proudly.
    {"celebrationArmsCrossed", {
        {0.00f, 0.00f,   0,   -2,     0,   0,   5,   5,    70,  70, 120, 120, -45, -45},
        {1.00f, 0.00f,  15,   -9,     0,   0,   5,   5,    75,  75, 125, 125, -50, -50},
        {2.00f, 0.00f,   0,   -2,     0,   0,   5,   5,    70,  70, 120, 120, -45, -45}}},
    // A full turn on one foot with the arms out.
    {"celebrationSpin", {
        {0.00f, 0.05f,   0,    0,     0,  45,   5,  80,    20,  20,  10,  10,  85,  85},
        {0.50f, 0.10f, 180,    0,     0,  45,   5,  80,    20,  20,  10,  10,  90,  90},
        {1.00f, 0.05f, 360,    0,     0,  45,   5,  80,    20,  20,  10,  10,  85,  85}}},
    // Crouched and flexing, fists driven down in front, then double biceps.
    {"celebrationHulk", {
        {0.00f, 0.00f,   0,   30,    40,  40,  70,  70,    25,  25, 110, 110,  35,  35},
        {0.60f, 0.00f,   0,   35,    45,  45,  80,  80,    30,  30, 115, 115,  30,  30},
        {1.00f, 0.00f,   0,    0,    15,  15,  25,  25,    90,  90, 130, 130,  90,  90},
        {1.60f, 0.00f,   0,   -5,    15,  15,  25,  25,    95,  95, 140, 140,  95,  95},
        {2.00f, 0.00f,   0,   30,    40,  40,  70,  70,    25,  25, 110, 110,  35,  35}}},
    // Sliding steps back with the arms punching down and forward in turn.
    {"celebrationRunningMan", {
        {0.00f, 0.00f,   0,   10,    70, -25,  80,  20,    80,  10,  90,  90,  10,  10},
        {0.30f, 0.10f,   0,   10,   -25,  70,  20,  80,    10,  80,  90,  90,  10,  10},
        {0.60f, 0.00f,   0,   10,    70, -25,  80,  20,    80,  10,  90,  90,  10,  10}}},
    // A deep bow, one hand across the waist, the other swept out behind.
    {"celebrationBow", {
        {0.00f, 0.00f,   0,    0,     0,   0,   5,   5,     0,   0,  10,  10,  12,  12},
        {0.80f, 0.00f,   0,   70,   -10,  10,  10,  20,   -40,  45,  10, 100,  40, -35},
        {1.80f, 0.00f,   0,   72,   -10,  10,  10,  20,   -45,  45,  10, 100,  45, -35},
        {2.60f, 0.00f,   0,    0,     0,   0,   5,   5,     0,   0,  10,  10,  12,  12}}},
    // Knock-kneed shuffling, knees wobbling in, hands flapping at the sides.
    {"celebrationWhiteShoes", {
        {0.00f, 0.05f, -10,    8,    35,   5,  60,  10,    30,  30,  60,  60,  55,  25},
        {0.25f, 0.15f,  10,    8,     5,  35,  10,  60,    30,  30,  60,  60,  25,  55},
        {0.50f, 0.05f, -10,    8,    35,   5,  60,  10,    30,  30,  60,  60,  55,  25}}},
    // The trophy pose: left knee up, right arm stiff out front, ball hand tucked.
    {"celebrationHeisman", {
        {0.00f, 0.00f,   0,    5,     0,   0,   5,   5,    10,  10,  20,  20,  12,  12},
        {0.50f, 0.05f,   0,   12,    90,   0,  95,   5,    25,  90, 110,   0,  10,   5},
        {2.20f, 0.05f,   0,   12,    90,   0,  95,   5,    25,  90, 110,   0,  10,   5},
        {2.60f, 0.00f,   0,    5,     0,   0,   5,   5,    10,  10,  20,  20,  12,  12}}},
    // Both hands at the waist buckling the title belt, then raising it high.
    {"celebrationBelt", {
        {0.00f, 0.00f,   0,    0,     0,   0,   5,   5,    20,  20,  75,  75, -15, -15},
        {0.80f, 0.00f,   0,    5,     0,   0,   5,   5,    25,  25,  85,  85, -20, -20},
        {1.40f, 0.00f,   0,   -8,     0,   0,   5,   5,   170, 170,  10,  10,  25,  25},
        {2.20f, 0.00f,   0,   -8,     0,   0,   5,   5,   175, 175,   5,   5,  30,  30},
        {2.80f, 0.00f,   0,    0,     0,   0,   5,   5,    20,  20,  75,  75, -15, -15}}},
    // Crouched low, paws at the chest, quick little hops.
    {"celebrationSquirrel", {
        {0.00f, 0.00f,   0,   35,    70,  70, 110, 110,    60,  60, 150, 150,  -5,  -5},
        {0.20f, 0.18f,  10,   30,    60,  60,  90,  90,    65,  65, 150, 150,  -5,  -5},
        {0.45f, 0.00f,   0,   35,    70,  70, 110, 110,    60,  60, 150, 150,  -5,  -5},
        {0.65f, 0.18f, -10,   30,    60,  60,  90,  90,    65,  65, 150, 150,  -5,  -5},
        {0.90f, 0.00f,   0,   35,    70,  70, 110, 110,    60,  60, 150, 150,  -5,  -5}}},
    // The dab: one arm flung up and out, the face buried in the other elbow.
    {"celebrationDab", {
        {0.00f, 0.00f,   0,    0,     0,   0,   5,   5,    10,  10,  20,  20,  12,  12},
        {0.25f, 0.00f, -20,   25,     5,   0,  15,   5,   140, 120,   0, 130,  60, -45},
        {1.20f, 0.00f, -20,   25,     5,   0,  15,   5,   140, 120,   0, 130,  60, -45},
        {1.50f, 0.00f,   0,    0,     0,   0,   5,   5,    10,  10,  20,  20,  12,  12}}},
    // Both arms straight up, the referee's signal, bouncing on the toes.
    {"celebrationTD", {
        {0.00f, 0.00f,   0,    8,    25,  25,  45,  45,   170, 170,   0,   0,  10,  10},
        {0.35f, 0.15f,   0,    0,     0,   0,   5,   5,   180, 180,   0,   0,   4,   4},
        {0.70f, 0.00f,   0,    8,    25,  25,  45,  45,   170, 170,   0,   0,  10,  10}}},
    // Leaning back, one hand cracking the whip forward as the leg kicks out.
    {"celebrationWhip", {
        {0.00f, 0.00f,  15,  -12,     0,  10,   5,  10,    20, 130,  30,  80,  20,  20},
        {0.40f, 0.00f,  25,  -15,     0,  50,   5,   5,    20,  80,  30,   5,  20,  10},
        {1.00f, 0.00f,  15,  -12,     0,  10,   5,  10,    20, 130,  30,  80,  20,  20}}},
    // One hand up waving side to side, knees bouncing, hips rocking.
    {"celebrationNaeNae", {
        {0.00f, 0.00f, -15,    5,    20,  20,  40,  40,    20, 165,  60,  20,  25,  40},
        {0.40f, 0.00f,  15,    5,    10,  10,  20,  20,    20, 165,  60,  20,  25, -10},
        {0.80f, 0.00f, -15,    5,    20,  20,  40,  40,    20, 165,  60,  20,  25,  40}}},
    // Jabs at the air, left and right in turn.
    {"celebrationPunch", {
        {0.00f, 0.00f,  -8,   15,    25, -10,  35,  15,    90,  55,   0, 120,   5,   5},
        {0.25f, 0.00f,   8,   15,   -10,  25,  15,  35,    55,  90, 120,   0,   5,   5},
        {0.50f, 0.00f,  -8,   15,    25, -10,  35,  15,    90,  55,   0, 120,   5,   5}}},
    // Salsa steps: hips turning, forward and back, arms up as with a partner.
    {"celebrationSalsa", {
        {0.00f, 0.00f, -25,    0,    30,  -5,  30,  10,    95,  95,  85,  85,  45,  45},
        {0.60f, 0.05f,  25,    0,    -5,  30,  10,  30,   100, 100,  80,  80,  50,  50},
        {1.20f, 0.00f, -25,    0,    30,  -5,  30,  10,    95,  95,  85,  85,  45,  45}}},
    // Raising the roof: both palms pushed up again and again.
    {"celebrationHands", {
        {0.00f, 0.00f,   0,    0,    15,  15,  30,  30,   150, 150,  95,  95,  40,  40},
        {0.30f, 0.08f,   0,    0,     5,   5,  10,  10,   172, 172,  20,  20,  25,  25},
        {0.60f, 0.00f,   0,    0,    15,  15,  30,  30,   150, 150,  95,  95,  40,  40}}},
    // A high kick, arms thrown out for balance.
    {"celebrationKick", {
        {0.00f, 0.00f,   0,    0,     0, -20,   5,  30,    30,  30,  20,  20,  30,  30},
        {0.50f, 0.05f,   0,  -15,     0, 115,   5,   0,    60,  40,  10,  10,  70,  70},
        {0.80f, 0.05f,   0,  -15,     0, 110,   5,   0,    60,  40,  10,  10,  70,  70},
        {1.40f, 0.00f,   0,    0,     0, -20,   5,  30,    30,  30,  20,  20,  30,  30}}},
    // Down on one knee, one finger pointed to the sky.
    {"celebrationPointToSky", {
        {0.00f, 0.00f,   0,    0,     0,   0,   5,   5,    10,  10,  20,  20,  12,  12},
        {0.80f, 0.00f,   0,    5,    90, -10,  90, 100,    20, 178,  60,   0,  10,   8},
        {2.40f, 0.00f,   0,    2,    90, -10,  90, 100,    20, 180,  60,   0,  10,   4},
        {3.00f, 0.00f,   0,    0,     0,   0,   5,   5,    10,  10,  20,  20,  12,  12}}},
};
// clang-format on

float lerp(float a, float b, float s) { return a + (b - a) * s; }

}  // namespace

std::vector<std::string_view> celebrationNames() {
    std::vector<std::string_view> out;
    for (const Celebration& c : kCelebrations) out.push_back(c.name);
    return out;
}

bool celebrationPose(std::string_view state, float time, PlayerPose& pose) {
    const Celebration* c = nullptr;
    for (const Celebration& row : kCelebrations)
        if (row.name == state) c = &row;
    if (!c || c->keys.size() < 2) return false;
    const Key* keys = c->keys.begin();
    const std::size_t n = c->keys.size();
    const float length = keys[n - 1].t;
    float t = length > 0.0f ? std::fmod(std::max(time, 0.0f), length) : 0.0f;
    std::size_t i = 0;
    while (i + 2 < n && t >= keys[i + 1].t) ++i;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    float s = b.t > a.t ? std::clamp((t - a.t) / (b.t - a.t), 0.0f, 1.0f) : 1.0f;
    s = s * s * (3.0f - 2.0f * s);  // ease in and out of every key

    pose = PlayerPose{};
    pose.bodyLift = lerp(a.lift, b.lift, s);
    pose.bodyYaw = lerp(a.yaw, b.yaw, s);
    pose.torsoLean = lerp(a.lean, b.lean, s);
    pose.thighL = lerp(a.thL, b.thL, s);
    pose.thighR = lerp(a.thR, b.thR, s);
    pose.kneeL = lerp(a.knL, b.knL, s);
    pose.kneeR = lerp(a.knR, b.knR, s);
    pose.armL = lerp(a.armL, b.armL, s);
    pose.armR = lerp(a.armR, b.armR, s);
    pose.elbow = 0.0f;
    pose.armSpread = 0.0f;
    pose.elbowL = lerp(a.elL, b.elL, s);
    pose.elbowR = lerp(a.elR, b.elR, s);
    pose.spreadL = lerp(a.spL, b.spL, s);
    pose.spreadR = lerp(a.spR, b.spR, s);
    return true;
}

}  // namespace platform::gl
