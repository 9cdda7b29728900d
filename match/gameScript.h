// gameScript: the match controller. One component on the scene object
// "GAME_SCRIPT" of the "Stadium" scene. It holds the references to everything
// the match moves or shows and drives the match every frame: clock and
// scoreboard, huddles and formations, possession, the snap, the steered
// player, passes, kicks and the results of plays.
//
// Every reference below is set by the scene builder (scenes/stadium*.cpp);
// the controller never assigns them. Every field and operation is registered
// by name, so buttons bind to "gameScript.<op>" and scripts can call
// "GAME_SCRIPT.snapBall" or "gameScript.huddlePlayerOffense 35".
//
// The operations are spread over several files by concern:
//   gameScript.cpp            fields, registry, start, the frame routine, sounds
//   gameScript_huddle.cpp     units, huddles, formations, assignments, possession
//   gameScript_snap.cpp       snap, focus, tags, passes and pass flight, controls
//   gameScript_results.cpp    tackles, scores, downs, turnovers, the end check
//   gameScript_kicks.cpp      kick flights and extra points
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/value.h"
#include "playcalling/controllerLink.h"
#include "players/matchEvents.h"
#include "players/roster.h"

struct matchSide;
class playBook;
class promoAdsShow;
class stadiumShake;
class tdCelebrationPlayer;

// A page of the playBook component (openPlaybookOffense, openKickReturn, ...).
using playBookPage = void (::playBook::*)();

// A field for each of the roster's 44 players, in its order (kAllPlayerSlots
// is made from it). The scene builder names each player object after its class.
#define GAME_SCRIPT_PLAYER_FIELD(X, team, position) X(ObjectRef, team##position, {})
#define GAME_SCRIPT_PLAYERS(X) GRIDIRON_ROSTER(GAME_SCRIPT_PLAYER_FIELD, X)

