// instantReplay: the last play again, from the snap to the whistle. While a
// play is live it keeps, every second logic frame, where the players on the
// field and the ball stand and who carries the ball; between the whistle and
// the next snap its control shows the play again at full, half or quarter
// speed, paused, frame by frame or scrubbed, from a camera the player turns
// and zooms or one that follows the ball. While it is open the engine is
// paused, so no frame of the match runs; closing puts every transform back.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/component.h"
#include "platform/value.h"

class instantReplay : public platform::Component {
    GRIDIRON_COMPONENT(instantReplay)
public:
    // A transform in 12 bytes: the world position in 1/64 units, the angles
    // in 1/65536 of a turn.
    struct Pose {
        std::int16_t x, y, z, pitch, yaw, roll;
    };
    static constexpr std::size_t kObjects = 24;  // 22 players and the ball, one spare
    static constexpr std::uint8_t kNoCarrier = 0xFF;
    struct Sample {
        std::array<Pose, kObjects> poses;
        std::uint8_t carrier;  // index of the ball's carrier among the objects
    };
    // A sample every second frame, 30 seconds of play at most; a longer play
    // keeps its last 30 seconds.
    static constexpr std::size_t kSamples = 900;
    static constexpr std::size_t kBytes = kSamples * sizeof(Sample);

    platform::ObjectRef game;     // GAME_SCRIPT
    platform::ObjectRef control;  // the REPLAY control between plays
    platform::ObjectRef panel;    // the controls while open
    platform::ObjectRef label;    // the replay's time and speed
    platform::ObjectRef marker;   // the carrier's ring in the replay
    bool opened = false;
    float speed = 1.0f;  // recorded frames per frame: 1, 0.5, 0.25, 0 paused
    int frame = 0;       // logic frames since the snap
    int frames = 0;      // the last frame of the tape
    int carrier = -1;    // the shown carrier's index, -1 none
    bool followBall = false;
    float yaw = 200.0f, pitch = 28.0f, distance = 32.0f;  // the camera around the play

    void update() override;  // records; shows the control while a replay is there

    void open();
    void close();
    void pause();  // pause, or play on at the last speed
    void normal();
    void half();
    void quarter();
    void step();   // paused, one frame on
    void back();   // a quarter second back
    void forth();  // a quarter second on
    void turnLeft();
    void turnRight();
    void zoomIn();
    void zoomOut();
    void follow();  // the camera follows the ball, or turns around the play

    // One frame of the open replay (the engine's paused tick).
    void tick();
    bool available() const;
    // The recorded objects' world positions at a frame of the tape (tests).
    glm::vec3 recordedPosition(std::size_t object, float atFrame) const;
    std::size_t objectCount() const { return objects_.size(); }

private:
    struct Saved {
        platform::SceneObject* object;
        glm::vec3 position, euler;
    };
    void record();
    void apply();
    void show(bool on);
    const Sample& sample(std::size_t i) const { return tape_[(first_ + i) % kSamples]; }

    std::vector<platform::ObjectRef> objects_;
    std::vector<Sample> tape_;  // the ring, allocated at the first snap
    std::size_t first_ = 0, count_ = 0;
    int liveFrames_ = 0;
    bool live_ = false;
    float sub_ = 0.0f, lastSpeed_ = 1.0f;
    std::vector<Saved> saved_;
    bool markerWasActive_ = false;
};
