// menuMyTeam: the team editor. The user names the team, picks the team whose
// helmet and uniform it wears, gives each of the 22 player slots a jersey
// number and a skin tone, picks the touchdown celebration, and leaves for an
// exhibition game or a playoff run. Names, numbers and tones are stored.
#pragma once

#include <array>
#include <string>

#include "frontend/sceneChange.h"
#include "frontend/teamTransfer.h"
#include "platform/animator.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace frontend {

// One celebration: the operation that picks it, the animation state it
// names, and whether it waits for unlockedCelebrations2.
struct Celebration {
    const char* operation;
    const char* name;
    bool gated;
};

inline constexpr std::array<Celebration, 19> kCelebrations{{
    {"setCelebration1", "celebration1", false},
    {"setCelebrationArmsCrossed", "celebrationArmsCrossed", false},
    {"setCelebrationSpin", "celebrationSpin", false},
    {"setCelebrationHulk", "celebrationHulk", true},
    {"setCelebrationRunningMan", "celebrationRunningMan", true},
    {"setCelebrationBow", "celebrationBow", true},
    {"setCelebrationWhiteShoes", "celebrationWhiteShoes", true},
    {"setCelebrationHeisman", "celebrationHeisman", true},
    {"setCelebrationBelt", "celebrationBelt", true},
    {"setCelebrationSquirrel", "celebrationSquirrel", true},
    {"setCelebrationDab", "celebrationDab", true},
    {"setCelebrationTD", "celebrationTD", true},
    {"setCelebrationWhip", "celebrationWhip", true},
    {"setCelebrationNaeNae", "celebrationNaeNae", true},
    {"setCelebrationPunch", "celebrationPunch", true},
    {"setCelebrationSalsa", "celebrationSalsa", true},
    {"setCelebrationHands", "celebrationHands", true},
    {"setCelebrationKick", "celebrationKick", true},
    {"setCelebrationPointToSky", "celebrationPointToSky", true},
}};

}  // namespace frontend

class menuMyTeam : public platform::Component {
    GRIDIRON_COMPONENT(menuMyTeam)
public:
    platform::ObjectRef buttonCelebrationAd, buttonCelebrationAd1, buttonCelebrationAd2;
    platform::ObjectRef buttonClose;  // shown while a window is open
    platform::ObjectRef buttonStart;  // the play control, shown once a name is set
    platform::ObjectRef buttonSetName;
    platform::Animator* animCelebration = nullptr;  // the preview model player6's
    std::string celebrationName;
    platform::ObjectRef windowCelebrations, windowHelmets, windowJerseys, windowJerseyNumbers, windowPlay,
        windowSkins;
    platform::ObjectRef numberText;              // its text label holds the typed jersey number
    std::array<platform::ObjectRef, 23> player;  // player[1] .. player[22]: the previews
    platform::ObjectRef teamNameText;            // holds the team-name input field
    frontend::SceneChange sceneChange;           // LoadingInitiated, m_MyAudioSource, buttonSound
    // Export and import, beside the designed editor: the window, its text
    // label and the control that applies a planned import.
    platform::ObjectRef windowTransfer, transferText, buttonImportApply;

    void start() override;
    void update() override;

    void closeWindows();
    void pickCelebrations();
    void pickHelmet();
    void pickJersey();
    void pickJerseyNumbers();
    void pickSkinTone();
    void openPlayWindow();
    void closePlayWindow();
    void setName();
    void unlockCelebrations();
    void setNumbers();
    void getPlayerPrefs();      // reads the stored settings, puts the name in teamNameText
    void setPlayerPrefs();      // the 46 writes, in one file write
    void nextScene();           // name and settings stored, then "menuTime"
    void loadPlayoffBracket();  // name and settings stored, then "menuPlayoffBracket"
    void back();
    void exportTeam();   // the team as shown, to the team document
    void importTeam();   // reads the team document and shows what it would change
    void applyImport();  // the shown import into the fields and the store
    void closeTransfer();

    // Celebration i of kCelebrations; gated ones do nothing while
    // unlockedCelebrations2 is false.
    void chooseCelebration(std::size_t i);
    // Jersey-number operation of slot n: the typed number, if it is one.
    void setNumber(int slot);

private:
    template <int N>
    void setNumberOp() {
        setNumber(N);
    }
    template <std::size_t I>
    void celebrationOp() {
        chooseCelebration(I);
    }
    template <int... N>
    static void describeNumbers(platform::ClassBuilder<menuMyTeam>& c, std::integer_sequence<int, N...>);
    template <std::size_t... I>
    static void describeCelebrations(platform::ClassBuilder<menuMyTeam>& c, std::index_sequence<I...>);

    void takeName();
    void playCelebration();
    void showTransfer(const std::string& text, bool canApply);
    frontend::TeamImport planned_;
};

// Beside the designed editor: the current choice marked among its options. A
// marked option shows `mark` exactly while the match-state text field named
// `field` holds `value` (the helmet window's team, the celebration).
class choiceMark : public platform::Component {
    GRIDIRON_COMPONENT(choiceMark)
public:
    platform::ObjectRef mark;
    std::string field;
    std::string value;
    void update() override;
};

// A preview model's caption: its position and its jersey number ("QB", "12"),
// kept over the model's head (or under its feet) as the camera sees it, and
// put away while a window of the editor is open over the previews.
class previewLabel : public platform::Component {
    GRIDIRON_COMPONENT(previewLabel)
public:
    platform::ObjectRef model;
    platform::ObjectRef editor;  // the object with menuMyTeam
    int slot = 1;
    bool below = false;  // under the feet rather than over the head
    void update() override;

private:
    platform::ComponentLink<menuMyTeam> editor_;
};
