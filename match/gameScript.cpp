// gameScript: fields and registry, start, the frame routine, the scoreboard,
// the sound effects and the ball's spin.
#include "match/gameScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ads/promoAds.h"
#include "match/fieldEffects.h"
#include "match/hapticEvents.h"
#include "match/playerLink.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "state/globalScript.h"
#include "state/rules.h"

using G = globalScript;
using platform::ObjectRef;
using platform::SceneObject;
using platform::Value;
using platform::ValueType;

// --- Units -----------------------------------------------------------------------

const std::array<unitSlot, 44> kAllPlayerSlots{{
#define GAME_SCRIPT_SLOT(type, name, initial) {#name, &gameScript::name},
    GAME_SCRIPT_PLAYERS(GAME_SCRIPT_SLOT)
#undef GAME_SCRIPT_SLOT
}};

namespace {
// Returns pointers to the fields themselves, so a caller that assigns through them changes this
// gameScript. They stay valid as long as g does. A first of 11 yields slots 11 to 21; beyond 33
// the read would leave the 44 slots.
std::array<ObjectRef*, 11> unitAt(gameScript& g, std::size_t first) {
    std::array<ObjectRef*, 11> out{};
    for (std::size_t i = 0; i < 11; ++i) out[i] = &(g.*kAllPlayerSlots[first + i].ref);
    return out;
}
}  // namespace

// The four getters differ only in the starting slot, which userSide and computerSide hold. Which
// eleven belong to the user is therefore data, and the order within a unit is that of
// GAME_SCRIPT_PLAYERS.
std::array<ObjectRef*, 11> gameScript::userOffense() { return unitAt(*this, userSide.offense); }
std::array<ObjectRef*, 11> gameScript::userDefense() { return unitAt(*this, userSide.defense); }
std::array<ObjectRef*, 11> gameScript::computerOffense() { return unitAt(*this, computerSide.offense); }
std::array<ObjectRef*, 11> gameScript::computerDefense() { return unitAt(*this, computerSide.defense); }

// --- Registry --------------------------------------------------------------------------

void gameScript::describe(platform::ClassBuilder<gameScript>& c) {
    GAME_SCRIPT_FIELDS(GRIDIRON_REGISTER_FIELD)

#define GS_OP(name) c.op(#name, &gameScript::name)
    GS_OP(checkButtons);
    GS_OP(initGame);
    GS_OP(setScoreboard);
    GS_OP(playSoundButton);
    GS_OP(playSoundKick);
    GS_OP(playSoundCrowd);
    GS_OP(playSoundBigHit);
    GS_OP(playSoundTackled1);
    GS_OP(playSoundQBHut);
    GS_OP(playSoundBlock);
    GS_OP(playSoundWhistle);
    GS_OP(playSoundCatch);
    GS_OP(ballFlip);
    GS_OP(ballIdle);
    GS_OP(closeMainMenu);
    GS_OP(ShowInterstitialAd);
    GS_OP(huddlePlayerOffense);
    GS_OP(huddleComputerOffense);
    GS_OP(resetGameTimeVars);
    GS_OP(setPlayerFormationOffense);
    GS_OP(setPlayerFormationDefense);
    GS_OP(setPlayerDefenseCov);
    GS_OP(setPlayerPlay);
    GS_OP(setPlayerScheme);
    GS_OP(setComputerFormationOffense);
    GS_OP(setComputerFormationDefense);
    GS_OP(setComputerDefenseCov);
    GS_OP(setComputerPlay);
    GS_OP(setComputerScheme);
    GS_OP(setPassPlayOffense);
    GS_OP(changeToDefense);
    GS_OP(changeToOffense);
    GS_OP(suitUpOffense);
    GS_OP(suitUpDefense);
    GS_OP(setSpeedOffense);
    GS_OP(setSpeedDefense);
    GS_OP(snapBall);
    GS_OP(shotgunSnapped);
    GS_OP(focusQB);
    GS_OP(focusTB);
    GS_OP(focusWR1);
    GS_OP(focusWR2);
    GS_OP(focusWR3);
    GS_OP(focusLB2);
    GS_OP(focusComputerQB);
    GS_OP(focusComputerTB);
    GS_OP(focusComputerWR1);
    GS_OP(focusComputerWR3);
    GS_OP(passedToX);
    GS_OP(passedToY);
    GS_OP(passedToZ);
    GS_OP(passedToBotX);
    GS_OP(passedToBotZ);
    GS_OP(ballInAir);
    GS_OP(turnOnSprintButton);
    GS_OP(activateBigHit);
    GS_OP(activateSpinMove);
    GS_OP(tackledPlayer);
    GS_OP(tackledComputer);
    GS_OP(incompletePass);
    GS_OP(interception);
    GS_OP(fumbleBall);
    GS_OP(touchdownPlayer);
    GS_OP(touchdownComputer);
    GS_OP(conversionGoodPlayer);
    GS_OP(conversionNoGoodPlayer);
    GS_OP(safetyByComputer);
    GS_OP(safetyByPlayer);
    GS_OP(extraPointSnapped);
    GS_OP(extraPointKicked);
    GS_OP(extraPointSnappedVisitor);
    GS_OP(extraPointKickedVisitor);
    GS_OP(ballInAirOnside);
    GS_OP(kickReturnFlight);
    GS_OP(kickOffFlight);
    GS_OP(onsideKickFlight);
    GS_OP(startUserPunt);
    GS_OP(startComputerPunt);
    GS_OP(startComputerFieldGoal);
#undef GS_OP
}
GRIDIRON_DEFINE_COMPONENT(gameScript, platform::Component)

