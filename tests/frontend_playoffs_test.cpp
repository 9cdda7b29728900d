// The playoff run: the bracket for every round on both sides, the game of the
// round, the game-over window's judgement and the stored round, and the final
// whistle's lock on the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "assets/asset_paths.h"
#include "frontend/menuPlayoffBracket.h"
#include "frontend_fixture.h"
#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

// Each test gets a freshly launched front end. A slot's team is checked by comparing sprites:
// slotSprite reads what a bracket object holds now, helmet fetches the team's sprite by its
// resource path. slotSprite dereferences what it finds, so the named object must exist in the
// loaded scene and carry an Image.
struct Playoffs : FrontEnd {
    void SetUp() override { launch(); }
    SpriteRef slotSprite(const std::string& name) { return scene().findAny(name)->get<Image>()->sprite; }
    SpriteRef helmet(const std::string& team) { return engine->resources().sprite("Textures/helmet" + team); }
};

// --- The bracket ------------------------------------------------------------------------

struct bracketCase {
    // Conference 1 is the AFC and 2 the NFC; round runs from 1 to 4, with 4 the final between the
    // two sides.
    int conference, round;
    const char* user;
    const char* opponent;  // teamNameComputer after playGame
};

// clang-format off
const bracketCase kBracket[] = {
    {1, 1, "Chargers", "Chiefs"},   {1, 1, "Chiefs", "Raiders"},
    {1, 2, "Chiefs", "Browns"},     {1, 2, "Browns", "Steelers"},
    {1, 3, "Raiders", "Bills"},     {1, 3, "Bills", "Ravens"},
    {1, 4, "Chargers", "Buccaneers"},
    {2, 1, "Eagles", "Packers"},    {2, 1, "Packers", "Cardinals"},
    {2, 2, "Saints", "Rams"},       {2, 2, "Rams", "Seahawks"},
    {2, 3, "Eagles", "Buccaneers"}, {2, 3, "Buccaneers", "Saints"},
    {2, 4, "Eagles", "Chiefs"},
};
// clang-format on

TEST_F(Playoffs, TheBracketShowsTheRoundAndPlayGameSetsItUp) {
    // One engine serves all the rows, so the globals go back to their start values first. The
    // row's values are set before the scene loads, because the bracket is checked straight after
    // the load with no frame run in between.
    for (const bracketCase& b : kBracket) {
        SCOPED_TRACE(std::to_string(b.conference) + " round " + std::to_string(b.round) + " " + b.user);
        G::restoreStartValues();
        G::playoffConference = b.conference;
        G::playoffRound = b.round;
        G::teamNamePlayer = b.user;
        // Differs from the 300 expected after playGame, so that check can't pass on a value left
        // over from the setup.
        G::time = 900.0f;
        engine->loadSceneNow("menuPlayoffBracket");
        // Helmet objects take the lower-case prefix in front, particles the upper-case side at the
        // end: round 2 for an AFC user means afcHelmet2b and particle2AFC.
        const std::string us = b.conference == 1 ? "afc" : "nfc";
        const std::string them = b.conference == 1 ? "nfc" : "afc";
        const std::string side = b.conference == 1 ? "AFC" : "NFC";
        // At most one of the three particles on the user's side is lit, and those on the other
        // side stay dark. In round 4 m never equals the round, so all six are hidden and
        // particle4, which belongs to no side, takes over.
        for (int m = 1; m <= 3; ++m) {
            EXPECT_EQ(shown("particle" + std::to_string(m) + side), m == b.round) << m;
            EXPECT_FALSE(shown("particle" + std::to_string(m) + (b.conference == 1 ? "NFC" : "AFC"))) << m;
        }
        EXPECT_EQ(shown("particle4"), b.round == 4);
        // Helmets appear on both sides as the rounds are reached. In round 2 the four round-two
        // slots show, while 3a, 3b and 4 are still hidden; the first-round pair shows in each
        // round.
        for (const std::string& s : {us, them}) {
            for (const char* slot : {"2a", "2b", "2c", "2d"})
                EXPECT_EQ(shown(s + "Helmet" + slot), b.round >= 2);
            for (const char* slot : {"3a", "3b"}) EXPECT_EQ(shown(s + "Helmet" + slot), b.round >= 3);
            EXPECT_EQ(shown(s + "Helmet4"), b.round == 4);
            EXPECT_TRUE(shown(s + "Helmet1a") && shown(s + "Helmet1b"));
        }
        // The sprites are filled in whether or not the slot is shown yet: in round 1 the user's
        // helmet already sits in the hidden slots 2a, 3a and 4.
        for (const char* slot : {"1a", "2a", "3a", "4"})
            EXPECT_EQ(slotSprite(us + "Helmet" + slot), helmet(b.user));
        // The other side's results are fixed by the conference alone. An AFC user finds the
        // Buccaneers in the NFC's final slot in round 1 as well as in round 4.
        EXPECT_EQ(slotSprite(them + "Helmet4"), helmet(b.conference == 1 ? "Buccaneers" : "Chiefs"));
        EXPECT_EQ(slotSprite(them + "Helmet2a"), helmet(b.conference == 1 ? "Packers" : "Chiefs"));
        // The opponent stands in the b slot of the round, so the Chiefs in round 2 face the Browns
        // of afcHelmet2b. The final has no b slot; its opponent is the other side's slot 4,
        // compared above.
        if (b.round <= 3) {
            std::string bSlot = us + "Helmet" + std::to_string(b.round) + "b";
            EXPECT_EQ(slotSprite(bSlot), helmet(b.opponent)) << bSlot;
        }

        // playGame sets the match up at once, so its results are read before any frame runs. Only
        // the change to the Stadium needs the frames further down.
        call("menuPlayoffBracket", "playGame");
        EXPECT_TRUE(G::playoffs);
        EXPECT_EQ(G::teamNameComputer, b.opponent);
        EXPECT_EQ(G::difficulty, b.round);
        // Stamina falls as the rounds get harder. The array starts at 0 and the rounds at 1, so
        // round 3 reads index 2 and expects 125.
        const float stamina[] = {200.0f, 150.0f, 125.0f, 100.0f};
        EXPECT_FLOAT_EQ(G::maxStamina, stamina[b.round - 1]);
        EXPECT_FLOAT_EQ(G::time, 300.0f);
        frames(60);
        EXPECT_EQ(engine->sceneName(), "Stadium");
    }
}

