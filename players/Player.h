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

#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/value.h"
#include "players/matchEvents.h"
#include "players/names.h"

// Every field of a player once, in the game's declaration order, which is
// also the registry's: X(type, name, initial). Component pointers register as
// their object, textures as their resource path, the waypoint list as text;
// all three read-only.
#define PLAYER_FIELDS(X)                                                                     \
    X(platform::Animator*, anim, nullptr) /* fetched from the own object by setFormation */  \
    X(bool, blocking, false)                                                                 \
    X(ObjectRef, blockingTarget, {})                                                         \
    X(bool, blitzing, false)                                                                 \
    X(bool, celebrating, false)                                                              \
    X(bool, chasing, false)                                                                  \
    X(int, collisionCount, 0) /* frames a blocker keeps holding its block */                 \
    X(int, counterBlocked, 0) /* frames a defender stays blocked */                          \
    X(int, counterBlockedMax, 30)                                                            \
    X(int, counterTackle, 0) /* frames since a dive began */                                 \
    X(bool, droppingback, false)                                                             \
    X(ObjectRef, gameScriptObject, {}) /* "GAME_SCRIPT", bound by suitUp */                  \
    X(bool, hasBall, false)                                                                  \
    X(bool, handingOff, false)                                                               \
    X(int, health, 100) /* copied into the healthComponent by suitUp and huddle */           \
    /* Appearance (suitUp). The MainTexture_ slots are declared for the scene only. */       \
    X(ObjectRef, helmet, {})                                                                 \
    X(ObjectRef, jersey, {})                                                                 \
    X(ObjectRef, legs, {})                                                                   \
    X(ObjectRef, pants, {})                                                                  \
    X(platform::Renderer*, helmetRenderer, nullptr)                                          \
    X(platform::Renderer*, jerseyRenderer, nullptr)                                          \
    X(platform::Renderer*, legsRenderer, nullptr)                                            \
    X(platform::Renderer*, pantsRenderer, nullptr)                                           \
    X(platform::TextureRef, helmetTexture, {})                                               \
    X(platform::TextureRef, jerseyTexture, {})                                               \
    X(platform::TextureRef, legsTexture, {})                                                 \
    X(platform::TextureRef, pantsTexture, {})                                                \
    X(platform::TextureRef, MainTexture_helmet, {})                                          \
    X(platform::TextureRef, MainTexture_jersey, {})                                          \
    X(platform::TextureRef, MainTexture_legs, {})                                            \
    X(platform::TextureRef, MainTexture_pants, {})                                           \
    X(bool, holding, false)                                                                  \
    X(float, huddleX, 0.0f) /* scene-set: lateral huddle spot */                             \
    X(float, huddleZ, 0.0f) /* scene-set: huddle spot's offset from the line of scrimmage */ \
    X(bool, isControllable, false)                                                           \
    X(bool, kicking, false)                                                                  \
    X(int, locationCount, 0)                                                                 \
    X(ObjectRef, manToCover, {}) /* scene-set */                                             \
    X(bool, manToMan, false)                                                                 \
    X(bool, motioningRt, false)                                                              \
    X(bool, motioningLt, false)                                                              \
    X(glm::vec3, manTempNextLocation, glm::vec3(0.0f))                                       \
    X(glm::vec3, nextLocation, glm::vec3(0.0f))                                              \
    X(ObjectRef, offensivePlayer, {})                                                        \
    X(bool, playStarted, false)                                                              \
    X(platform::Body*, m_Rigidbody, nullptr) /* bound by suitUp */                           \
    X(bool, runningRoute, false)                                                             \
    X(bool, rusher, false)   /* scene-set: gains count as rushing yards */                   \
    X(bool, receiver, false) /* scene-set: gains count as passing yards */                   \
    X(float, speed, 6.0f)                                                                    \
    X(float, speedOriginal, 0.0f)                                                            \
    X(int, strength, 50)                                                                     \
    X(bool, tackling, false)                                                                 \
    X(ObjectRef, target, {}) /* the object being chased; its transform is read each frame */ \
    X(glm::vec3, targetPos, glm::vec3(0.0f))                                                 \
    X(float, targetPosAdjust, 0.0f)                                                          \
    X(glm::vec3, targetPostitionTackle, glm::vec3(0.0f))                                     \
    X(int, team, 0) /* scene-set: 1 the user's team, 2 the computer's */                     \
    X(float, touchdownTime, 3.0f)                                                            \
    X(float, touchdownTimer, 0.0f)                                                           \
    X(bool, waitingForPass, false)                                                           \
    X(std::vector<glm::vec3>, locationsList, {})

