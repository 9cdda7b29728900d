/*
 * Records the ball and the active players during each play and plays the tape back while the
 * engine is paused. update samples every second frame from the snap until the ball is dead, into a
 * ring that drops its oldest samples. open saves the objects' places, pauses the match and lets
 * tick drive the playback; close puts everything back. The buttons change only speed, frame or
 * camera values and then call apply, which poses the scene from them.
 */
#include "match/instantReplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <string>

#include "match/gameScript.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;
using platform::SceneObject;

void instantReplay::describe(platform::ClassBuilder<instantReplay>& c) {
    c.field("game", &instantReplay::game)
        .field("control", &instantReplay::control)
        .field("panel", &instantReplay::panel)
        .field("label", &instantReplay::label)
        .field("marker", &instantReplay::marker)
        .field("opened", &instantReplay::opened)
        .field("speed", &instantReplay::speed)
        .field("frame", &instantReplay::frame)
        .field("frames", &instantReplay::frames)
        .field("carrier", &instantReplay::carrier)
        .field("followBall", &instantReplay::followBall)
        .field("yaw", &instantReplay::yaw)
        .field("pitch", &instantReplay::pitch)
        .field("distance", &instantReplay::distance);
    c.op("open", &instantReplay::open)
        .op("close", &instantReplay::close)
        .op("pause", &instantReplay::pause)
        .op("normal", &instantReplay::normal)
        .op("half", &instantReplay::half)
        .op("quarter", &instantReplay::quarter)
        .op("step", &instantReplay::step)
        .op("back", &instantReplay::back)
        .op("forth", &instantReplay::forth)
        .op("turnLeft", &instantReplay::turnLeft)
        .op("turnRight", &instantReplay::turnRight)
        .op("zoomIn", &instantReplay::zoomIn)
        .op("zoomOut", &instantReplay::zoomOut)
        .op("follow", &instantReplay::follow);
}
GRIDIRON_DEFINE_COMPONENT(instantReplay, platform::Component)

// 12 bytes an object, 290 a sample (with padding): 174,000 bytes for a
// 20-second play, 261,000 for the whole ring.
static_assert(sizeof(instantReplay::Pose) == 12 && sizeof(instantReplay::Sample) == 290);
// A sample is 24 poses of 12 bytes, the carrier byte and one byte of padding, and the ring holds
// 900 of them.
static_assert(instantReplay::kBytes < 300 * 1024);

namespace {

// Positions are kept in steps of 1/64 unit, which lets an int16 reach about 512 units either way.
constexpr float kPositionScale = 64.0f;
constexpr float kAngleScale = 65536.0f / 360.0f;

std::int16_t quantise(float v, float scale) {
    // Values out of range stop at the limit instead of wrapping to the far side: 600 units would
    // be 38400 steps and is kept as 32767.
    return static_cast<std::int16_t>(std::clamp(std::lround(v * scale), -32768l, 32767l));
}
// Angles wrap: a turn is 65536 steps, so the int16 keeps any angle.
std::int16_t quantiseAngle(float degrees) {
    // The mask keeps the low 16 bits, so 270 and -90 degrees are stored as the same number.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(std::lround(degrees * kAngleScale) & 0xFFFF));
}
float angleBetween(std::int16_t a, std::int16_t b, float t) {
    // The difference wraps to an int16, which gives the shorter way round. From 350 to 10 degrees
    // it is 20 degrees forward, and halfway comes out at 0 instead of 180.
    const auto d = static_cast<std::int16_t>(static_cast<std::uint16_t>(b) - static_cast<std::uint16_t>(a));
    return (a + d * t) / kAngleScale;
}

}  // namespace

// Playback runs between samples, so a single one has no length to play.
bool instantReplay::available() const { return !live_ && count_ >= 2; }

void instantReplay::update() {
    if (G::ballSnapped) {
        if (!live_) {
            // The snap: a new tape of the players on the field now.
            live_ = true;
            // Starting from 0 makes the snap's own frame the first sample.
            liveFrames_ = 0;
            first_ = count_ = 0;
            objects_.clear();
            auto* g = game ? game->get<gameScript>() : nullptr;
            if (g) {
                // The ball must go in first: record and apply both take index 0 to be the ball.
                objects_.push_back(g->ball);
                // The list is fixed for the whole play, so an index means the same object in every
                // sample. It stops at kObjects, the number of poses in a sample.
                for (const unitSlot& s : kAllPlayerSlots)
                    if (SceneObject* p = (g->*s.ref).get();
                        p && p->activeInHierarchy() && objects_.size() < kObjects)
                        objects_.push_back(g->*s.ref);
            }
            // The ring is allocated at the first snap and reused for later plays.
            if (tape_.empty()) tape_.resize(kSamples);
        }
        // Frames 0, 2, 4 and so on are recorded, so sample n belongs to frame 2n; playback halves
        // its frame number for this reason.
        if (liveFrames_++ % 2 == 0) record();
    } else {
        live_ = false;
    }
    if (SceneObject* c = control.get(); c && c->activeSelf() != available()) c->setActive(available());
}

