// menuPlayoffBracket: the four-round playoff bracket. At start it draws the
// bracket for the current round and side (suitUp); its play control sets up
// that round's match (opponent, difficulty, 300 s) and loads it.
#pragma once

#include <array>
#include <string>

#include "frontend/sceneChange.h"
#include "platform/resources.h"
#include "platform/value.h"

namespace platform {
class Image;
}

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
