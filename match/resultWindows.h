// The timed result windows. Each is a component on its own window object; a
// result operation of the controller shows the object, the window counts its
// display time frame by frame and, once it is over (strictly), runs its close
// steps once: it sets up the next play call and hides itself.
//
//   windowTouchdownOffense / windowTouchdownDefense   3 s, then the try page
//   windowExtraPointGood, windowExtraPointNoGood,
//   windowExtraPointGoodDefense, windowConversionGood,
//   windowConversionNoGood                            2 s, then the kick, and an ad
//   safetyWindow / safetyDefenseWindow                2 s, then the free kick
//   windowExtraPointNoGoodDefense                     2 s, then the kick, and an ad
//   windowFieldGoalGood / windowFieldGoalGoodDefense  2 s, then the kick-off
//   windowConversionGoodDefense / ...NoGoodDefense    2 s, then the kick, and an ad
//
// Movements are in the window's own units (canvas units) per frame.
#pragma once

#include <glm/vec2.hpp>

#include "match/gameScript.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/value.h"

// Opens a page of the playBook component on the object, if it has one.
void openPlaybookPageOn(platform::ComponentLink<playBook>& link, const platform::ObjectRef& object,
                        playBookPage page);

// --- Touchdown windows ----------------------------------------------------------

// The touchdown windows' fields, X(type, name, initial), in registry order:
// the art first, then the playbook and the timing (the offense window
// registers its own references between the two).
#define TOUCHDOWN_WINDOW_ART(X)               \
    X(platform::ObjectRef, touchdownText, {}) \
    X(platform::ObjectRef, jumbotron, {})     \
    X(platform::ObjectRef, cheerleader1, {})  \
    X(platform::ObjectRef, cheerleader2, {})
#define TOUCHDOWN_WINDOW_TIMING(X)             \
    X(platform::ObjectRef, playbookObject, {}) \
    X(float, bounceHeight, 6.0f)               \
    X(float, cheerleaderTimer, 0.0f)           \
    X(float, touchdownTime, 3.0f)              \
    X(float, touchdownTimer, 0.0f)
#define WINDOW_TOUCHDOWN_OFFENSE_OWN(X)         \
    X(platform::ObjectRef, backgroundStuff, {}) \
    X(platform::ObjectRef, cameraTD, {})

class touchdownWindowBase : public platform::Component {
public:
    TOUCHDOWN_WINDOW_ART(GRIDIRON_DECLARE_FIELD)
    TOUCHDOWN_WINDOW_TIMING(GRIDIRON_DECLARE_FIELD)

    void start() override;
    void update() override;

protected:
    virtual void closeWindow() = 0;
    void resetText();
    void openPage(playBookPage page) { openPlaybookPageOn(playbookLink_, playbookObject, page); }
    platform::ComponentLink<playBook> playbookLink_;
};

class windowTouchdownOffense : public touchdownWindowBase {
    GRIDIRON_COMPONENT(windowTouchdownOffense)
public:
    WINDOW_TOUCHDOWN_OFFENSE_OWN(GRIDIRON_DECLARE_FIELD)
    void start() override;

protected:
    void closeWindow() override;
};

class windowTouchdownDefense : public touchdownWindowBase {
    GRIDIRON_COMPONENT(windowTouchdownDefense)
protected:
    void closeWindow() override;
};

// --- Try and safety windows -------------------------------------------------------

// What one window of the family does at its close.
struct tryWindowSteps {
    glm::vec2 gutsStep;     // per-frame move of ballGuts; zero: no ball graphic
    float spot;             // lineOfScrimmage for the kick that follows
    bool toDefense;         // changeToDefense (the user kicks off), else changeToOffense
    playBookPage kickPage;  // openKickOff or openKickReturn
    bool requestAd;         // after a try, never after a safety
    bool conversion;        // clears conversionAttempt before everything else
    bool safety;            // clears safety and opens the special-teams page first
};

// The try and safety windows' references, in registry order. Each class
// registers displayTime and displayTimer under its own names.
#define TRY_WINDOW_REFERENCES(X)               \
    X(platform::ObjectRef, ball, {})           \
    X(platform::ObjectRef, ballGuts, {})       \
    X(platform::ObjectRef, game, {})           \
    X(platform::ObjectRef, scripts, {})        \
    X(platform::ObjectRef, playbookObject, {}) \
    X(platform::ObjectRef, jumbotron, {})

class tryWindowBase : public platform::Component {
public:
    TRY_WINDOW_REFERENCES(GRIDIRON_DECLARE_FIELD)
    float displayTime = 2.0f;
    float displayTimer = 0.0f;

    void start() override;
    void update() override;

protected:
    virtual const tryWindowSteps& steps() const = 0;
    void closeWindow();
    void putGutsBack();
    void openPage(playBookPage page) { openPlaybookPageOn(playbookLink_, playbookObject, page); }
    platform::ComponentLink<playBook> playbookLink_;
    platform::ComponentLink<gameScript> gameLink_, scriptsLink_;
};

#define GRIDIRON_TRY_WINDOW(Class)                    \
    class Class : public tryWindowBase {              \
        GRIDIRON_COMPONENT(Class)                     \
    protected:                                        \
        const tryWindowSteps& steps() const override; \
    };

GRIDIRON_TRY_WINDOW(windowExtraPointGood)
GRIDIRON_TRY_WINDOW(windowExtraPointNoGood)
GRIDIRON_TRY_WINDOW(windowExtraPointGoodDefense)
GRIDIRON_TRY_WINDOW(windowConversionGood)
GRIDIRON_TRY_WINDOW(windowConversionNoGood)
GRIDIRON_TRY_WINDOW(safetyWindow)
GRIDIRON_TRY_WINDOW(safetyDefenseWindow)
// Pro rules: the computer's extra point missed, and the field goals of both sides.
GRIDIRON_TRY_WINDOW(windowExtraPointNoGoodDefense)
GRIDIRON_TRY_WINDOW(windowFieldGoalGood)
GRIDIRON_TRY_WINDOW(windowFieldGoalGoodDefense)
GRIDIRON_TRY_WINDOW(windowConversionGoodDefense)
GRIDIRON_TRY_WINDOW(windowConversionNoGoodDefense)
#undef GRIDIRON_TRY_WINDOW