// Every field of the controller once, in registry order: X(type, name, initial).
// References are set by the scene builder; a ClipRef registers as its resource
// path and a component pointer as its object, both read-only.
#define GAME_SCRIPT_FIELDS(X)                                                                      \
    X(ObjectRef, ball, {})                                                                         \
    X(platform::Animator*, ballAnim, nullptr) /* states "Flip" and "Idle" */                       \
    GAME_SCRIPT_PLAYERS(X)                                                                         \
    /* On-screen controls */                                                                       \
    X(ObjectRef, buttonSnap, {})                                                                   \
    X(ObjectRef, buttonSprint, {})                                                                 \
    X(ObjectRef, buttonSpin, {})                                                                   \
    X(ObjectRef, buttonBigHit, {})                                                                 \
    X(ObjectRef, buttonCrouch, {})                                                                 \
    X(ObjectRef, buttonX, {})                                                                      \
    X(ObjectRef, buttonY, {})                                                                      \
    X(ObjectRef, buttonZ, {})                                                                      \
    /* Pass-target circles and the carrier circles */                                              \
    X(ObjectRef, circleTargetX, {})                                                                \
    X(ObjectRef, circleTargetY, {})                                                                \
    X(ObjectRef, circleTargetZ, {})                                                                \
    X(ObjectRef, circlePlayerQB, {})                                                               \
    X(ObjectRef, circlePlayerTB, {})                                                               \
    X(ObjectRef, circlePlayerWR1, {})                                                              \
    X(ObjectRef, circlePlayerWR2, {})                                                              \
    X(ObjectRef, circlePlayerWR3, {})                                                              \
    X(ObjectRef, circleComputerQB, {})                                                             \
    X(ObjectRef, circleComputerTB, {})                                                             \
    X(ObjectRef, circleComputerWR1, {})                                                            \
    /* Scoreboard objects, each with a platform::Text */                                           \
    X(ObjectRef, scoreboardTime, {})                                                               \
    X(ObjectRef, scoreboardDown, {})                                                               \
    X(ObjectRef, scoreboardDistance, {})                                                           \
    X(ObjectRef, scoreboardHome, {})                                                               \
    X(ObjectRef, scoreboardVisitor, {})                                                            \
    /* Result windows and the intro window */                                                      \
    X(ObjectRef, windowTouchdownOffense, {})                                                       \
    X(ObjectRef, windowTouchdownDefense, {})                                                       \
    X(ObjectRef, extraPointGoodWindow, {})                                                         \
    X(ObjectRef, extraPointGoodWindowDefense, {})                                                  \
    X(ObjectRef, extraPointNoGoodWindow, {})                                                       \
    X(ObjectRef, windowConversionGood, {})                                                         \
    X(ObjectRef, windowConversionNoGood, {})                                                       \
    X(ObjectRef, safetyWindow, {})                                                                 \
    X(ObjectRef, safetyDefenseWindow, {})                                                          \
    X(ObjectRef, windowBigHit, {})                                                                 \
    X(ObjectRef, windowInterception, {})                                                           \
    X(ObjectRef, windowFumble, {})                                                                 \
    X(ObjectRef, windowGameOver, {})                                                               \
    X(ObjectRef, windowIntro, {})                                                                  \
    /* Extra-point accuracy slider */                                                              \
    X(ObjectRef, extraPointSlider, {})                                                             \
    X(ObjectRef, extraPointSliderGlowball, {})                                                     \
    X(ObjectRef, extraPointSliderMarkerLt, {})                                                     \
    X(ObjectRef, extraPointSliderMarkerRt, {})                                                     \
    X(ObjectRef, playBook, {})                                                                     \
    X(ObjectRef, firstDownMarker, {})                                                              \
    X(ObjectRef, bigHitCollider, {})                                                               \
    X(ObjectRef, cameraTD, {})                                                                     \
    X(ObjectRef, cameraTDplayer, {})                                                               \
    X(ObjectRef, flashes1, {})                                                                     \
    X(ObjectRef, stadium, {})                                                                      \
    X(ObjectRef, menuMain, {})                                                                     \
    X(ObjectRef, promoAdsObject, {})                                                               \
    /* Declared for the scene; no behaviour uses them */                                           \
    X(ObjectRef, camera2, {})                                                                      \
    X(ObjectRef, circlePlayerLB2, {})                                                              \
    X(ObjectRef, extraPointNoGoodWindowDefense, {})                                                \
    X(ObjectRef, scoreboardWindow, {})                                                             \
    X(ObjectRef, menuDifficulty, {})                                                               \
    X(ObjectRef, menuTeams, {})                                                                    \
    X(ObjectRef, menuTime, {})                                                                     \
    X(bool, fumble, false)                                                                         \
    /* Own state */                                                                                \
    X(ObjectRef, ballCarrier, {}) /* the player the ball follows every frame */                    \
    X(bool, ballFlipping, false)                                                                   \
    X(float, ballSpeed, 0.0f) /* of the last pass or onside kick; informative */                   \
    X(bool, ballPassedToX, false)                                                                  \
    X(bool, ballPassedToY, false)                                                                  \
    X(bool, ballPassedToZ, false)                                                                  \
    X(bool, ballPassedToBotX, false)                                                               \
    X(bool, ballPassedToBotZ, false)                                                               \
    X(bool, audioKickPlayed, false) /* the kick sound has played this play */                      \
    X(ObjectRef, player, {})        /* "playerLB2", found during a computer pass or onside kick */ \
    /* Seconds the live play has lasted, and plays whistled dead by the watchdog */                \
    X(float, liveSeconds, 0.0f)                                                                    \
    X(int, stalledPlays, 0)                                                                        \
    /* Sound effects */                                                                            \
    X(platform::ClipRef, crowdCheer, {})                                                           \
    X(platform::ClipRef, footballKick, {})                                                         \
    X(platform::ClipRef, qbHut, {})                                                                \
    X(platform::ClipRef, tackledSound1, {})                                                        \
    X(platform::ClipRef, tackledSound2, {}) /* declared for the scene only */                      \
    X(platform::ClipRef, soundWhistle, {})                                                         \
    X(platform::ClipRef, soundCatch, {})                                                           \
    X(platform::ClipRef, soundBlock, {})                                                           \
    X(platform::ClipRef, bigHitSound, {})                                                          \
    X(platform::ClipRef, buttonSound, {})                                                          \
    X(platform::AudioSource*, m_MyAudioSource, nullptr) /* fetched before every sound */           \
    /* Pro: the field goals' windows */                                                            \
    X(ObjectRef, windowFieldGoalGood, {})                                                          \
    X(ObjectRef, windowFieldGoalGoodDefense, {})                                                   \
    X(ObjectRef, windowConversionGoodDefense, {})                                                  \
    X(ObjectRef, windowConversionNoGoodDefense, {})

