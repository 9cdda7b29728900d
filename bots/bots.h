// The simulator's stand-ins for a person: one that calls the downs by
// pressing playbook buttons, one that steers the user's player with the
// stick and presses the in-play controls (pass targets, big hit).
//
// Bots draw their own choices from their own seeded source, so the game's
// random draws stay exactly those a person's session would make.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/random.h"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

namespace gridiron::bots {

class MatchView;

class CallerBot {
public:
    CallerBot(MatchView& match, std::uint64_t seed) : match_(match), rng_(seed ^ 0x5eedca11ull) {}

    // Restricts the user's offensive calls to these plays, one drawn
    // uniformly for each down and looked for under each formation in turn.
    // Empty: every choice is a uniform pick among the buttons on show.
    void setPlays(std::vector<std::string> ops) { plays_ = std::move(ops); }
    // One play for every down ("" lifts the restriction).
    void setPlay(const std::string& op) {
        plays_ = op.empty() ? std::vector<std::string>{} : std::vector<std::string>{op};
    }

    // One defensive call (a front or a coverage) for every down the computer
    // has the ball; the rest of the call stays a uniform pick ("" lifts it).
    void setDefense(const std::string& op) { defense_ = op; }

    // One decision between downs: closes a result window, or presses the next
    // playbook call. Returns the operation pressed ("" when nothing was to press).
    std::string act();

    // The calls pressed since the last take, joined with " + ".
    std::string takeCalls();
    // A named play the playbook never offered (--play with an unknown name).
    bool playMissing() const { return playMissing_; }
    const std::string& wantedPlay() const { return play_; }

private:
    std::string pressCall(std::vector<platform::Button*> calls);
    std::string opOf(const platform::Button& b) const;

    MatchView& match_;
    platform::Random rng_;
    std::vector<std::string> plays_;
    std::string play_;  // this down's play when restricted
    std::string defense_;
    std::vector<std::string> calls_;
    std::vector<std::string> triedFormations_;
    bool playMissing_ = false;
};

// Steers whoever the user controls, every frame of a live play, with a
// person's limits: it sees the field a reaction time late, only what lies
// ahead of the carrier, swings the stick no faster than a thumb does and
// misjudges now and then.
class SteerBot {
public:
    SteerBot(MatchView& match, std::uint64_t seed) : match_(match), rng_(seed ^ 0xb07b07ull) {}

    void beginDown();
    // Sets the stick and the sprint control, and presses X / Y / Z or the big
    // hit when the moment comes. Call before each frame of a live play.
    void frame();

private:
    void quarterback(platform::SceneObject& qb);
    void carry(platform::SceneObject& carrier);
    void chase(platform::SceneObject& lb);
    void steerToward(const glm::vec2& direction, bool sprint);
    // Turns the held stick toward a wanted heading at a thumb's pace.
    glm::vec2 turnToward(const glm::vec2& wanted);
    // Remembers where the opponents stand this frame; seen() gives them as
    // they stood a reaction time ago.
    void look(bool userOffense);
    const std::vector<glm::vec2>& seen() const;
    float chance();  // uniform in [0, 1) from the bot's own source

    MatchView& match_;
    platform::Random rng_;
    int framesLive_ = 0;
    int qbFrames_ = 0;  // frames the quarterback has been steerable
    bool thrown_ = false;
    bool bigHitTried_ = false;
    glm::vec3 lastCarrier_{0.0f};
    bool haveLast_ = false;

    // What the person saw, one entry per frame: a ring of the last kMemory
    // glances, sightNext_ the slot the next one takes.
    static constexpr int kMemory = 24;
    std::vector<std::vector<glm::vec2>> sight_;
    int sightCount_ = 0, sightNext_ = 0;
    int reactionFrames_ = 12;
    // This down's hand: how well the bot reads the field and judges a throw.
    float misread_ = 0.0f;               // noise on each lane's worth, in yards
    float throwError_ = 0.0f;            // seconds the throw's timing is off
    float readTime_ = 0.0f;              // seconds before the quarterback throws
    bool holdsOn_ = false;               // he stands in and waits for a man to come open
    bool locksOn_ = false;               // he throws to his first read, open or not
    bool shadows_ = false;               // on defense he covers the computer's one target
    std::array<int, 3> order_{0, 1, 2};  // the targets in the order he reads them
    // The stick as held now (a unit direction on the ground) and the lane it heads for.
    glm::vec2 heading_{0.0f, 1.0f};
    glm::vec2 lane_{0.0f, 1.0f};
    bool haveHeading_ = false;
    int decideIn_ = 0;
    const platform::SceneObject* carrier_ = nullptr;
    int caughtAt_ = -1;  // the frame of the catch while a receiver carries
    glm::vec2 carrierLast_{0.0f};
    glm::vec2 carrierVelocity_{0.0f};
    bool haveCarrierLast_ = false;
    glm::vec2 qbStep_{0.0f};  // the quarterback's scramble, when pressed
};

}  // namespace gridiron::bots
