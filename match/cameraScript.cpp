#include "match/cameraScript.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "platform/assert.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/render.h"
#include "platform/scene_object.h"
#include "platform/vecmath.h"
#include "playcalling/playBook.h"
#include "state/globalScript.h"

using G = globalScript;

void cameraScript::describe(platform::ClassBuilder<cameraScript>& c) {
    CAMERA_SCRIPT_FIELDS(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(cameraScript, platform::Component)

namespace {

// The camera follows from this height; the framing never changes it.
constexpr float kHeight = 20.0f;
// The part of the screen (normalised, -1..1) the framed points keep to: clear
// of the side controls and of the scoreboard strip along the top.
constexpr float kSide = 0.85f;
constexpr float kBottom = -0.85f;
constexpr float kTop = 0.68f;
// Steps of the search: field of view from the compact to the widest, and for
// each the distance backed off. Backing off brings a point close under the
// camera into view but sends one far downfield toward the horizon, so the
// narrowest view is found first and the smallest back-off for it.
constexpr int kZoomSteps = 24;
constexpr int kBackSteps = 12;
constexpr int kCloserSteps = 4;
// A ball higher than this (a kick in flight) is framed by its spot on the
// ground, as its shadow shows it: from 20 yards up no view holds a ball near
// the camera's own height far downfield.
constexpr float kFramedBallHeight = 3.0f;
// Seconds the ball's path is looked ahead; a step longer than kBallJump yards
// is the ball put back on a spot, not flying.
constexpr float kLead = 0.3f;
constexpr float kBallJump = 3.0f;

constexpr int kMaxFramedPoints = 4;

// Whether a point in camera space (x right, y up, looking down -z) projects
// inside the framed part of the screen for a perspective of these scales
// (1 / (aspect tan(fov / 2)) and 1 / tan(fov / 2)).
bool insideView(const glm::vec3& c, float scaleX, float scaleY) {
    const float w = -c.z;
    if (w <= 1e-6f) return false;
    const float x = c.x * scaleX / w, y = c.y * scaleY / w;
    return std::abs(x) <= kSide && y >= kBottom && y <= kTop;
}

}  // namespace

void cameraScript::start() {
    target = ball;
    if (auto* cam = object().get<platform::Camera>()) sceneFieldOfView_ = cam->fieldOfView;
}

void cameraScript::smoothToward(const glm::vec3& point) {
    // velocity carries over between calls, which keeps the motion continuous when the followed
    // point changes.
    object().position = platform::smoothDamp(object().position, point, velocity, smoothTime, deltaTime());
}

void cameraScript::zoomToward(float fieldOfView) {
    auto* cam = object().get<platform::Camera>();
    if (!cam) return;
    const float time = fieldOfView > cam->fieldOfView ? widenTime : narrowTime;
    cam->fieldOfView =
        platform::smoothDamp(glm::vec3(cam->fieldOfView, 0.0f, 0.0f), glm::vec3(fieldOfView, 0.0f, 0.0f),
                             zoomVelocity, time, deltaTime())
            .x;
}

cameraScript::framing cameraScript::frameAll(std::initializer_list<glm::vec3> points, float nearOffset,
                                             float aspect) const {
    float minX = 1e30f, maxX = -1e30f, nearZ = 1e30f;
    for (const glm::vec3& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        nearZ = std::min(nearZ, p.z);
    }
    GRIDIRON_ASSERT(points.size() <= kMaxFramedPoints, "frameAll takes at most four points");
    // The camera only moves, never turns, between candidates: the points are
    // put in camera space once per back-off, and each field of view is then
    // two scales (the search runs every physics step).
    const glm::vec3 fwd = object().forward();
    const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), fwd, glm::vec3(0, 1, 0));
    // Back-offs in the order tried: none, further back, then closer in (never
    // past a yard short of the nearer point, so the camera stays on the
    // user's side).
    auto backAt = [&](int j) {
        return j <= kBackSteps ? maxBackOff * float(j) / kBackSteps
                               : -(nearOffset - 1.0f) * float(j - kBackSteps) / kCloserSteps;
    };
    constexpr int kBackOffs = kBackSteps + kCloserSteps + 1;
    glm::vec3 eye[kBackOffs];
    glm::vec3 inCamera[kBackOffs][kMaxFramedPoints];
    // The back-offs differ in z alone, so each point's share of the turn from
    // its x and y is the same for all of them and is made once. The product
    // is summed as glm's matrix times vector sums it, (x + y) + (z + w), so
    // every point comes out as the full product gives it.
    const float eyeX = (minX + maxX) * 0.5f;
    glm::vec4 fromXY[kMaxFramedPoints];
    float pointZ[kMaxFramedPoints];
    {
        int k = 0;
        for (const glm::vec3& p : points) {
            fromXY[k] = turn[0] * (p.x - eyeX) + turn[1] * (p.y - kHeight);
            pointZ[k++] = p.z;
        }
    }
    const int count = int(points.size());
    for (int j = 0; j < kBackOffs; ++j) {
        eye[j] = {eyeX, kHeight, nearZ - nearOffset - backAt(j)};
        for (int k = 0; k < count; ++k)
            inCamera[j][k] = glm::vec3(fromXY[k] + (turn[2] * (pointZ[k] - eye[j].z) + turn[3] * 1.0f));
    }
    ZoomSteps& z = zoomSteps_;
    // Compared by their bits: the cache holds for exactly these two values.
    const std::uint32_t compactBits = platform::floatBits(compactFieldOfView);
    const std::uint32_t wideBits = platform::floatBits(wideFieldOfView);
    if (!z.made || z.compact != compactBits || z.wide != wideBits) {
        z.fieldOfView.resize(kZoomSteps + 1);
        z.scaleY.resize(kZoomSteps + 1);
        for (int i = 0; i <= kZoomSteps; ++i) {
            z.fieldOfView[i] =
                compactFieldOfView + (wideFieldOfView - compactFieldOfView) * float(i) / kZoomSteps;
            z.scaleY[i] = 1.0f / dmath::tan(glm::radians(z.fieldOfView[i]) * 0.5f);
        }
        z.made = true;
        z.compact = compactBits;
        z.wide = wideBits;
    }
    framing f{};
    for (int i = 0; i <= kZoomSteps; ++i) {
        f.fieldOfView = z.fieldOfView[i];
        const float scaleY = z.scaleY[i];
        const float scaleX = scaleY / aspect;
        for (int j = 0; j < kBackOffs; ++j) {
            f.position = eye[j];
            bool all = true;
            for (int k = 0; k < count && all; ++k) all = insideView(inCamera[j][k], scaleX, scaleY);
            if (all) return f;
        }
    }
    // Nothing holds them all: the widest view, close in, keeps the nearer
    // point and as much of the field beyond it as can be seen.
    f.position.z = nearZ - 1.0f;
    return f;
}