// --- Small helpers ---------------------------------------------------------------------

void gameScript::show(const ObjectRef& o, bool on) {
    // Empty references are skipped here and in setText and placeBall, so callers needn't test for
    // scene objects that aren't set.
    if (o) o->setActive(on);
}

void gameScript::setText(const ObjectRef& o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->get<platform::Text>()) t->text = text;
}

void gameScript::placeBall(float x, float y, float z) {
    if (ball) ball->setWorldPosition({x, y, z});
}

// --- Start -------------------------------------------------------------------------------

void gameScript::start() {
    checkButtons();
    initGame();
}

void gameScript::checkButtons() {
    // The crouch control is left as it is on defense and hidden on offense.
    if (G::onOffense) show(buttonCrouch, false);
}

void gameScript::initGame() {
    playSoundCrowd();
    suitUpOffense();
    for (ObjectRef* o : {&buttonSnap, &circleTargetX, &circleTargetY, &circleTargetZ}) show(*o, false);
    // Writes the opening score and down, so the scoreboard doesn't wait for the first play.
    setScoreboard();
    for (ObjectRef* o :
         {&buttonBigHit, &buttonSnap, &circleComputerQB, &circleComputerTB, &circleComputerWR1,
          &circlePlayerQB, &circlePlayerTB, &circlePlayerWR1, &circlePlayerWR2, &circlePlayerWR3})
        show(*o, false);
    show(windowIntro, true);
}

// --- The frame routine ---------------------------------------------------------------------