// With conference 3 neither side's branch applies. playGame then leaves the opponent as it was,
// yet still takes the difficulty from the round, which is why 2 is expected below.
TEST_F(Playoffs, AConferenceOutsideTheBracketDrawsNothingAndKeepsTheOpponent) {
    G::playoffConference = 3;
    G::playoffRound = 2;
    G::teamNameComputer = "Eagles";
    engine->loadSceneNow("menuPlayoffBracket");
    for (const char* p : {"particle1AFC", "particle2AFC", "particle2NFC", "particle4"})
        EXPECT_FALSE(shown(p));
    // With a valid conference this slot would be hidden in round 2. Here nothing touches the
    // helmets, so they keep the visibility and sprites the scene was loaded with.
    EXPECT_TRUE(shown("afcHelmet4")) << "nothing hidden either";
    EXPECT_EQ(slotSprite("afcHelmet1a"), helmet("Chargers")) << "the bracket art stays";
    call("menuPlayoffBracket", "playGame");
    EXPECT_EQ(G::teamNameComputer, "Eagles");
    EXPECT_EQ(G::difficulty, 2);
}

// --- The game-over window ------------------------------------------------------------------

struct overCase {
    // The home score is the user's: home above visitor is a win. The champion text follows a win
    // in round 4 and not the playoffs flag, as the last row shows. A win outside the playoffs
    // keeps the round, as in 2 to 2, while a loss or a tie sends it back to 1.
    const char* what;
    bool playoffs;
    int round, home, visitor;
    bool victory, defeat, champion, tie, next;
    int roundAfterMenu;     // stored after the main-menu control
    int roundAfterBracket;  // stored after the continue control (0: not offered)
};