void cameraScript::update() {
    if (G::onOffense && G::kickReturnKicked && ball) {
        glm::vec3 b = ball->worldPosition();
        smoothToward({b.x, kHeight, b.z - 5.0f});
    }
}

void cameraScript::fixedUpdate() {
    platform::SceneObject& cam = object();
    if (G::gameStarted && !G::cameraSet) {
        if (cam.position.y > startPosition.y) cam.position.y -= 0.4f;
        if (cam.position.z < startPosition.z) cam.position.z += 0.3f;
        if (cam.position.z > 30.0f && cam.position.y < startPosition.y + 2.0f) {
            G::cameraSet = true;
            if (flashes1) flashes1->setActive(false);
            if (flashes2) flashes2->setActive(false);
            if (playBook) playBook->setActive(true);
            if (::playBook* b = playBookLink_.of(playBook)) b->openKickReturn();
        }
    }
    if (!G::gameStarted || !G::cameraSet) return;
    bool framed = false;
    if (G::onOffense && !G::kickReturnKicked && ball) {
        glm::vec3 b = ball->worldPosition();
        if (!G::extraPoint)
            smoothToward({b.x, kHeight, b.z - 5.0f});
        else
            cam.position = {0.0f, kHeight, 85.0f};
    }
    if (!G::onOffense && !G::gamePaused && lb2) {
        // The steered player, head to feet, and the ball or its carrier.
        const glm::vec3 l = lb2->worldPosition();
        const float w = float(std::max(1, engine().screenWidth()));
        const float h = float(std::max(1, engine().screenHeight()));
        glm::vec3 b = ball ? ball->worldPosition() : l;
        b.y = std::min(b.y, kFramedBallHeight);
        // Where the ball will be a moment from now is framed too, so that the
        // view has widened before a kick or a pass gets there.
        const float dt = std::max(deltaTime(), 1e-4f);
        glm::vec3 ahead = b;
        if (haveLastBall_ && glm::length(b - lastBall_) < kBallJump) ahead += (b - lastBall_) * (kLead / dt);
        ahead.y = std::min(std::max(ahead.y, 0.0f), kFramedBallHeight);
        lastBall_ = b;
        haveLastBall_ = true;
        const framing f =
            frameAll({l, l + glm::vec3(0.0f, 2.0f, 0.0f), b, ahead}, G::extraPoint ? 4.0f : 5.0f, w / h);
        smoothToward(f.position);
        zoomToward(f.fieldOfView);
        framed = true;
    }
    if (!framed) haveLastBall_ = false;
    if (G::gamePaused) smoothToward({0.0f, kHeight, G::lineOfScrimmage - 5.0f});
    if (!framed && sceneFieldOfView_ > 0.0f) zoomToward(sceneFieldOfView_);
}