// The scoreboard's down text, "1st &" to "4th &"; nullptr for any other down.
const char* downText(int down);

class gameScript : public platform::Component, public matchEvents, public playcalling::ControllerLink {
    GRIDIRON_COMPONENT(gameScript)
public:
    using ObjectRef = platform::ObjectRef;

    // --- Fields: declared and registered from GAME_SCRIPT_FIELDS below ------
    GAME_SCRIPT_FIELDS(GRIDIRON_DECLARE_FIELD)

    // No down may stall: a play still live after kLivePlayLimit seconds of
    // game time is whistled dead where the ball is (counted in stalledPlays).
    static constexpr float kLivePlayLimit = 45.0f;

    // --- Hooks ---------------------------------------------------------------
    void start() override;   // checkButtons, then initGame
    void update() override;  // the frame routine

    // --- Frame, scoreboard, sounds (gameScript.cpp) --------------------------
    void checkButtons();
    void initGame();
    void setScoreboard();
    // The distance the results last wrote ("10", "4"), which the situation
    // line puts back once a kick or a try is over.
    const std::string& distanceText() const { return distanceText_; }
    // From the score until the touchdown window opens, while the scorer celebrates.
    bool celebratingTouchdown() const { return celebratingTouchdown_; }
    void playSoundButton();
    void playSoundKick();  // once per play
    void playSoundCrowd() override;
    void playSoundBigHit();
    void playSoundTackled1();
    void playSoundQBHut();
    void playSoundBlock() override;
    void playSoundWhistle();
    void playSoundCatch();
    void ballFlip();
    void ballIdle();
    void closeMainMenu();
    void ShowInterstitialAd();

    // --- Huddle, formations and possession (gameScript_huddle.cpp) ----------
    void huddlePlayerOffense(float los);
    void huddleComputerOffense(float los);
    void resetGameTimeVars();
    void setPlayerFormationOffense(float LTx, float LTz, float LGx, float LGz, float Cx, float Cz, float RGx,
                                   float RGz, float RTx, float RTz, float QBx, float QBz, float TBx,
                                   float TBz, float FBx, float FBz, float WR1x, float WR1z, float WR2x,
                                   float WR2z, float WR3x, float WR3z);
    void setPlayerFormationDefense(float DL1x, float DL1z, float DL2x, float DL2z, float DL3x, float DL3z,
                                   float LB1x, float LB1z, float LB2x, float LB2z, float LB3x, float LB3z,
                                   float LB4x, float LB4z, float SSx, float SSz, float FSx, float FSz,
                                   float DB1x, float DB1z, float DB2x, float DB2z);
    void setPlayerDefenseCov(float SSx, float SSz, float FSx, float FSz, float DB1x, float DB1z, float DB2x,
                             float DB2z);
    void setPlayerPlay(std::string LTplay, std::string LGplay, std::string Cplay, std::string RGplay,
                       std::string RTplay, std::string QBplay, std::string TBplay, std::string FBplay,
                       std::string WR1play, std::string WR2play, std::string WR3play);
    void setPlayerScheme(std::string DL1play, std::string DL2play, std::string DL3play, std::string LB1play,
                         std::string LB2play, std::string LB3play, std::string LB4play, std::string SSplay,
                         std::string FSplay, std::string DB1play, std::string DB2play);
    void setComputerFormationOffense(float LTx, float LTz, float LGx, float LGz, float Cx, float Cz,
                                     float RGx, float RGz, float RTx, float RTz, float QBx, float QBz,
                                     float TBx, float TBz, float FBx, float FBz, float WR1x, float WR1z,
                                     float WR2x, float WR2z, float WR3x, float WR3z);
    void setComputerFormationDefense(float DL1x, float DL1z, float DL2x, float DL2z, float DL3x, float DL3z,
                                     float LB1x, float LB1z, float LB2x, float LB2z, float LB3x, float LB3z,
                                     float LB4x, float LB4z, float SSx, float SSz, float FSx, float FSz,
                                     float DB1x, float DB1z, float DB2x, float DB2z);
    void setComputerDefenseCov(float SSx, float SSz, float FSx, float FSz, float DB1x, float DB1z, float DB2x,
                               float DB2z);
    void setComputerPlay(std::string LTplay, std::string LGplay, std::string Cplay, std::string RGplay,
                         std::string RTplay, std::string QBplay, std::string TBplay, std::string FBplay,
                         std::string WR1play, std::string WR2play, std::string WR3play);
    void setComputerScheme(std::string DL1play, std::string DL2play, std::string DL3play, std::string LB1play,
                           std::string LB2play, std::string LB3play, std::string LB4play, std::string SSplay,
                           std::string FSplay, std::string DB1play, std::string DB2play);
    void setPassPlayOffense(float cXx, float cXz, float cYx, float cYz, float cZx, float cZz);
    // The same placements and assignments as the play calls hand them over,
    // typed; the operations above are thin entries onto these.
    void placeUserOffense(const playcalling::Spots& spots) override;
    void placeUserDefense(const playcalling::Spots& spots) override;
    void placeUserCoverage(const playcalling::BackSpots& spots) override;
    void assignUserPlay(const playcalling::Names& plays) override;
    void assignUserScheme(const playcalling::Names& plays) override;
    void placePassCircles(const playcalling::CircleOffsets& offsets) override;
    void placeComputerOffense(const playcalling::Spots& spots) override;
    void placeComputerDefense(const playcalling::Spots& spots) override;
    void placeComputerCoverage(const playcalling::BackSpots& spots) override;
    void assignComputerPlay(const playcalling::Names& plays) override;
    void assignComputerScheme(const playcalling::Names& plays) override;
    void changeToDefense();
    void changeToOffense();
    void suitUpOffense();
    void suitUpDefense();
    void setSpeedOffense();
    void setSpeedDefense();

