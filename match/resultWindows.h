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

class touchdownWindowBase : public platform::Component {
public:
    platform::ObjectRef touchdownText, jumbotron, cheerleader1, cheerleader2, playbookObject;
    float bounceHeight = 6.0f;
    float cheerleaderTimer = 0.0f;
    float touchdownTime = 3.0f;
    float touchdownTimer = 0.0f;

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
    platform::ObjectRef backgroundStuff, cameraTD;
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
    glm::vec2 gutsStep;    // per-frame move of ballGuts; zero: no ball graphic
    float spot;            // lineOfScrimmage for the kick that follows
    bool toDefense;        // changeToDefense (the user kicks off), else changeToOffense
    playBookPage kickPage; // openKickOff or openKickReturn
    bool requestAd;        // after a try, never after a safety
    bool conversion;       // clears conversionAttempt before everything else
    bool safety;           // clears safety and opens the special-teams page first
};

class tryWindowBase : public platform::Component {
public:
    platform::ObjectRef ball, ballGuts, game, playbookObject, jumbotron, scripts;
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
#undef GRIDIRON_TRY_WINDOW