void instantReplay::record() {
    // Once the ring is full, this slot is the oldest sample. With 900 samples and first_ at 5,
    // slot 905 % 900 = 5 is overwritten and first_ moves to 6.
    Sample& s = tape_[(first_ + count_) % kSamples];
    if (count_ < kSamples)
        ++count_;
    else
        first_ = (first_ + 1) % kSamples;
    s.carrier = kNoCarrier;
    const SceneObject* carried = game ? game->get<gameScript>()->ballCarrier.get() : nullptr;
    for (std::size_t i = 0; i < kObjects; ++i) {
        const SceneObject* o = i < objects_.size() ? objects_[i].get() : nullptr;
        if (!o) {
            // The slot may still hold a pose from an earlier lap or play, so it is cleared.
            s.poses[i] = {};
            continue;
        }
        const glm::vec3 p = o->worldPosition();
        s.poses[i] = {quantise(p.x, kPositionScale), quantise(p.y, kPositionScale),
                      quantise(p.z, kPositionScale), quantiseAngle(o->euler.x),
                      quantiseAngle(o->euler.y),     quantiseAngle(o->euler.z)};
        // The ball at index 0 is never its own carrier. With nobody holding it, as during a pass,
        // the sample keeps kNoCarrier.
        if (o == carried && i > 0) s.carrier = static_cast<std::uint8_t>(i);
    }
}

glm::vec3 instantReplay::recordedPosition(std::size_t object, float atFrame) const {
    if (count_ == 0 || object >= kObjects) return glm::vec3(0.0f);
    // Frame 5 becomes 2.5, halfway between samples 2 and 3. Frames beyond either end use the
    // nearest sample.
    const float at = std::clamp(atFrame / 2.0f, 0.0f, float(count_ - 1));
    const auto i = std::min(static_cast<std::size_t>(at), count_ - 1);
    // At the last sample both ends are the same one, so nothing past the tape is read.
    const std::size_t j = std::min(i + 1, count_ - 1);
    const float t = at - float(i);
    const Pose& a = sample(i).poses[object];
    const Pose& b = sample(j).poses[object];
    return glm::vec3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t) / kPositionScale;
}

void instantReplay::open() {
    // An engine already paused by something else is refused, because close would end that pause
    // too.
    if (opened || !available() || engine().paused()) return;
    saved_.clear();
    auto keep = [this](SceneObject* o) {
        if (o) saved_.push_back({o, o->position, o->euler});
    };
    for (const platform::ObjectRef& r : objects_) keep(r.get());
    if (platform::Camera* cam = platform::mainCamera(scene())) keep(&cam->object());
    keep(marker.get());
    // apply switches the marker on and off, so its state is kept for close.
    markerWasActive_ = marker && marker->activeSelf();
    opened = true;
    // 600 samples span 599 gaps of two frames, or 1198 frames.
    frames = int(count_ - 1) * 2;
    frame = 0;
    sub_ = 0.0f;
    speed = lastSpeed_ = 1.0f;
    engine().setPaused(true);
    engine().setPausedTick([this] { tick(); });
    show(true);
    apply();
}

void instantReplay::close() {
    if (!opened) return;
    // Back exactly as the match left them, in reverse so a camera kept twice ends as it was.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        it->object->position = it->position;
        it->object->euler = it->euler;
    }
    // The saved places are dropped once restored, so they serve one replay only.
    saved_.clear();
    if (marker) marker->setActive(markerWasActive_);
    opened = false;
    show(false);
    // The callback is removed before the match runs again.
    engine().setPausedTick(nullptr);
    engine().setPaused(false);
}

void instantReplay::show(bool on) {
    if (SceneObject* p = panel.get()) p->setActive(on);
    // The replay button and the panel are opposites, and the button returns only while there is a
    // tape to play.
    if (SceneObject* c = control.get()) c->setActive(!on && available());
}