    // --- Snap, control and passing (gameScript_snap.cpp) ---------------------
    void snapBall();
    void shotgunSnapped();
    void focusQB();
    void focusTB();
    void focusWR1();
    void focusWR2();
    void focusWR3();
    void focusLB2() override;
    void focusComputerQB();
    void focusComputerTB();
    void focusComputerWR1();
    void focusComputerWR3();
    void passedToX();
    void passedToY();
    void passedToZ();
    void passedToBotX() override;
    void passedToBotZ();
    void ballInAir(ObjectRef targetCircle, ObjectRef targetPlayer);
    void turnOnSprintButton() override;
    void activateBigHit();
    void activateSpinMove();

    // --- Play results and downs (gameScript_results.cpp) --------------------
    void tackledPlayer();
    void tackledComputer();
    void incompletePass();
    void interception();
    void fumbleBall();
    void touchdownPlayer();
    void touchdownComputer();
    void conversionGoodPlayer();
    void conversionNoGoodPlayer();
    void safetyByComputer();
    void safetyByPlayer();

    // --- Pro rules (gameScript_pro.cpp) -------------------------------------
    // The ball goes over to the computer at field z: a pass of the user's
    // intercepted (fumbled false) or his carrier's fumble recovered by it.
    void turnoverToComputer(float z, bool fumbled);
    // The computer's pass that nobody catches: its next down from the same spot.
    void computerPassIncomplete();
    // The computer's quarterback at the end of his drop: throws (true) or
    // holds on (false). Under the designed rules he always throws to WR1.
    bool computerQuarterbackRead(bool mustThrow) override;
    void hardHitOnCarrier() override { hardHitPending_ = true; }
    // The user's linebacker has taken the ball from the computer (a fumble or
    // an interception): he runs it back, steered by the user, and the
    // computer's offense pursues him until he is down, out or scores.
    void startRunBack(bool fumbled);
    // One frame of a run-back (frame routine, after the carrier's ball).
    void runBackFrame();
    // The computer's defender `taker` has taken the ball from the user: he
    // runs it back toward the user's goal and the user's offense pursues him.
    void startComputerRunBack(platform::SceneObject* taker, bool fumbled);
    // The run-back is over at field z: the ball there for the side that took
    // it, or its touchdown.
    void endRunBack(float z);