void gameScript::update() {
    // 1-2. Clock and its text. Under Pro rules a touchdown holds it until the kick-off is away.
    if (tryClockHeld_ && (G::kickOffKicked || G::kickReturnKicked) && !G::punt) tryClockHeld_ = false;
    if (G::time > 0.0f && !G::gamePaused && !clockStopped()) {
        G::time -= deltaTime();
        if (G::time < 0.0f) G::time = 0.0f;
    }
    float minutes = dmath::floor(G::time / 60.0f);
    float seconds = dmath::floor(dmath::fmod(G::time, 60.0f));
    if (G::overtime > 0) {
        setText(scoreboardTime, "OT");
        overtimeFrame();
    } else {
        // The text changes once a second: formatted again only then (bit for bit, so -0 and NaN too).
        const std::uint64_t clock =
            std::uint64_t(platform::floatBits(minutes)) << 32 | platform::floatBits(seconds);
        if (clockText_.empty() || clock != clockShown_) {
            clockText_ = platform::formatFloat(minutes, "0") + ":" + platform::formatFloat(seconds, "00");
            clockShown_ = clock;
        }
        setText(scoreboardTime, clockText_);
    }

    // 3-5. Scores.
    if (G::onOffense && G::conversionGood && G::ballSnapped) conversionGoodPlayer();
    if (G::onOffense && G::touchdown && G::ballSnapped) touchdownPlayer();
    if (!G::onOffense && G::touchdown && G::ballSnapped) touchdownComputer();

    // 6-10. Snaps and extra points.
    if (!G::extraPointSnapped && G::onOffense && G::shotGunSnapped) shotgunSnapped();
    if (G::extraPointSnapped && G::onOffense) extraPointSnapped();
    if (G::extraPointKicked && G::onOffense) extraPointKicked();
    if (G::extraPointSnapped && !G::onOffense) extraPointSnappedVisitor();
    if (G::extraPointKicked && !G::onOffense) extraPointKickedVisitor();

    // 11-13. Passes.
    if (G::onOffense && G::passPlay) placePassButtons();
    if (G::onOffense && G::ballPassed && G::ballSnapped) {
        if (ballPassedToX) ballInAir(circleTargetX, playerWR1);
        if (ballPassedToY) ballInAir(circleTargetY, playerWR2);
        if (ballPassedToZ) ballInAir(circleTargetZ, playerWR3);
    }
    if (!G::onOffense && G::ballPassed && G::ballSnapped && !G::interception) {
        if (ballPassedToBotX) ballInAir(computerWR1, computerWR1);
        if (ballPassedToBotZ) ballInAir(computerWR3, computerWR3);
    }

    // 14-15. Touchdown windows once the scorer has celebrated.
    if (G::showTouchdownOffense || G::showTouchdownDefense) celebratingTouchdown_ = false;
    if (G::showTouchdownOffense) {
        show(flashes1, false);
        show(windowTouchdownOffense, true);
        if (G::unlockedCelebrations) {
            show(cameraTD, true);
            if (tdCelebrationPlayer* c = celebrationLink_.of(cameraTDplayer)) c->playAnimation();
        }
        G::showTouchdownOffense = false;
        G::lineOfScrimmage = 97.0f;
        huddlePlayerOffense(97.0f);
    }
    if (G::showTouchdownDefense) {
        show(windowTouchdownDefense, true);
        G::showTouchdownDefense = false;
        G::lineOfScrimmage = 3.0f;
        huddleComputerOffense(3.0f);
    }

    // 16-18. Kick flights.
    if (G::kickReturn && G::ballSnapped && G::kickReturnKicked) kickReturnFlight();
    if (G::kickOff && G::ballSnapped && !G::kickOffOnside && G::kickOffKicked) kickOffFlight();
    if (G::kickOff && G::ballSnapped && G::kickOffOnside && G::kickOffKicked) onsideKickFlight();

    // 19. The ball follows its carrier.
    if (SceneObject* carrier = ballCarrier.get()) {
        glm::vec3 p = carrier->worldPosition();
        placeBall(p.x, 1.0f, p.z);
    }

    if (G::runBack) runBackFrame();

    // 20. The carrier is down.
    if (G::gameTackled) {
        hapticEvents::tackled();
        if (G::onOffense)
            tackledPlayer();
        else
            tackledComputer();
        placeBall(0.0f, 1.0f, G::lineOfScrimmage);
        G::gameTackled = false;
    }

    // 21-22. Hand-offs.
    if (G::onOffense && G::handingOff) {
        focusTB();
        G::handingOff = false;
    }
    if (!G::onOffense && G::handingOff) {
        focusComputerTB();
        if (rules::pro()) braceComputerBack();
        G::handingOff = false;
    }

    // Watchdog: a play that cannot end on its own (a player stuck with speed
    // 0, a ball nobody reaches) must not stall the match.
    if (G::ballSnapped) {
        liveSeconds += deltaTime();
        if (liveSeconds > kLivePlayLimit) whistleStalledPlay();
    } else {
        liveSeconds = 0.0f;
    }
}

void gameScript::whistleStalledPlay() {
    stalledPlays += 1;
    liveSeconds = 0.0f;
    if (G::runBack) {
        SceneObject* carrier = ballCarrier.get();
        endRunBack(carrier ? carrier->worldPosition().z : G::lineOfScrimmage);
        return;
    }
    if (SceneObject* carrier = ballCarrier.get()) {
        // Down where he stands, as a tackle would leave him.
        G::lineOfScrimmage = carrier->worldPosition().z;
        G::ballSnapped = false;
        G::gameTackled = true;
    } else if (G::onOffense && G::ballPassed) {
        incompletePass();
    } else {
        // A loose ball: back to the spot of the play.
        G::ballSnapped = false;
        G::gameTackled = true;
    }
}

// Canvas height kept clear along the top edge: the scoreboard's backdrop (104
// units with its situation line) and the letter that stands above a pass
// control's ring (16 more), so a control held under it covers neither.
constexpr float kScoreboardBand = 120.0f;

