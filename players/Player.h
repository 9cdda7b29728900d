// Player: the state and behaviour shared by all 44 players on the field.
//
// A player is a root scene object of the "Stadium" scene carrying one position
// component (derived from Player, players/positions/), a platform::Body, a
// platform::Animator, a healthComponent, the character-controller parts and
// the model children "helmet", "Jersey", "Legs" and "Pants".
//
// Units: yards, yards per second (scaled by deltaTime()), degrees; every
// counter (collisionCount, counterBlocked, counterTackle) counts logic frames.
// The user's team (team 1) attacks toward +z, the computer's (team 2) toward -z.
//
// The routines are spread over several files by concern:
//   Player.cpp           fields, registry, waypoint step, dispatchers, huddle, formation
//   Player_offense.cpp   quarterback, routes, hand-off, motion and the ball carriers
//   Player_defense.cpp   blocking, coverage, pursuit, tackling and the contact rules
//   Player_kicking.cpp   the kickers and the touchdown celebration
//   Player_dressing.cpp  suitUp: uniforms and the bindings to body and controller
#pragma once

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/value.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

class Player : public platform::Component {
    GRIDIRON_COMPONENT(Player)
public:
    using ObjectRef = platform::ObjectRef;

    // --- Fields, in the game's declaration order ------------------------------
    platform::Animator* anim = nullptr;  // fetched from the own object by setFormation
    bool blocking = false;
    ObjectRef blockingTarget;
    bool blitzing = false;
    bool celebrating = false;
    bool chasing = false;
    int collisionCount = 0;  // frames a blocker keeps holding its block
    int counterBlocked = 0;  // frames a defender stays blocked
    int counterBlockedMax = 30;
    int counterTackle = 0;  // frames since a dive began
    bool droppingback = false;
    ObjectRef gameScriptObject;  // "GAME_SCRIPT", bound by suitUp
    bool hasBall = false;
    bool handingOff = false;
    int health = 100;  // copied into the healthComponent by suitUp and huddle

    // Appearance (suitUp). The MainTexture_ slots are declared for the scene only.
    ObjectRef helmet, jersey, legs, pants;
    platform::Renderer* helmetRenderer = nullptr;
    platform::Renderer* jerseyRenderer = nullptr;
    platform::Renderer* legsRenderer = nullptr;
    platform::Renderer* pantsRenderer = nullptr;
    platform::TextureRef helmetTexture, jerseyTexture, legsTexture, pantsTexture;
    platform::TextureRef MainTexture_helmet, MainTexture_jersey, MainTexture_legs, MainTexture_pants;

    bool holding = false;
    float huddleX = 0.0f;  // scene-set: lateral huddle spot
    float huddleZ = 0.0f;  // scene-set: huddle spot's offset from the line of scrimmage
    bool isControllable = false;
    bool kicking = false;
    int locationCount = 0;
    ObjectRef manToCover;  // scene-set
    bool manToMan = false;
    bool motioningRt = false;
    bool motioningLt = false;
    glm::vec3 manTempNextLocation{0.0f};
    glm::vec3 nextLocation{0.0f};
    ObjectRef offensivePlayer;
    bool playStarted = false;
    platform::Body* m_Rigidbody = nullptr;  // bound by suitUp
    bool runningRoute = false;
    bool rusher = false;    // scene-set: gains count as rushing yards
    bool receiver = false;  // scene-set: gains count as passing yards
    float speed = 6.0f;
    float speedOriginal = 0.0f;
    int strength = 50;
    bool tackling = false;
    ObjectRef target;  // the object being chased; its transform is read each frame
    glm::vec3 targetPos{0.0f};
    float targetPosAdjust = 0.0f;
    glm::vec3 targetPostitionTackle{0.0f};
    int team = 0;  // scene-set: 1 the user's team, 2 the computer's
    float touchdownTime = 3.0f;
    float touchdownTimer = 0.0f;
    bool waitingForPass = false;
    std::vector<glm::vec3> locationsList;

    // --- Virtual operations -------------------------------------------------------
    // The base knows no assignment; every position class gives its own table.
    virtual void setPlay(std::string play);
    virtual void chase();

    // --- Called by the match controller -----------------------------------------
    void huddle(float z);
    void setSpeed();
    void setFormation(float x, float z, std::string stance);
    void releaseConstraints();
    void caughtPass();
    void spinMove();
    void suitUp();

    // --- Per-frame dispatchers and their helpers ---------------------------------
    void runOffensivePlayer();
    void runDefensivePlayer();
    void startPlay();
    void revUpSpeed();

    // --- Quarterback and ball carrier (Player_offense.cpp) -----------------------
    void runPlay();
    void runRoute();
    void handOff();
    void dropBackQB();
    void dropBackComputerQB();
    void motion();
    void carryBall();
    void carryBallComputer();

    // --- Blocking, coverage and tackling (Player_defense.cpp) --------------------
    void Block();
    // Nearest object carrying the opposing blockers' tag (creation order breaks
    // ties); also stored in blockingTarget. Null when there is none.
    platform::SceneObject* FindClosestEnemy();
    void checkedIfBlocked();
    void coverMan();
    void dropBack();
    void blitz();
    void tackle();
    // Starts a dive toward targetPostitionTackle: the pursuit routines call it
    // when a chaser comes within dive distance of the carrier.
    void diveTackle();
    void onContactBegin(platform::SceneObject& other) override;
    void onContactEnd(platform::SceneObject& other) override;

    // --- Kickers and celebration (Player_kicking.cpp) ---------------------------
    void playKicker();
    void playKickerExtraPoint();
    void celebrate();

    // --- Waypoint step -------------------------------------------------------------
    enum class Step {
        None,      // no current waypoint: nothing moved
        Moving,    // still 1.0 yard or more from the waypoint
        Advanced,  // reached; locationCount moved on to the next waypoint
        Last,      // reached the last waypoint; locationCount stays on it
    };
    // One frame toward locationsList[locationCount] at `stepSpeed` yards per
    // second, never past it; turns to face it first when `face` is set.
    Step waypointStep(bool face, float stepSpeed);

    // Appends a waypoint (and records it as nextLocation).
    void addWaypoint(const glm::vec3& point);
    // Frames a computer quarterback may take over his drop before he throws
    // from where he stands: a drop stopped by contacts must still end.
    static constexpr int kMaxDropFrames = 180;
    // Frames a scorer may run on into the end zone before he celebrates where
    // he stands: one held back by a crowd at the goal line must still end the play.
    static constexpr int kMaxCelebrationRunFrames = 180;

protected:
    // Animation helpers: every call tolerates a player without an animator.
    void setAnim(const char* name, bool value);
    void setStances(bool value);  // the four pre-snap stances
    platform::SceneObject* findCarrier(bool orBall) const;
    int* carrierHealth(platform::SceneObject& other) const;
    // Calls a parameterless operation of the match controller by name.
    void callController(const char* op);
    // The shared ends of the carrier routines.
    void endPlayAt(float z);
    void recordGain();
    void setSteeredParts(bool on);

private:
    void findClosestEnemyOp() { FindClosestEnemy(); }
    bool scoreLatched_ = false;  // the score step ran this play
    int dropFrames_ = 0;         // frames the computer quarterback's drop has lasted
    int celebrationRun_ = 0;     // frames the scorer has run on into the end zone
};

// Gains in whole yards: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(float yards);
