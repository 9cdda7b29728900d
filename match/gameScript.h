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
#include <string>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/value.h"
#include "players/matchEvents.h"

struct matchSide;
class playBook;
class stadiumShake;
class tdCelebrationPlayer;

// A page of the playBook component (openPlaybookOffense, openKickReturn, ...).
using playBookPage = void (::playBook::*)();

class gameScript : public platform::Component, public matchEvents {
    GRIDIRON_COMPONENT(gameScript)
public:
    using ObjectRef = platform::ObjectRef;

    // --- References ----------------------------------------------------------
    ObjectRef ball;
    platform::Animator* ballAnim = nullptr;  // states "Flip" and "Idle"

    // The user's offensive and defensive units.
    ObjectRef playerLT, playerLG, playerC, playerRG, playerRT, playerQB, playerTB, playerFB, playerWR1,
        playerWR2, playerWR3;
    ObjectRef playerDL1, playerDL2, playerDL3, playerLB1, playerLB2, playerLB3, playerLB4, playerSS, playerFS,
        playerDB1, playerDB2;
    // The computer's offensive and defensive units.
    ObjectRef computerLT, computerLG, computerC, computerRG, computerRT, computerQB, computerTB, computerFB,
        computerWR1, computerWR2, computerWR3;
    ObjectRef computerDL1, computerDL2, computerDL3, computerLB1, computerLB2, computerLB3, computerLB4,
        computerSS, computerFS, computerDB1, computerDB2;

    // On-screen controls.
    ObjectRef buttonSnap, buttonSprint, buttonSpin, buttonBigHit, buttonCrouch, buttonX, buttonY, buttonZ;
    // Pass-target circles and the carrier circles.
    ObjectRef circleTargetX, circleTargetY, circleTargetZ;
    ObjectRef circlePlayerQB, circlePlayerTB, circlePlayerWR1, circlePlayerWR2, circlePlayerWR3,
        circleComputerQB, circleComputerTB, circleComputerWR1;
    // Scoreboard objects, each with a platform::Text.
    ObjectRef scoreboardTime, scoreboardDown, scoreboardDistance, scoreboardHome, scoreboardVisitor;
    // Result windows and the intro window.
    ObjectRef windowTouchdownOffense, windowTouchdownDefense, extraPointGoodWindow,
        extraPointGoodWindowDefense, extraPointNoGoodWindow, windowConversionGood, windowConversionNoGood,
        safetyWindow, safetyDefenseWindow, windowBigHit, windowInterception, windowFumble, windowGameOver,
        windowIntro;
    // Extra-point accuracy slider.
    ObjectRef extraPointSlider, extraPointSliderGlowball, extraPointSliderMarkerLt, extraPointSliderMarkerRt;
    ObjectRef playBook, firstDownMarker, bigHitCollider, cameraTD, cameraTDplayer, flashes1, stadium,
        menuMain, promoAdsObject;
    // Sound effects.
    platform::ClipRef crowdCheer, footballKick, qbHut, tackledSound1, soundWhistle, soundCatch, soundBlock,
        bigHitSound, buttonSound;

    // Declared for the scene; no behaviour uses them.
    ObjectRef camera2, circlePlayerLB2, extraPointNoGoodWindowDefense, scoreboardWindow, menuDifficulty,
        menuTeams, menuTime;
    platform::ClipRef tackledSound2;
    bool fumble = false;

    // --- Own state -----------------------------------------------------------
    ObjectRef ballCarrier;  // the player the ball follows every frame
    bool ballFlipping = false;
    float ballSpeed = 0.0f;  // of the last pass or onside kick; informative
    bool ballPassedToX = false, ballPassedToY = false, ballPassedToZ = false;
    bool ballPassedToBotX = false, ballPassedToBotZ = false;
    bool audioKickPlayed = false;  // the kick sound has played this play
    ObjectRef player;              // "playerLB2", found during a computer pass or onside kick
    platform::AudioSource* m_MyAudioSource = nullptr;  // fetched before every sound

    // No down may stall: a play still live after kLivePlayLimit seconds of
    // game time is whistled dead where the ball is (counted in stalledPlays).
    static constexpr float kLivePlayLimit = 45.0f;
    float liveSeconds = 0.0f;
    int stalledPlays = 0;

    // --- Hooks ---------------------------------------------------------------
    void start() override;   // checkButtons, then initGame
    void update() override;  // the frame routine

    // --- Frame, scoreboard, sounds (gameScript.cpp) --------------------------
    void checkButtons();
    void initGame();
    void setScoreboard();
    void playSoundButton();
    void playSoundKick();  // once per play
    void playSoundCrowd();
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
    void focusLB2();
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
    void turnOnSprintButton();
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

    // --- Helpers shared by the files above ------------------------------------
    // The two teams as the routines they share see them.
    static const matchSide userSide, computerSide;

    // The four units, in the order the operations treat them.
    std::array<ObjectRef*, 11> userOffense();
    std::array<ObjectRef*, 11> userDefense();
    std::array<ObjectRef*, 11> computerOffense();
    std::array<ObjectRef*, 11> computerDefense();

private:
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
    bool safetyTest(const matchSide& s);
    void newUserSeries() { newSeries(userSide); }
    void newComputerSeries() { newSeries(computerSide); }
    void nextUserPlay() { nextPlay(userSide); }
    void nextUserDown() { nextDown(userSide); }
    void nextComputerPlay() { nextPlay(computerSide); }
    void userTryFailed();
    void showDistance(float remaining);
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
    // Focus of a user player P taking the ball from the quarterback.
    void focusUserCarrier(ObjectRef& carrier, ObjectRef& circle, bool caught);
    void focusComputerReceiver(ObjectRef& receiver, bool wr1);
    void userPass(bool& targetFlag);
    void computerPass(bool& targetFlag);
    void controlsOffAll();
    void whistleStalledPlay();
    void turnoverToUser(bool fumbled);
    bool extraPointFromSlider() const;
};

// What tells the two teams apart in the routines they share. The user drives
// toward z = 100 and the computer toward z = 0; where the two follow different
// rules, the record carries the difference.
struct matchSide {
    using Ref = platform::ObjectRef gameScript::*;
    using Op = void (gameScript::*)();
    float forward;    // +1 or -1: the direction of the side's drives along z
    float ownGoal;    // the goal line behind the side's offense
    int* score;       // globalScript::scoreHome or scoreVisitor
    Ref scoreboard;   // the side's score text
    std::size_t offense, defense;  // first slots of its units in kAllPlayerSlots
    const bool* kickReceived;      // the play just run was a kick the side received
    playBookPage playbookPage;     // the page the side's possession opens
    void (gameScript::*huddle)(float los);
    Op takeOver;                   // possession changes to this side
    Ref safetyWindow;              // shown when the side scores a safety
    // Extra point: holder and kicker, and whose reaching the ball starts the kick.
    Ref holder, kicker, kickStarter;
    float postsZ;                  // where the kick flies
    Ref accuracySlider;            // decides the user's kick; the computer's is always good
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