// The X, Y and Z controls ride on their target circles as the main camera sees them.
void gameScript::placePassButtons() {
    // Runs each frame of a user pass play, since both the camera and the circles can move. Without
    // a main camera the controls stay where they were.
    platform::Camera* cam = platform::mainCamera(scene());
    if (!cam) return;
    // Screen pixels to canvas units as the UI lays out (uniform scale, root
    // widened or heightened to the screen's shape).
    const platform::UiSystem ui(engine());
    const glm::vec2 root = ui.rootSize();
    const std::pair<ObjectRef*, ObjectRef*> pairs[] = {
        {&buttonX, &circleTargetX}, {&buttonY, &circleTargetY}, {&buttonZ, &circleTargetZ}};
    for (auto [button, circle] : pairs) {
        // A control without its circle, or a circle without its control, is skipped and the other
        // pairs are still placed.
        if (!*button || !*circle) continue;
        glm::vec3 screen = cam->worldToScreen((*circle)->worldPosition());
        if (auto* rect = (*button)->get<platform::UiRect>()) {
            // A circle beyond the edge of the view keeps its control on screen,
            // below the scoreboard, so it can still be pressed.
            const glm::vec2 half = rect->size * 0.5f;
            // Screen pixels are divided by the UI scale: at scale 2, pixel 800 becomes canvas unit
            // 400.
            glm::vec2 at = glm::vec2(screen) / ui.scale();
            if (screen.z < 0.0f) at.y = root.y;  // behind the camera: far ahead
            // Half the control's size is kept clear at each side: 80 wide on a canvas of 1000
            // stays within 40 to 960. std::clamp needs its low bound no greater than its high one,
            // so the canvas must be at least as wide as the control, and as high as the control
            // plus the scoreboard band.
            at.x = std::clamp(at.x, half.x, root.x - half.x);
            at.y = std::clamp(at.y, half.y, root.y - kScoreboardBand - half.y);
            // With the anchor at zero, the offset is measured from the canvas origin, matching the
            // converted screen position.
            rect->anchor = {0.0f, 0.0f};
            rect->offset = at;
        }
    }
}

// --- Scoreboard ------------------------------------------------------------------------------

const char* downText(int down) {
    static const char* const kDownTexts[] = {"1st &", "2nd &", "3rd &", "4th &"};
    return down >= 1 && down <= 4 ? kDownTexts[down - 1] : nullptr;
}

void gameScript::setScoreboard() {
    if (const char* text = downText(G::down)) setText(scoreboardDown, text);
    setText(scoreboardHome, platform::formatInt(G::scoreHome));
    setText(scoreboardVisitor, platform::formatInt(G::scoreVisitor));
}

// --- Sound effects -----------------------------------------------------------------------------

void gameScript::playClip(const platform::ClipRef& clip, float volume) {
    // The one switch for all effects: each playSound method ends up here, so none needs its own
    // test to stay silent. An object without an AudioSource plays nothing.
    if (!G::soundFX) return;
    m_MyAudioSource = object().get<platform::AudioSource>();
    if (m_MyAudioSource) m_MyAudioSource->playOneShot(clip, volume);
}

void gameScript::playSoundButton() { playClip(buttonSound, 1.0f); }
void gameScript::playSoundKick() {
    // Plays once until audioKickPlayed is cleared elsewhere. soundFX is tested here as well as in
    // playClip so that a kick made with the sound off doesn't set the flag.
    if (!G::soundFX || audioKickPlayed) return;
    playClip(footballKick, 1.0f);
    audioKickPlayed = true;
}
void gameScript::playSoundCrowd() { playClip(crowdCheer, 0.3f); }
void gameScript::playSoundBigHit() { playClip(bigHitSound, 1.0f); }
void gameScript::playSoundTackled1() { playClip(tackledSound1, 0.3f); }
void gameScript::playSoundQBHut() { playClip(qbHut, 0.2f); }
void gameScript::playSoundBlock() { playClip(soundBlock, 0.3f); }
void gameScript::playSoundWhistle() { playClip(soundWhistle, 0.3f); }
void gameScript::playSoundCatch() { playClip(soundCatch, 0.3f); }

// --- Ball spin, opening panel, ads ------------------------------------------------------------------

void gameScript::ballFlip() {
    // Repeated calls are harmless to the sound, as playSoundKick holds it to one play.
    playSoundKick();
    if (ballAnim) ballAnim->play("Flip");
    ballFlipping = true;
}

void gameScript::ballIdle() {
    // ballFlipping changes even without an animator, so code that reads it sees the same state
    // either way.
    if (ballAnim) ballAnim->play("Idle");
    ballFlipping = false;
}

void gameScript::closeMainMenu() { show(menuMain, false); }

void gameScript::ShowInterstitialAd() {
    // The ad component on promoAdsObject loads and shows the unit and writes its
    // own log lines; without one the request is only logged.
    if (promoAdsShow* ads = promoAdsLink_.of(promoAdsObject)) ads->LoadAd();
    engine().log().write("Interstitial ad trying to show!");
}
