/*
 * Runs the windows that show a score or a missed try, then hands the match on to the next play
 * call. Both families follow one course: start places the moving graphic against an anchor object,
 * update moves it and adds up the frame time, and closeWindow writes the next situation into
 * globalScript, opens playbook pages and hides the window. The touchdown windows have a closing
 * routine each, while the try, safety and field-goal windows share one driven by a table row.
 * Closing also puts timers and graphics back, so a window shown again begins from its starting
 * state.
 */
#include "match/resultWindows.h"

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "playcalling/fourthDown.h"
#include "playcalling/playBook.h"
#include "state/globalScript.h"
#include "state/rules.h"

using G = globalScript;
using platform::ObjectRef;
using platform::SceneObject;

namespace {

// Window graphics are placed by their object position (x, y in canvas
// units); the layout reads the rect, so both move together.
void putUi(SceneObject* o, glm::vec3 p) {
    // Callers pass references the scene may have left empty, so an absent graphic is simply not
    // moved.
    if (!o) return;
    o->position = p;
    if (auto* r = o->get<platform::UiRect>()) r->offset = {p.x, p.y};
}
void moveUi(SceneObject* o, float dx, float dy) {
    if (o) putUi(o, o->position + glm::vec3(dx, dy, 0.0f));
}

}  // namespace

void openPlaybookPageOn(platform::ComponentLink<playBook>& link, const ObjectRef& object, playBookPage page) {
    if (playBook* b = link.of(object)) (b->*page)();
}

// --- Touchdown windows ----------------------------------------------------------

void touchdownWindowBase::resetText() {
    // Puts the text 600 units above the jumbotron, keeping its own depth. Without either object
    // the text stays where it is, and update leaves it alone on the same condition.
    if (!touchdownText || !jumbotron) return;
    glm::vec3 j = jumbotron->position;
    putUi(touchdownText.get(), {j.x, j.y + 600.0f, touchdownText->position.z});
}

void touchdownWindowBase::start() { resetText(); }

void touchdownWindowBase::update() {
    const float dt = deltaTime();
    cheerleaderTimer += dt;
    // Turns both cheerleaders half round each time more than 0.15 s has gathered. The timer
    // restarts from zero rather than keeping the remainder, so the real interval is a whole number
    // of frames.
    if (cheerleaderTimer > 0.15f) {
        cheerleaderTimer = 0.0f;
        for (ObjectRef* c : {&cheerleader1, &cheerleader2})
            if (*c) (*c)->euler = {0.0f, (*c)->euler.y + 180.0f, 0.0f};
    }
    if (touchdownText && jumbotron) {
        SceneObject* text = touchdownText.get();
        // The drop: from +600 in steps of 60 the text is at -120 after 12 frames, still above the
        // -140 limit, so a 13th step leaves it at -180. A bounce of 6 does not lift it back into
        // this branch.
        if (text->position.y > jumbotron->position.y - 140.0f) {
            moveUi(text, 0.0f, -60.0f);
        } else if (touchdownTimer < 1.5f) {
            moveUi(text, 0.0f, bounceHeight);
            // The sign flips each frame, so the text goes up by one step and down by the same step
            // instead of drifting.
            bounceHeight = -bounceHeight;
        } else {
            moveUi(text, 20.0f, 0.0f);
        }
        // Added on top of the branch above: after 1.7 s the +20 of the slide and this -100 make a
        // net 80 units to the left per frame. Between 1.5 s and 1.7 s the text moves right.
        if (touchdownTimer > 1.7f) moveUi(text, -100.0f, 0.0f);
    }
    touchdownTimer += dt;
    if (touchdownTimer > touchdownTime) closeWindow();
}