    // --- Pro: fourth downs, the computer's tries, the clock, overtime ---------
    // (gameScript_fourth.cpp)
    // The user's punt card: the kicking team lines up at the line of scrimmage.
    void startUserPunt() override;
    // The computer's fourth down at the line: punt, field goal or the play
    // the user defends (false: nothing to do but call the defense).
    bool computerFourthDown();
    void startComputerPunt();
    void startComputerFieldGoal();
    // A field goal's flight reached the posts: good (3 points and its window)
    // or missed (the other side's ball at the spot of the kick).
    void fieldGoalResult(const matchSide& s, bool good);
    // The punt came down at G::puntLanding: a touchback, downed, or the
    // returner takes it (false: the return goes on from the catch).
    bool puntLanded(const matchSide& kicker);
    // The computer's extra point is good (a draw by the level).
    bool computerTryGood();
    // The computer's two-point try is over: good (2 points) or not, and its window.
    void computerConversion(bool good);
    // While true the clock does not run.
    bool clockStopped() const;
    // Ends regulation or an overtime turn when the match is over (game-over window).
    void gameOverCheck();
    // One frame of overtime: starts the next possession once the last is over.
    void overtimeFrame();
    void startOvertimePossession(bool user);

    // --- Kicking game (gameScript_kicks.cpp) --------------------------------
    void extraPointSnapped();
    void extraPointKicked();
    void extraPointSnappedVisitor();
    void extraPointKickedVisitor();
    void ballInAirOnside(ObjectRef targetCircle, ObjectRef targetPlayer);
    // One frame of each kick flight (frame routine steps 16, 17, 18).
    void kickReturnFlight();
    void kickOffFlight();
    void onsideKickFlight();
    // Pro rules: the computer's returner takes one of several lanes upfield.
    void varyReturnLane();

    // --- Pro rules: the computer's run game (gameScript_proRuns.cpp) --------
    // At the hand-off his tail back draws whether he shrugs off the first
    // hit (proBackBreak).
    void braceComputerBack();

    // --- Helpers shared by the files above ------------------------------------
    // The two teams as the routines they share see them.
    static const matchSide userSide, computerSide;