// clang-format off
const overCase kOver[] = {
    {"win, round 1",        true,  1, 21, 14, true,  false, false, false, true,  2, 2},
    {"win, round 2",        true,  2, 10, 3,  true,  false, false, false, true,  3, 3},
    {"win, round 3",        true,  3, 7,  6,  true,  false, false, false, true,  4, 4},
    {"won final",           true,  4, 28, 0,  true,  false, true,  false, false, 1, 0},
    {"lost final",          true,  4, 3,  17, false, true,  false, false, false, 1, 0},
    {"loss, round 2",       true,  2, 0,  7,  false, true,  false, false, false, 1, 0},
    {"tie, round 3",        true,  3, 14, 14, false, false, false, true,  false, 1, 0},
    {"exhibition win",      false, 2, 9,  7,  true,  false, false, false, false, 2, 0},
    {"exhibition loss",     false, 3, 0,  3,  false, true,  false, false, false, 1, 0},
    {"champion, exhibition", false, 4, 9, 7,  true,  false, true,  false, false, 1, 0},
};
// clang-format on

TEST_F(Playoffs, TheGameOverWindowJudgesTheResultAndStoresTheRound) {
    // Each result is played once for each way out of the window, from a fresh Stadium, because the
    // first press resets the match state that the second run needs.
    for (const overCase& c : kOver) {
        for (bool viaBracket : {false, true}) {
            // A 0 marks a result after which the continue control is not offered, so there is no
            // button to press.
            if (viaBracket && !c.roundAfterBracket) continue;
            SCOPED_TRACE(std::string(c.what) + (viaBracket ? " / continue" : " / main menu"));
            G::restoreStartValues();
            engine->settings().deleteAll();
            engine->settings().setInt("savedPlayoffRound", c.round);  // as the main menu read it
            engine->loadSceneNow("Stadium");
            // The result is written after the Stadium has loaded and before the window opens, so
            // the window finds a finished match. One frame is enough for its texts to be up.
            G::playoffs = c.playoffs;
            G::playoffRound = c.round;
            G::scoreHome = c.home;
            G::scoreVisitor = c.visitor;
            G::time = 0.0f;
            scene().findAny("windowGameOver")->setActive(true);
            frames(1);
            EXPECT_EQ(shown("textVictory"), c.victory);
            EXPECT_EQ(shown("textDefeat"), c.defeat);
            EXPECT_EQ(shown("textChampion"), c.champion);
            EXPECT_EQ(shown("textTie"), c.tie);
            EXPECT_EQ(shown("buttonPlayoffs"), c.next);
            EXPECT_EQ(scene().findAny("scoreHome")->get<Text>()->text, std::to_string(c.home));
            EXPECT_EQ(scene().findAny("scoreVisitor")->get<Text>()->text, std::to_string(c.visitor));
            // The test sets no team names; these are the ones in force after restoreStartValues
            // and the load.
            EXPECT_EQ(scene().findAny("gameOverHomeName")->get<Text>()->text, "Chiefs");
            EXPECT_EQ(scene().findAny("gameOverVisitorName")->get<Text>()->text, "Buccaneers");

            auto* press = scene().findAny(viaBracket ? "buttonPlayoffs" : "buttonMainMenu")->get<Button>();
            ASSERT_TRUE(press->press());
            const int want = viaBracket ? c.roundAfterBracket : c.roundAfterMenu;
            // The round in memory and the stored one must both have changed by the time press
            // returns. No frame has run yet, so this doesn't wait for the next scene.
            EXPECT_EQ(G::playoffRound, want);
            EXPECT_EQ(G::scoreHome, 0) << "the match state is reset";
            EXPECT_EQ(engine->settings().getInt("savedPlayoffRound", -1), want);
            // A second press while the change runs must not judge the reset score.
            press->press();
            // The score is 0 to 0 by now, which would count as a tie. After a win in round 1 the
            // stored 2 would drop back to 1 if the second press were judged.
            EXPECT_EQ(G::playoffRound, want);
            EXPECT_EQ(engine->settings().getInt("savedPlayoffRound", -1), want);
            frames(60);
            EXPECT_EQ(engine->sceneName(), viaBracket ? "menuPlayoffBracket" : "menuMain");
            EXPECT_EQ(G::playoffRound, want) << "the main menu reads back what was stored";
        }
    }
}

// --- The final whistle ------------------------------------------------------------------------

