// menuPlayoffBracket: the four-round playoff bracket. At start it draws the
// bracket for the current round and side (suitUp); its play control sets up
// that round's match (opponent, difficulty, 300 s) and loads it.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "frontend/sceneChange.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace platform {
class Image;
}

class bracketPaths;

class menuPlayoffBracket : public platform::Component {
    GRIDIRON_COMPONENT(menuPlayoffBracket)
public:
    // Bracket slots, each showing one helmet.
    platform::ObjectRef afcHelmet1a, afcHelmet1b, afcHelmet2a, afcHelmet2b, afcHelmet2c, afcHelmet2d,
        afcHelmet3a, afcHelmet3b, afcHelmet4;
    platform::ObjectRef nfcHelmet1a, nfcHelmet1b, nfcHelmet2a, nfcHelmet2b, nfcHelmet2c, nfcHelmet2d,
        nfcHelmet3a, nfcHelmet3b, nfcHelmet4;
    // Markers of the user's game in each round.
    platform::ObjectRef particle1AFC, particle2AFC, particle3AFC, particle1NFC, particle2NFC, particle3NFC,
        particle4;
    frontend::SceneChange sceneChange;
    platform::ObjectRef rulesControl;  // shows the rules; a press switches them
    platform::ObjectRef rulesLine;     // what the rules change, in one line

    void start() override;
    void toggleRules();
    void playSoundButton();
    void playGame();
    void setDifficulty1();
    void setDifficulty2();
    void setDifficulty3();
    void setDifficulty4();
    void nextScene();  // "Stadium"
    void back();

    // The sprite displays of the slots, looked up at start (2c and 2d have none).
    platform::Image *spriteRenderer1a = nullptr, *spriteRenderer1b = nullptr, *spriteRenderer2a = nullptr,
                    *spriteRenderer2b = nullptr, *spriteRenderer3a = nullptr, *spriteRenderer3b = nullptr,
                    *spriteRenderer4 = nullptr;
    platform::Image *spriteRenderer1aNFC = nullptr, *spriteRenderer1bNFC = nullptr,
                    *spriteRenderer2aNFC = nullptr, *spriteRenderer2bNFC = nullptr,
                    *spriteRenderer3aNFC = nullptr, *spriteRenderer3bNFC = nullptr,
                    *spriteRenderer4NFC = nullptr;

private:
    friend class bracketPaths;
    void suitUp();
    void setDifficulty(int level);
    // The slots of each side (0: AFC, 1: NFC) in game order, 1a to 4, and
    // the team each one's helmet shows.
    std::array<std::array<platform::ObjectRef*, 9>, 2> slotsBySide();
    std::array<std::array<std::string, 9>, 2> slotTeams();
    void fillOpenSlots(int userSide, const std::array<std::array<std::string, 9>, 2>& art);

    platform::SpriteRef spriteToChangeItToAFC, spriteToChangeItToNFC, spriteToChangeItToAFC1b,
        spriteToChangeItToNFC1b, spriteToChangeItToAFC2b, spriteToChangeItToNFC2b, spriteToChangeItToAFC3b,
        spriteToChangeItToNFC3b, spriteToChangeItToNFC4;
};

// Beside the designed bracket: the lines between the rounds. Each game of a
// side joins its two slots to the slot its winner takes. A game played (of a
// round before the current one) lights its winner's line and dims its loser;
// the user's path (1a, 2a, 3a, 4 of the user's side) is gold up to the game
// at hand.
enum class bracketLook { Waiting, UserPath, Winner, Loser };

// The four games of a side: (1a, 1b) to 2a in round 1, (2a, 2b) to 3a and
// (2c, 2d) to 3b in round 2, (3a, 3b) to 4 in round 3. Feeds: 0 the upper
// slot's line, 1 the lower's, 2 the line on to the winner's slot.
inline constexpr int kBracketGameRound[4] = {1, 2, 2, 3};

// How a line looks: its game and feed, the round the user plays next,
// whether it lies on the user's side, and which feed won (-1: not known).
bracketLook bracketLookOf(int game, int feed, int round, bool userSide, int winnerFeed);

// A line's end: x = anchorX times the width of the canvas root, plus at.x.
struct bracketEnd {
    float anchorX = 0.0f;
    glm::vec2 at{0.0f};
};

class bracketPaths : public platform::Component {
    GRIDIRON_COMPONENT(bracketPaths)
public:
    struct line {
        platform::ObjectRef object;  // a UiRect with an Image, placed and coloured here
        bracketEnd a, b;             // along one axis
        int side = 0;                // 0 AFC, 1 NFC
        int game = 0;
        int feed = 0;
    };
    platform::ObjectRef bracket;  // the object with menuPlayoffBracket
    std::vector<line> lines;
    float thickness = 6.0f;

    void update() override;
    static glm::vec4 colourOf(bracketLook look);
    static inline const glm::vec4 kLoserHelmet{0.35f, 0.35f, 0.4f, 0.5f};

private:
    platform::ComponentLink<menuPlayoffBracket> bracket_;
};