void windowTouchdownOffense::describe(platform::ClassBuilder<windowTouchdownOffense>& c) {
    TOUCHDOWN_WINDOW_ART(GRIDIRON_REGISTER_FIELD)
    WINDOW_TOUCHDOWN_OFFENSE_OWN(GRIDIRON_REGISTER_FIELD)
    TOUCHDOWN_WINDOW_TIMING(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(windowTouchdownOffense, platform::Component)

void windowTouchdownOffense::start() {
    touchdownWindowBase::start();
    // The background covers the field unless the celebration camera films it.
    if (backgroundStuff) backgroundStuff->setActive(!G::unlockedCelebrations);
}

void windowTouchdownOffense::closeWindow() {
    resetText();
    // The bounce may be at its negative half when the window closes, and start only places the
    // text, so both values are restored here for the next showing.
    bounceHeight = 6.0f;
    touchdownTimer = 0.0f;
    if (playbookObject) playbookObject->setActive(true);
    // Set before the user has picked a kick or a two-point try. For that reason currentPhase looks
    // for the open try page before it reads this flag.
    G::conversionAttempt = true;
    // The user's offense drives towards 100, so 97 is three yards out. The defense window uses the
    // mirrored spot, 100 - 97 = 3.
    G::lineOfScrimmage = 97.0f;
    openPage(&playBook::openPlaybookSpecialTeams);
    openPage(&playBook::openExtraPoint);
    if (cameraTD) cameraTD->setActive(false);
    object().setActive(false);
    G::touchdown = false;
}

void windowTouchdownDefense::describe(platform::ClassBuilder<windowTouchdownDefense>& c) {
    TOUCHDOWN_WINDOW_ART(GRIDIRON_REGISTER_FIELD)
    TOUCHDOWN_WINDOW_TIMING(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(windowTouchdownDefense, platform::Component)

void windowTouchdownDefense::closeWindow() {
    resetText();
    bounceHeight = 6.0f;
    touchdownTimer = 0.0f;
    if (playbookObject) playbookObject->setActive(true);
    G::lineOfScrimmage = 3.0f;
    // Pro rules: when the score calls for it the computer goes for two, and
    // the user calls the defense of that down.
    if (rules::pro() && playcalling::computerGoesForTwo(G::scoreVisitor - G::scoreHome, G::time)) {
        // The first argument above is the visitors' lead: at 14 to 16 it is -2. Only this branch
        // raises the flag and opens the defense page; the other one leaves the flag as it finds it
        // and opens the visitors' extra-point page.
        G::conversionAttempt = true;
        openPage(&playBook::openPlaybookDefense);
    } else {
        openPage(&playBook::openPlaybookSpecialTeams);
        openPage(&playBook::openExtraPointVisitors);
    }
    object().setActive(false);
    G::touchdown = false;
}

// --- Try and safety windows -------------------------------------------------------

namespace {
// clang-format off
//                                        ballGuts step  spot  toDefense kick page                   ad     conv.  safety
const tryWindowSteps kExtraPointGood        {{0, 20},    35.0f, true,  &playBook::openKickOff,    true,  false, false};
// A miss drifts 10 units sideways for every 20 it rises, while a good kick goes straight up.
const tryWindowSteps kExtraPointNoGood      {{10, 20},   35.0f, true,  &playBook::openKickOff,    true,  false, false};
// Kicks by the other side start from the mirrored spot: 100 - 35 = 65. In each row 35 goes with
// changeToDefense and openKickOff, and 65 with changeToOffense and openKickReturn; the three
// columns have to change together.
const tryWindowSteps kExtraPointGoodDefense {{0, 20},    65.0f, false, &playBook::openKickReturn, true,  false, false};
const tryWindowSteps kConversionGood        {{0, 0},     35.0f, true,  &playBook::openKickOff,    true,  true,  false};
const tryWindowSteps kConversionNoGood      {{0, 0},     35.0f, true,  &playBook::openKickOff,    true,  true,  false};
// This row belongs to safetyDefenseWindow and the next one to safetyWindow.
const tryWindowSteps kSafetyDefense         {{0, 0},     35.0f, true,  &playBook::openKickOff,    false, false, true};
const tryWindowSteps kSafety                {{0, 0},     65.0f, false, &playBook::openKickReturn, false, false, true};
const tryWindowSteps kExtraPointNoGoodDefense {{10, 20}, 65.0f, false, &playBook::openKickReturn, true,  false, false};
// The field-goal rows leave the conversion column false, yet closeWindow still clears extraPoint
// and conversionAttempt for them, as it does for every row that is not a safety.
const tryWindowSteps kFieldGoalGood         {{0, 0},     35.0f, true,  &playBook::openKickOff,    false, false, false};
const tryWindowSteps kConversionGoodDefense  {{0, 0},     65.0f, false, &playBook::openKickReturn, true,  true,  false};
const tryWindowSteps kConversionNoGoodDefense {{0, 0},   65.0f, false, &playBook::openKickReturn, true,  true,  false};
const tryWindowSteps kFieldGoalGoodDefense  {{0, 0},     65.0f, false, &playBook::openKickReturn, false, false, false};
// clang-format on

bool hasGuts(const tryWindowSteps& s) { return s.gutsStep != glm::vec2(0.0f); }
}  // namespace

// Places the ball graphic 300 units below the ball, at the ball's depth. It runs at start and
// again on closing, since update has moved the graphic away by then.
void tryWindowBase::putGutsBack() {
    if (!ballGuts || !ball) return;
    glm::vec3 b = ball->position;
    putUi(ballGuts.get(), {b.x, b.y - 300.0f, b.z});
}

void tryWindowBase::start() {
    if (hasGuts(steps())) putGutsBack();
}

void tryWindowBase::update() {
    displayTimer += deltaTime();
    const tryWindowSteps& s = steps();
    if (hasGuts(s)) moveUi(ballGuts.get(), s.gutsStep.x, s.gutsStep.y);
    // The comparison is strict: with frames of 0.5 s and a limit of 2 s, the fourth frame reaches
    // 2.0 and stays open, and the fifth closes the window.
    if (displayTimer > displayTime) closeWindow();
}

// The spot, pause and snap flags are written before the controller changes possession, so its
// operation already sees the coming kick. The playbook object is switched on before its pages are
// opened.
void tryWindowBase::closeWindow() {
    const tryWindowSteps& s = steps();
    // The flag is cleared again further down for every row but the safeties. Clearing it here
    // matters to the conversion rows because changeToDefense or changeToOffense then runs without
    // it.
    if (s.conversion) G::conversionAttempt = false;
    G::lineOfScrimmage = s.spot;
    G::gamePaused = true;
    G::ballSnapped = false;
    // The controller changes possession: the kicking team takes the field.
    gameScript* controller = s.safety ? scriptsLink_.of(scripts) : gameLink_.of(game);
    // With no controller the possession change and the ad are skipped, but the flags, the pages
    // and the hiding still go ahead.
    if (controller)
        (controller->*(s.toDefense ? &gameScript::changeToDefense : &gameScript::changeToOffense))();
    if (!s.safety) G::extraPoint = false;
    displayTimer = 0.0f;
    if (playbookObject) playbookObject->setActive(true);
    if (s.safety) {
        G::safety = false;
        openPage(&playBook::openPlaybookSpecialTeams);
    } else {
        G::conversionAttempt = false;
    }
    openPage(s.kickPage);
    if (hasGuts(s)) putGutsBack();
    object().setActive(false);
    if (s.requestAd && controller) controller->ShowInterstitialAd();
}

// Generates describe, the component definition and steps for one window. A new window needs a row
// in the table, a GRIDIRON_TRY_WINDOW line in the header and a line below. The two name arguments
// are only the registered names; the members behind them are displayTime and displayTimer in every
// class.
#define GRIDIRON_TRY_WINDOW_DESCRIBE(Class, table, timeName, timerName)                              \
    void Class::describe(platform::ClassBuilder<Class>& c) {                                         \
        TRY_WINDOW_REFERENCES(GRIDIRON_REGISTER_FIELD)                                               \
        c.field<float>(timeName, &Class::displayTime).field<float>(timerName, &Class::displayTimer); \
    }                                                                                                \
    GRIDIRON_DEFINE_COMPONENT(Class, platform::Component)                                            \
    const tryWindowSteps& Class::steps() const { return table; }

GRIDIRON_TRY_WINDOW_DESCRIBE(windowExtraPointGood, kExtraPointGood, "touchdownTime", "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowExtraPointNoGood, kExtraPointNoGood, "touchdownTime", "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowExtraPointGoodDefense, kExtraPointGoodDefense, "touchdownTime",
                             "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowConversionGood, kConversionGood, "touchdownTime", "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowConversionNoGood, kConversionNoGood, "touchdownTime", "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(safetyWindow, kSafety, "countdownTime", "countdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(safetyDefenseWindow, kSafetyDefense, "countdownTime", "countdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowExtraPointNoGoodDefense, kExtraPointNoGoodDefense, "touchdownTime",
                             "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowConversionGoodDefense, kConversionGoodDefense, "touchdownTime",
                             "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowConversionNoGoodDefense, kConversionNoGoodDefense, "touchdownTime",
                             "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowFieldGoalGood, kFieldGoalGood, "touchdownTime", "touchdownTimer")
GRIDIRON_TRY_WINDOW_DESCRIBE(windowFieldGoalGoodDefense, kFieldGoalGoodDefense, "touchdownTime",
                             "touchdownTimer")
#undef GRIDIRON_TRY_WINDOW_DESCRIBE