TEST_F(Playoffs, AfterTheWhistleNoDownStartsAndAPendingTryWindowStillCloses) {
    // The try window is opened first and the game-over window on top of it, so the try's closing
    // is still pending when the match ends. The line starts at 97 so that the later 35 proves the
    // closing really ran.
    engine->loadSceneNow("Stadium");
    auto* game = scene().findAny("GAME_SCRIPT")->get<gameScript>();
    G::kickReturn = false;
    G::gameStarted = true;
    G::lineOfScrimmage = 97.0f;
    G::conversionAttempt = true;
    G::extraPoint = true;
    G::time = 0.0f;
    game->extraPointGoodWindow->setActive(true);
    frames(2);
    game->windowGameOver->setActive(true);
    frames(1);
    EXPECT_FALSE(game->playBook->activeSelf());

    frames(130);
    EXPECT_FALSE(game->extraPointGoodWindow->activeSelf()) << "the try window still closes";
    // Each matching log line adds one, so the check fails both when the ad is never asked for and
    // when it is asked for twice.
    int ads = 0;
    for (const auto& l : engine->log().lines()) ads += l == "Interstitial ad trying to show!";
    EXPECT_EQ(ads, 1) << "and still asks for its ad";
    EXPECT_FALSE(game->playBook->activeSelf()) << "the page it opened is shut again";
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, 35.0f) << "and its flags are set as written";

    // The values are taken before the play calls and compared after them, so the test depends only
    // on the calls having no effect and not on which formation was set.
    const auto formation = G::formation;
    const bool paused = G::gamePaused;
    call("playCalls", "formationIRt");
    call("playCalls", "kickOff");
    call("playCalls", "setPlay");
    EXPECT_EQ(G::formation, formation);
    EXPECT_FALSE(G::kickOff);
    EXPECT_EQ(G::gamePaused, paused);
    // With kickOff and gameTackled both lowered, the snap is still refused.
    G::kickOff = false;
    G::gameTackled = false;
    game->snapBall();
    EXPECT_FALSE(G::ballSnapped);
    // Further frames show that the lock lasts: the clock stays at zero and no snap appears, while
    // the way to the main menu remains.
    frames(120);
    EXPECT_FLOAT_EQ(G::time, 0.0f);
    EXPECT_FALSE(G::ballSnapped);
    EXPECT_FALSE(shown("buttonSnap"));
    EXPECT_TRUE(shown("buttonMainMenu"));
}

// The counterpart of the test above. The same formation call takes effect while the match is on,
// so its lack of effect there comes from the final whistle.
TEST_F(Playoffs, BeforeTheWhistleTheSameCallsWork) {
    engine->loadSceneNow("Stadium");
    G::kickReturn = false;
    G::lineOfScrimmage = 35.0f;
    call("playCalls", "formationIRt");
    EXPECT_EQ(G::formation, "IRt");
}

}  // namespace

namespace {

// The two-point try reached by a person: Go For Two raises conversionAttempt
// and, through its second binding, opens the offense formations.
TEST_F(Playoffs, GoForTwoOpensTheOffenseFormations) {
    // The play book has to be active before its try page is opened, since activeInHierarchy also
    // needs the button's parents to be active.
    engine->loadSceneNow("Stadium");
    auto* game = scene().findAny("GAME_SCRIPT")->get<gameScript>();
    game->playBook->setActive(true);
    call("playBook", "openExtraPoint");
    SceneObject* two = scene().findAny("button_conversionAttempt");
    ASSERT_NE(two, nullptr);
    ASSERT_TRUE(two->activeInHierarchy());
    EXPECT_TRUE(two->get<Button>()->press());
    EXPECT_TRUE(G::conversionAttempt);
    EXPECT_TRUE(shown("windowOffenseFormations"));
    EXPECT_FALSE(two->activeInHierarchy()) << "the try page gave way to the formations";
}

}  // namespace