    // The four units, in the order the operations treat them.
    std::array<ObjectRef*, 11> userOffense();
    std::array<ObjectRef*, 11> userDefense();
    std::array<ObjectRef*, 11> computerOffense();
    std::array<ObjectRef*, 11> computerDefense();

private:
    // Pro: the nearest active player of `unit` to `at` and how far he is.
    platform::SceneObject* nearestOf(const std::array<ObjectRef*, 11>& unit, const glm::vec3& at,
                                     float& yards);
    // Pro: a user pass arriving at `aim`: intercepted or broken up (true) or caught as usual.
    bool contestUserPass(const glm::vec3& aim);
    // Pro: whether a computer pass arriving at `aim` falls incomplete.
    bool computerPassFails(const glm::vec3& aim);
    bool computerThrowAway_ = false;  // this throw is thrown away
    bool tryClockHeld_ = false;       // Pro: a touchdown stopped the clock until the kick-off
    bool overtimeSetUp_ = false;
    // overtime possession now under way has been set up
    float puntDistance_ = 0.0f;  // the user's punt, fixed as the punter kicks
    bool puntMeasured_ = false;
    bool quietForOvertime() const;
    bool kickDecided_ = false;  // this kick's result is drawn (once, at its first flight frame)
    bool kickGood_ = false;
    bool kickIsGood(const matchSide& s);
    float puntDistanceFromSlider() const;
    bool resultWindowUp() const;
    bool hardHitPending_ = false;  // the user's carrier went down on a hard hit
    bool runBackFumble_ = false;   // the run-back follows a fumble, not an interception
    bool runBackByUser_ = true;    // the user's linebacker runs it back, not a computer defender
    void takeOverForComputer(float z, bool fumbled);
    void scoreRunBack(const matchSide& s);
    // Pro: the draw after a hard hit; true when the computer recovered the fumble.
    bool userFumbleLost();
    void playClip(const platform::ClipRef& clip, float volume);
    void setText(const ObjectRef& object, const std::string& text);
    void show(const ObjectRef& object, bool on);
    void placeBall(float x, float y, float z);
    void placePassButtons();
    // Series helpers of the results, each once for a side.
    void newSeries(const matchSide& s);
    void nextPlay(const matchSide& s);
    void nextDown(const matchSide& s);
    void afterTackle(const matchSide& s);
    bool downedInOwnEndZone(const matchSide& s) const;
    bool touchbackTest(const matchSide& s);
    bool safetyTest(const matchSide& s);
    void newUserSeries() { newSeries(userSide); }
    void newComputerSeries() { newSeries(computerSide); }
    void nextUserPlay() { nextPlay(userSide); }
    void nextUserDown() { nextDown(userSide); }
    void nextComputerPlay() { nextPlay(computerSide); }
    void userTryFailed();
    void showDistance(float remaining);
    void setDistanceText(const std::string& text);
    std::string distanceText_ = "";
    bool celebratingTouchdown_ = false;
    // The clock's text and the minutes and seconds it was made from.
    std::string clockText_;
    std::uint64_t clockShown_ = 0;
    void endCheck();
    // Scores and their windows, once for a side.
    void award(const matchSide& s, int points);
    void showResult(const ObjectRef& window);
    void scoreTouchdown(const matchSide& s);
    void scoreResult(const matchSide& s, int points, const ObjectRef& window);
    void extraPointSnap(const matchSide& s);
    void extraPointFlight(const matchSide& s);
    // Moves the snap toward the holder; true, with the play live, once it is there.
    bool snapToHolder(const ObjectRef& holder, float speed);
    void openPlaybookPage(playBookPage page);
    // Typed links to the components on the referenced objects.
    platform::ComponentLink<::playBook> playBookLink_;
    platform::ComponentLink<stadiumShake> stadiumShakeLink_;
    platform::ComponentLink<tdCelebrationPlayer> celebrationLink_;
    platform::ComponentLink<promoAdsShow> promoAdsLink_;
    // Focus of a user player P taking the ball from the quarterback.
    void focusUserCarrier(ObjectRef& carrier, ObjectRef& circle, bool caught);
    void focusComputerReceiver(ObjectRef& receiver, bool wr1);
    void userPass(bool& targetFlag);
    void computerPass(bool& targetFlag);
    void controlsOffAll();
    void whistleStalledPlay();
    void turnoverToUser(bool fumbled);
    // The user's ball after a turnover, its window not yet shown.
    void takeOverForUser(bool fumbled);
    bool extraPointFromSlider() const;
};

// What tells the two teams apart in the routines they share. The user drives
// toward z = 100 and the computer toward z = 0; where the two follow different
// rules, the record carries the difference.
struct matchSide {
    using Ref = platform::ObjectRef gameScript::*;
    using Op = void (gameScript::*)();
    float forward;                 // +1 or -1: the direction of the side's drives along z
    float ownGoal;                 // the goal line behind the side's offense
    int* score;                    // globalScript::scoreHome or scoreVisitor
    Ref scoreboard;                // the side's score text
    std::size_t offense, defense;  // first slots of its units in kAllPlayerSlots
    const bool* kickReceived;      // the play just run was a kick the side received
    playBookPage playbookPage;     // the page the side's possession opens
    void (gameScript::*huddle)(float los);
    Op takeOver;       // possession changes to this side
    Ref safetyWindow;  // shown when the side scores a safety
    // Extra point: holder and kicker, and whose reaching the ball starts the kick.
    Ref holder, kicker, kickStarter;
    float postsZ;        // where the kick flies
    Ref accuracySlider;  // decides the user's kick; the computer's is always good
    Ref extraPointGood, extraPointNoGood;
    bool crowdCheersExtraPoint;
    const matchSide* opponent;

    // a lies at or beyond b in the side's direction.
    bool reached(float a, float b) const { return forward > 0.0f ? a >= b : a <= b; }
};

// A unit slot: the position's class name and the controller field holding it.
struct unitSlot {
    const char* className;
    platform::ObjectRef gameScript::*ref;
};

// The 44 players in unit order: user offense, user defense, computer offense,
// computer defense. The scene builder names each player object after its class.
extern const std::array<unitSlot, 44> kAllPlayerSlots;