// Toggles, going back to the last running speed, so half speed resumes as half speed.
void instantReplay::pause() {
    if (speed > 0.0f) {
        lastSpeed_ = speed;
        speed = 0.0f;
    } else {
        speed = lastSpeed_;
    }
    apply();
}
void instantReplay::normal() { speed = 1.0f, apply(); }
void instantReplay::half() { speed = 0.5f, apply(); }
void instantReplay::quarter() { speed = 0.25f, apply(); }
void instantReplay::step() {
    // Stepping also pauses; the running speed is kept for pause to restore.
    if (speed > 0.0f) lastSpeed_ = speed;
    speed = 0.0f;
    sub_ = 0.0f;
    frame = std::min(frame + 1, frames);
    apply();
}
void instantReplay::back() {
    sub_ = 0.0f;
    // 15 frames are a quarter of a second. The speed is kept, so a running replay plays on from
    // there.
    frame = std::max(frame - 15, 0);
    apply();
}
void instantReplay::forth() {
    sub_ = 0.0f;
    frame = std::min(frame + 15, frames);
    apply();
}
void instantReplay::turnLeft() { yaw -= 15.0f, apply(); }
void instantReplay::turnRight() { yaw += 15.0f, apply(); }
void instantReplay::zoomIn() { distance = std::max(distance - 4.0f, 8.0f), apply(); }
void instantReplay::zoomOut() { distance = std::min(distance + 4.0f, 80.0f), apply(); }
void instantReplay::follow() { followBall = !followBall, apply(); }

void instantReplay::tick() {
    if (!opened) return;
    // Slow speeds add up until a whole frame is due: at 0.25 the frame moves on every fourth tick,
    // and when paused it never does.
    sub_ += std::max(speed, 0.0f);
    while (sub_ >= 1.0f) {
        sub_ -= 1.0f;
        ++frame;
    }
    // At the end the replay holds its last frame, and the leftover fraction is dropped.
    if (frame >= frames) {
        frame = frames;
        sub_ = 0.0f;
    }
    apply();
}

void instantReplay::apply() {
    if (!opened || count_ == 0) return;
    // frame is an exposed field, so it may have been set out of range.
    frame = std::clamp(frame, 0, frames);
    const float at = float(frame) + sub_;
    const float s = std::clamp(at / 2.0f, 0.0f, float(count_ - 1));
    const auto i = std::min(static_cast<std::size_t>(s), count_ - 1);
    const std::size_t j = std::min(i + 1, count_ - 1);
    const float t = s - float(i);
    for (std::size_t k = 0; k < objects_.size(); ++k) {
        SceneObject* o = objects_[k].get();
        if (!o) continue;
        const Pose& a = sample(i).poses[k];
        const Pose& b = sample(j).poses[k];
        o->setWorldPosition(recordedPosition(k, at));
        o->euler = {angleBetween(a.pitch, b.pitch, t), angleBetween(a.yaw, b.yaw, t),
                    angleBetween(a.roll, b.roll, t)};
    }
    // A carrier cannot be blended like a position, so the nearer sample decides.
    const std::uint8_t c = sample(t < 0.5f ? i : j).carrier;
    carrier = c == kNoCarrier ? -1 : int(c);
    if (SceneObject* m = marker.get()) {
        m->setActive(carrier >= 0);
        if (carrier >= 0)
            m->setWorldPosition(recordedPosition(std::size_t(carrier), at) + glm::vec3(0.0f, 0.06f, 0.0f));
    }
    // The camera turns around the ball where it was snapped, or follows it.
    const glm::vec3 target = followBall ? recordedPosition(0, at) : recordedPosition(0, 0.0f);
    if (platform::Camera* cam = platform::mainCamera(scene())) {
        SceneObject& o = cam->object();
        const float y = glm::radians(yaw), p = glm::radians(pitch);
        // The direction has length 1, so distance is the true distance to the target. Yaw 0 and
        // pitch 0 put the camera on the +z side, and yaw 90 on the +x side.
        const glm::vec3 dir{dmath::sin(y) * dmath::cos(p), dmath::sin(p), dmath::cos(y) * dmath::cos(p)};
        o.setWorldPosition(target + dir * distance);
        o.lookAt(target);
    }
    if (auto* text = label ? label->get<platform::Text>() : nullptr) {
        char buf[96];
        const char* rate = speed <= 0.0f ? "paused" : speed >= 1.0f ? "1x" : speed >= 0.5f ? "1/2x" : "1/4x";
        // Tenths of a second in whole numbers: the browser build carries no float printing.
        const int now = frame / 6, all = frames / 6;
        // Six frames make a tenth of a second: frame 754 gives 125 and prints as 12.5.
        std::snprintf(buf, sizeof buf, "Replay %d.%d / %d.%d s   %s%s", now / 10, now % 10, all / 10,
                      all % 10, frame >= frames ? "end" : rate, followBall ? "   ball cam" : "");
        // The text is written only when it has changed.
        if (text->text != buf) text->text = buf;
    }
}