class Player : public platform::Component {
    GRIDIRON_COMPONENT(Player)
public:
    using ObjectRef = platform::ObjectRef;

    // --- Fields: declared and registered from PLAYER_FIELDS above -------------
    PLAYER_FIELDS(GRIDIRON_DECLARE_FIELD)

    // --- Virtual operations -------------------------------------------------------
    // The base knows no assignment; every position class gives its own table.
    virtual void setPlay(std::string play);
    virtual void chase();
    // The computer's offense after the user's defender took the ball: every
    // man chases him down.
    void pursueRunBack();
    // A computer defender who took the ball runs for the user's goal.
    void runBackBall();

    // --- Called by the match controller -----------------------------------------
    // Virtual so that a test can record what the controller asks of a player.
    virtual void huddle(float z);
    virtual void setSpeed();
    virtual void setFormation(float x, float z, std::string stance);
    virtual void releaseConstraints();
    virtual void caughtPass();
    virtual void spinMove();
    virtual void suitUp();

    // --- Per-frame dispatchers and their helpers ---------------------------------
    void runOffensivePlayer();
    void runDefensivePlayer();
    void startPlay();
    void revUpSpeed();
    // The speed revUpSpeed brings him to: speedOriginal, plus the jump the
    // computer's defenders get on a call the user keeps repeating (Pro rules).
    float topSpeed() const;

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
    virtual void addWaypoint(const glm::vec3& point);
    // Frames a computer quarterback may take over his drop before he throws
    // from where he stands: a drop stopped by contacts must still end.
    static constexpr int kMaxDropFrames = 180;
    // Frames a scorer may run on into the end zone before he celebrates where
    // he stands: one held back by a crowd at the goal line must still end the play.
    static constexpr int kMaxCelebrationRunFrames = 180;

protected:
    // Animation helpers: every call tolerates a player without an animator.
    // The named parameters go through handles resolved once per animator.
    void setAnim(animParams::Name name, bool value) {
        if (!anim) return;
        if (paramsOf_ != anim) resolveParams();
        anim->setBool(params_[static_cast<std::size_t>(name.row)], value);
    }
    void setAnim(const std::string& name, bool value);
    void setStances(bool value);  // the four pre-snap stances
    platform::SceneObject* findCarrier(bool orBall) const;
    int* carrierHealth(platform::SceneObject& other) const;
    // The match controller on gameScriptObject, if it has one.
    matchEvents* controller() { return controller_.of(gameScriptObject); }
    // The shared ends of the carrier routines.
    void endPlayAt(float z);
    void recordGain();
    void setSteeredParts(bool on);

private:
    void findClosestEnemyOp() { FindClosestEnemy(); }
    // The side tags resolved on this player's scene, and the ball as the
    // carrier search last found it (names do not change once built, so a
    // find by name answers the same until the structure changes).
    struct SideTags {
        bool resolved = false;
        platform::TagId player, blocker, computerPlayer, enemy;
    };
    // Asked several times a frame: the check inline, the lookup apart.
    const SideTags& sideTags() const {
        if (!sideTags_.resolved) resolveSideTags();
        return sideTags_;
    }
    void resolveSideTags() const;
    mutable SideTags sideTags_;
    mutable platform::ObjectRef ball_;
    mutable std::uint64_t ballEpoch_ = 0;
    // animParams' rows resolved on the animator they were resolved for.
    void resolveParams();
    const platform::Animator* paramsOf_ = nullptr;
    std::array<platform::Animator::Param, animParams::kCount> params_{};
    platform::ComponentLink<matchEvents> controller_;
    bool scoreLatched_ = false;                 // the score step ran this play
    int dropFrames_ = 0;                        // frames the computer quarterback's drop has lasted
    int celebrationRun_ = 0;                    // frames the scorer has run on into the end zone
    bool kicked_ = false;                       // this kick-off's kicker has kicked
    int healthBefore_ = 100;                    // the carrier's health a frame ago
    float proBaseSpeed_ = 0.0f;                 // a computer player's speed before the play's spread (Pro)
    static constexpr int kProSpeedSpread = 10;  // per cent either way
    float reactionLeft_ = 0.0f;  // seconds a computer defender still stands after the snap (Pro)
};