namespace {

// Every team of the bracket as its helmet shows it.
std::string teamIn(Playoffs& p, const std::string& slot) {
    // Works back from the sprite to the team by trying each team's helmet in turn. An empty string
    // means the slot holds no known team's helmet. Hidden slots can be asked about too, as only
    // the sprite is read.
    const SpriteRef s = p.slotSprite(slot);
    for (const assets::Team& t : assets::kTeams)
        if (p.helmet(std::string(t.name)) == s) return std::string(t.name);
    return "";
}

TEST_F(Playoffs, EveryShownGameHasTwoTeamsAndTheUserPlaysOnlyOnHisPath) {
    // Runs the whole table of teams through all four rounds, so a team added to kTeams is covered
    // without a new case.
    for (const assets::Team& user : assets::kTeams) {
        for (int round = 1; round <= 4; ++round) {
            SCOPED_TRACE(std::string(user.name) + " round " + std::to_string(round));
            G::restoreStartValues();
            G::playoffConference = user.conference;
            G::playoffRound = round;
            G::teamNamePlayer = std::string(user.name);
            engine->loadSceneNow("menuPlayoffBracket");
            const std::string us = user.conference == 1 ? "afc" : "nfc";
            for (const std::string side : {"afc", "nfc"}) {
                auto team = [&](const char* slot) { return teamIn(*this, side + "Helmet" + slot); };
                // A game shown: two teams, both known. Round 2 has two games on a side.
                const std::pair<const char*, const char*> games[] = {
                    {"1a", "1b"}, {"2a", "2b"}, {"2c", "2d"}, {"3a", "3b"}};
                for (auto [a, b] : games) {
                    // The a slot stands for the whole game: if it is hidden, that round hasn't
                    // been reached and the pair is skipped.
                    if (!shown(side + "Helmet" + a)) continue;
                    EXPECT_NE(team(a), "") << side << a;
                    EXPECT_NE(team(b), "") << side << b;
                    EXPECT_NE(team(a), team(b)) << side << a << " v " << b;
                }
                // Together with the pair checks above, this makes the four teams of round 2 on a
                // side all different.
                if (round >= 2)
                    for (const char* a : {"2a", "2b"})
                        for (const char* c : {"2c", "2d"}) EXPECT_NE(team(a), team(c)) << side << a << c;
                // The winners came from the games before.
                EXPECT_TRUE(team("2a") == team("1a") || team("2a") == team("1b")) << side;
                // These hold in each round, because the later slots are filled before they are
                // shown.
                EXPECT_TRUE(team("3b") == team("2c") || team("3b") == team("2d")) << side;
                EXPECT_TRUE(team("4") == team("3a") || team("4") == team("3b")) << side;
                // The user stands only on his own path.
                for (const char* slot : {"1b", "2b", "2c", "2d", "3b"})
                    EXPECT_NE(team(slot), user.name) << side << slot;
                // On the side where the user doesn't play, even the slots that would be his path
                // must hold other teams.
                if (side != us)
                    for (const char* slot : {"1a", "2a", "3a", "4"})
                        EXPECT_NE(team(slot), user.name) << side << slot;
            }
            if (round == 4) EXPECT_NE(teamIn(*this, "afcHelmet4"), teamIn(*this, "nfcHelmet4"));
        }
    }
}

// --- The lines between the rounds ---------------------------------------------------------

struct lookCase {
    // Games 0 and 3 are a side's first-round game and its conference final, and 2 is the round-two
    // game without the user. Feeds 0 and 1 are the upper and lower slot, 2 the line onward. A
    // winnerFeed of -1 means the winner isn't known. A known winner alone doesn't light a line:
    // game 2 still waits in round 2 and is settled only in round 3.
    const char* name;
    int game, feed, round;
    bool userSide;
    int winnerFeed;
    bracketLook want;
};
// clang-format off
const lookCase kLooks[] = {
    {"UserFeedOfTheGameAtHand",       0, 0, 1, true,  -1, bracketLook::UserPath},
    {"OpponentFeedOfTheGameAtHand",   0, 1, 1, true,  -1, bracketLook::Waiting},
    {"OnFromTheGameAtHandNotYet",     0, 2, 1, true,  -1, bracketLook::Waiting},
    {"UsersWonGameOnward",            0, 2, 2, true,   0, bracketLook::UserPath},
    {"UsersBeatenOpponent",           0, 1, 2, true,   0, bracketLook::Loser},
    {"OtherGameOfRoundTwoWaits",      2, 0, 2, true,   0, bracketLook::Waiting},
    {"OtherGameOfRoundTwoPlayed",     2, 0, 3, true,   0, bracketLook::Winner},
    {"OtherGameOfRoundTwoLoser",      2, 1, 3, true,   0, bracketLook::Loser},
    {"OtherSideWinnerLowerSlot",      0, 1, 2, false,  1, bracketLook::Winner},
    {"OtherSideLoserUpperSlot",       0, 0, 2, false,  1, bracketLook::Loser},
    {"OtherSideOnward",               0, 2, 2, false,  1, bracketLook::Winner},
    {"OtherSideUnknownWinnerWaits",   0, 0, 2, false, -1, bracketLook::Waiting},
    {"OtherSideFinalFeedAtTheFinal",  3, 0, 4, false,  1, bracketLook::Loser},
    {"UserIntoTheFinal",              3, 0, 4, true,   0, bracketLook::UserPath},
    {"UserIntoTheFinalBeforeIt",      3, 0, 3, true,  -1, bracketLook::UserPath},
    {"UserConferenceFinalNotYet",     3, 0, 2, true,  -1, bracketLook::Waiting},
    {"NoRoundNothingLit",             0, 0, 0, true,  -1, bracketLook::Waiting},
};
// clang-format on
struct BracketLine : ::testing::TestWithParam<lookCase> {};
// Makes a failing case print by its name instead of as raw bytes.
void PrintTo(const lookCase& c, std::ostream* os) { *os << c.name; }

// bracketLookOf works from its arguments alone, so this suite needs no launched engine or scene.
TEST_P(BracketLine, LooksAsItsGameStands) {
    const lookCase& c = GetParam();
    EXPECT_EQ(bracketLookOf(c.game, c.feed, c.round, c.userSide, c.winnerFeed), c.want);
}
// The names become part of the test names, where GoogleTest allows no spaces, hence the
// run-together words in the table.
INSTANTIATE_TEST_SUITE_P(Playoffs, BracketLine, ::testing::ValuesIn(kLooks),
                         [](const auto& c) { return std::string(c.param.name); });

// The drawn bracket: every line of the user's path to the game at hand is
// gold, every game played dims its loser, and lines join each slot.
TEST_F(Playoffs, TheLinesLightTheUsersPathAndTheLosersFade) {
    struct Case {
        int conference, round;
        const char* user;
        int userLines;  // the user's feed and on-line of each game, two segments a feed
        std::vector<std::string> losers;
    };
    // A game has two feeds of two segments and one line onward. The game at hand gives the user 2
    // gold lines and each game he has won gives 3: round 1 makes 2, round 2 makes 3 + 2 = 5, round
    // 3 makes 8. In the final his three won games make 9. Losers are listed only for rounds
    // already played.
    const Case cases[] = {
        {1, 1, "Chargers", 2, {}},
        {1, 2, "Chargers", 5, {"afcHelmet1b", "nfcHelmet1a"}},
        {1,
         3,
         "Steelers",
         8,
         {"afcHelmet1b", "afcHelmet2b", "afcHelmet2d", "nfcHelmet1a", "nfcHelmet2b", "nfcHelmet2d"}},
        {2,
         4,
         "Rams",
         9,
         {"nfcHelmet1b", "nfcHelmet2b", "nfcHelmet2d", "nfcHelmet3b", "afcHelmet1a", "afcHelmet2b",
          "afcHelmet2d", "afcHelmet3b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " round " + std::to_string(c.round));
        G::restoreStartValues();
        G::playoffConference = c.conference;
        G::playoffRound = c.round;
        G::teamNamePlayer = c.user;
        engine->loadSceneNow("menuPlayoffBracket");
        frames(40);
        auto* paths = static_cast<bracketPaths*>(component("bracketPaths"));
        ASSERT_NE(paths, nullptr);
        EXPECT_EQ(paths->lines.size(), 40u) << "five lines for each of a side's four games";
        // Lines of both sides are counted, so a gold line on the side without the user would also
        // break the total.
        int gold = 0;
        for (const bracketPaths::line& l : paths->lines)
            gold += l.object->get<Image>()->color == bracketPaths::colourOf(bracketLook::UserPath);
        EXPECT_EQ(gold, c.userLines);
        for (const std::string side : {"afc", "nfc"})
            for (const char* slot : {"1a", "1b", "2a", "2b", "2c", "2d", "3a", "3b", "4"}) {
                const std::string name = side + "Helmet" + slot;
                // Checked both ways: a listed loser must have the dimmed colour, and a helmet not
                // listed must not have it.
                const bool lost = std::find(c.losers.begin(), c.losers.end(), name) != c.losers.end();
                EXPECT_EQ(scene().findAny(name)->get<Image>()->color == bracketPaths::kLoserHelmet, lost)
                    << name;
            }
    }
}

}  // namespace
