/*
 * Draws the playoff bracket for the user's team and round, and sets up the next playoff match. The
 * input is globalScript's playoffConference, playoffRound and teamNamePlayer. At start the slot
 * images are looked up, then suitUp puts helmets on the main paths, has fillOpenSlots complete the
 * rest, and hides slots of rounds not reached. playGame takes the opponent and difficulty from the
 * same kPlayoffRounds table and goes through setDifficulty to the scene load. bracketPaths stores
 * no results: on every update it works out the winners by comparing the helmet sprites in the
 * slots.
 */
#include "frontend/menuPlayoffBracket.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string>

#include "assets/asset_paths.h"
#include "frontend/difficulty.h"
#include "frontend/playoffRounds.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "state/globalScript.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

using platform::ObjectRef;
using B = menuPlayoffBracket;

void menuPlayoffBracket::describe(platform::ClassBuilder<menuPlayoffBracket>& c) {
    const std::pair<const char*, ObjectRef B::*> objects[] = {
        {"afcHelmet1a", &B::afcHelmet1a},   {"afcHelmet1b", &B::afcHelmet1b},
        {"afcHelmet2a", &B::afcHelmet2a},   {"afcHelmet2b", &B::afcHelmet2b},
        {"afcHelmet2c", &B::afcHelmet2c},   {"afcHelmet2d", &B::afcHelmet2d},
        {"afcHelmet3a", &B::afcHelmet3a},   {"afcHelmet3b", &B::afcHelmet3b},
        {"afcHelmet4", &B::afcHelmet4},     {"nfcHelmet1a", &B::nfcHelmet1a},
        {"nfcHelmet1b", &B::nfcHelmet1b},   {"nfcHelmet2a", &B::nfcHelmet2a},
        {"nfcHelmet2b", &B::nfcHelmet2b},   {"nfcHelmet2c", &B::nfcHelmet2c},
        {"nfcHelmet2d", &B::nfcHelmet2d},   {"nfcHelmet3a", &B::nfcHelmet3a},
        {"nfcHelmet3b", &B::nfcHelmet3b},   {"nfcHelmet4", &B::nfcHelmet4},
        {"particle1AFC", &B::particle1AFC}, {"particle2AFC", &B::particle2AFC},
        {"particle3AFC", &B::particle3AFC}, {"particle1NFC", &B::particle1NFC},
        {"particle2NFC", &B::particle2NFC}, {"particle3NFC", &B::particle3NFC},
        {"particle4", &B::particle4}};
    for (auto [name, member] : objects) c.field(name, member);
    c.field("rulesControl", &B::rulesControl).field("rulesLine", &B::rulesLine);
    frontend::describeLoadingGuard(c, &B::sceneChange);
    c.op("playSoundButton", &B::playSoundButton)
        .op("playGame", &B::playGame)
        .op("setDifficulty1", &B::setDifficulty1)
        .op("setDifficulty2", &B::setDifficulty2)
        .op("setDifficulty3", &B::setDifficulty3)
        .op("setDifficulty4", &B::setDifficulty4)
        .op("nextScene", &B::nextScene)
        .op("back", &B::back)
        .op("toggleRules", &B::toggleRules);
}
GRIDIRON_DEFINE_COMPONENT(menuPlayoffBracket, platform::Component)

namespace {

platform::Image* display(const ObjectRef& slot) { return slot ? slot->get<platform::Image>() : nullptr; }

void show(const ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}

// One side of the bracket as the drawing walks it.
struct Side {
    // Pointers to the component's own members, so one drawing routine serves either conference and
    // the sprites it loads stay in the component. The slot list starts at 2a because the round 1
    // slots are never hidden.
    ObjectRef *s2a, *s2b, *s2c, *s2d, *s3a, *s3b, *s4;
    platform::Image **r1a, **r1b, **r2a, **r2b, **r3a, **r3b, **r4;
    ObjectRef* particle[3];
    platform::SpriteRef *own, *sub1b, *sub2b, *sub3b;  // `own`: the side's champion or the user
};

}  // namespace

void menuPlayoffBracket::start() {
    spriteRenderer1a = display(afcHelmet1a);
    spriteRenderer1b = display(afcHelmet1b);
    spriteRenderer2a = display(afcHelmet2a);
    spriteRenderer2b = display(afcHelmet2b);
    spriteRenderer3a = display(afcHelmet3a);
    spriteRenderer3b = display(afcHelmet3b);
    spriteRenderer4 = display(afcHelmet4);
    spriteRenderer1aNFC = display(nfcHelmet1a);
    spriteRenderer1bNFC = display(nfcHelmet1b);
    spriteRenderer2aNFC = display(nfcHelmet2a);
    spriteRenderer2bNFC = display(nfcHelmet2b);
    spriteRenderer3aNFC = display(nfcHelmet3a);
    spriteRenderer3bNFC = display(nfcHelmet3b);
    spriteRenderer4NFC = display(nfcHelmet4);
    // suitUp writes through the image pointers looked up above and skips null ones, so it has to
    // come after them.
    suitUp();
    frontend::loadRules(engine());
    frontend::showRules(rulesControl, rulesLine);
}

void menuPlayoffBracket::toggleRules() {
    frontend::nextRules(engine());
    frontend::showRules(rulesControl, rulesLine);
}

void menuPlayoffBracket::suitUp() {
    using G = globalScript;
    const int conference = G::playoffConference;
    // Without a conference of 1 or 2 the bracket keeps the art it came with.
    if (conference != 1 && conference != 2) return;
    Side sides[2] = {
        {&afcHelmet2a,
         &afcHelmet2b,
         &afcHelmet2c,
         &afcHelmet2d,
         &afcHelmet3a,
         &afcHelmet3b,
         &afcHelmet4,
         &spriteRenderer1a,
         &spriteRenderer1b,
         &spriteRenderer2a,
         &spriteRenderer2b,
         &spriteRenderer3a,
         &spriteRenderer3b,
         &spriteRenderer4,
         {&particle1AFC, &particle2AFC, &particle3AFC},
         &spriteToChangeItToAFC,
         &spriteToChangeItToAFC1b,
         &spriteToChangeItToAFC2b,
         &spriteToChangeItToAFC3b},
        {&nfcHelmet2a,
         &nfcHelmet2b,
         &nfcHelmet2c,
         &nfcHelmet2d,
         &nfcHelmet3a,
         &nfcHelmet3b,
         &nfcHelmet4,
         &spriteRenderer1aNFC,
         &spriteRenderer1bNFC,
         &spriteRenderer2aNFC,
         &spriteRenderer2bNFC,
         &spriteRenderer3aNFC,
         &spriteRenderer3bNFC,
         &spriteRenderer4NFC,
         {&particle1NFC, &particle2NFC, &particle3NFC},
         &spriteToChangeItToNFC,
         &spriteToChangeItToNFC1b,
         &spriteToChangeItToNFC2b,
         &spriteToChangeItToNFC3b},
    };
    const int u = conference - 1;
    // What the bracket art showed before the drawing, to keep where it fits.
    const auto editorTeams = slotTeams();
    Side& user = sides[u];
    Side& other = sides[1 - u];
    platform::Resources& res = engine().resources();
    auto put = [](platform::Image* r, const platform::SpriteRef& s) {
        if (r) r->sprite = s;
    };
    const std::string team = G::teamNamePlayer.value_or("");

    // The user's helmet along the user's path to the final.
    *user.own = res.sprite("Textures/helmet" + team);
    for (platform::Image** r : {user.r1a, user.r2a, user.r3a, user.r4}) put(*r, *user.own);

    // The other side: its first-round winner and its champion.
    if (u == 0) {
        *other.own = res.sprite("Textures/helmetPackers");
        // A team in 4 that differs from the one in 3a tells fillOpenSlots that the conference
        // final was won from 3b. In the other branch the same team holds both, so 3b lost and its
        // team is still to be chosen.
        put(*other.r2a, *other.own);
        put(*other.r3a, *other.own);
        spriteToChangeItToNFC4 = res.sprite("Textures/helmetBuccaneers");
        put(*other.r4, spriteToChangeItToNFC4);
    } else {
        *other.own = res.sprite("Textures/helmetChiefs");
        for (platform::Image** r : {other.r2a, other.r3a, other.r4}) put(*r, *other.own);
    }

    // A user who is a round's usual opponent meets its substitute instead.
    platform::SpriteRef* subs[3] = {user.sub1b, user.sub2b, user.sub3b};
    platform::Image** subSlots[3] = {user.r1b, user.r2b, user.r3b};
    for (int r = 0; r < 3; ++r) {
        // Row r holds round r + 1; the loop stops before the final, which has no substitute slot.
        const frontend::PlayoffOpponent& o = frontend::kPlayoffRounds[std::size_t(r)].side[u];
        if (team != o.team) continue;
        *subs[r] = res.sprite(std::string("Textures/helmet") + o.substitute);
        put(*subSlots[r], *subs[r]);
    }

    // Runs after the writes above because it reads the other side's winners from the slots. It
    // gets the earlier art separately, since those writes have replaced part of it.
    fillOpenSlots(u, editorTeams);

    const int round = G::playoffRound;
    if (round >= 1 && round <= 3) {
        const frontend::PlayoffOpponent& o = frontend::kPlayoffRounds[std::size_t(round - 1)].side[u];
        // playGame keeps this name in rounds 1 to 3 when the user is the usual opponent, so it has
        // to be set before the match is started.
        if (team == o.team) G::teamNameComputer = o.substitute;
        show(*user.particle[round - 1], true);
    }
    if (round == 4) show(particle4, true);
    // Hides what is still undecided: round 1 leaves only 1a and 1b, round 2 also 2a to 2d, round 3
    // also 3a and 3b, and round 4 hides nothing. Hidden slots keep their sprites.
    for (Side* s : {&sides[0], &sides[1]}) {
        if (round == 1)
            for (ObjectRef* slot : {s->s2a, s->s2b, s->s2c, s->s2d}) show(*slot, false);
        if (round == 1 || round == 2)
            for (ObjectRef* slot : {s->s3a, s->s3b}) show(*slot, false);
        if (round >= 1 && round <= 3) show(*s->s4, false);
    }
}

namespace {

// A side's slots in the order the games run: 1a-1b, 2a-2b, 2c-2d, 3a-3b, 4.
enum Slot { k1a, k1b, k2a, k2b, k2c, k2d, k3a, k3b, k4, kSlotCount };

// A slot's helmet as a team name ("" when it shows no team's helmet).
std::string teamShown(const ObjectRef& slot, platform::Resources& res) {
    const platform::Image* image = display(slot);
    if (!image || !image->sprite) return "";
    // The name is found by asking for each team's helmet and comparing sprites, so a match depends
    // on equal paths giving equal sprite references. A helmet outside kTeams counts as no team.
    for (const assets::Team& t : assets::kTeams)
        if (res.sprite(assets::teamPath("Textures/helmet", t.name)) == image->sprite)
            return std::string(t.name);
    return "";
}

}  // namespace

// The index order must match Slot, since fillOpenSlots and kGameSlots index by it. The pointers
// lead into this component and hold only while it lives.
std::array<std::array<ObjectRef*, 9>, 2> menuPlayoffBracket::slotsBySide() {
    return {{{&afcHelmet1a, &afcHelmet1b, &afcHelmet2a, &afcHelmet2b, &afcHelmet2c, &afcHelmet2d,
              &afcHelmet3a, &afcHelmet3b, &afcHelmet4},
             {&nfcHelmet1a, &nfcHelmet1b, &nfcHelmet2a, &nfcHelmet2b, &nfcHelmet2c, &nfcHelmet2d,
              &nfcHelmet3a, &nfcHelmet3b, &nfcHelmet4}}};
}

std::array<std::array<std::string, 9>, 2> menuPlayoffBracket::slotTeams() {
    std::array<std::array<std::string, 9>, 2> out;
    auto slots = slotsBySide();
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < kSlotCount; ++k) out[s][k] = teamShown(*slots[s][k], engine().resources());
    return out;
}

// The drawing fills the user's path and the other side's champions; every
// other slot would keep whatever the art showed, the user's own team among
// them. Here each game gets two teams of its side that stand nowhere else on
// it: the round's opponents on the user's side, the winners where they came
// from, and for the rest the art's team where it is free.
void menuPlayoffBracket::fillOpenSlots(int userSide, const std::array<std::array<std::string, 9>, 2>& art) {
    using G = globalScript;
    platform::Resources& res = engine().resources();
    const std::string user = G::teamNamePlayer.value_or("");
    auto slots = slotsBySide();
    auto now = slotTeams();
    for (int s = 0; s < 2; ++s) {
        std::array<std::string, 9> team;
        if (s == userSide) {
            // With a team name set, this branch settles seven slots; 2c copies 3b below, so only
            // 2d is left to choose.
            for (Slot k : {k1a, k2a, k3a, k4}) team[k] = user;
            const Slot opponents[] = {k1b, k2b, k3b};
            for (int r = 0; r < 3; ++r) {
                const frontend::PlayoffOpponent& o = frontend::kPlayoffRounds[std::size_t(r)].side[s];
                team[opponents[r]] = user == o.team ? o.substitute : o.team;
            }
        } else {
            // Packers, Packers and Buccaneers in 2a, 3a and 4 give 1b = Packers and 3b =
            // Buccaneers. Chiefs in all three give 1b = Chiefs and leave 3b empty for a free team.
            for (Slot k : {k2a, k3a, k4}) team[k] = now[s][k];
            team[k1b] = team[k2a];                            // round 1's winner
            if (team[k4] != team[k3a]) team[k3b] = team[k4];  // the conference final's
        }
        // Looks at team as it stands at the call, so each pick must be stored before the next is
        // made. The user's team is refused on both sides.
        auto used = [&](const std::string& name) {
            return name.empty() || name == user || std::find(team.begin(), team.end(), name) != team.end();
        };
        // Picks the art's own team if it belongs to this conference and is unused, else the first
        // unused team of the conference in kTeams order. With none left the result is empty.
        // Conferences count from 1, s from 0.
        auto free = [&](Slot k) {
            const std::string& mine = art[s][k];
            for (const assets::Team& t : assets::kTeams)
                if (std::string(t.name) == mine && t.conference == s + 1 && !used(mine)) return mine;
            for (const assets::Team& t : assets::kTeams)
                if (t.conference == s + 1 && !used(std::string(t.name))) return std::string(t.name);
            return std::string();
        };
        // Settled before 2c, which copies it, and before the other picks, which then cannot take
        // the same team.
        if (team[k3b].empty()) team[k3b] = free(k3b);
        team[k2c] = team[k3b];  // 3b won the other game of round 2
        for (Slot k : {k1a, k2b, k2d})
            if (team[k].empty()) team[k] = free(k);
        // A slot still without a team keeps the sprite it had.
        for (int k = 0; k < kSlotCount; ++k)
            if (platform::Image* image = display(*slots[s][k]); image && !team[k].empty())
                image->sprite = res.sprite(assets::teamPath("Textures/helmet", team[k]));
    }
}

void menuPlayoffBracket::playGame() {
    using G = globalScript;
    G::playoffs = true;
    const int round = G::playoffRound;
    if (round < 1 || round > 4) return;
    const frontend::PlayoffRound& playing = frontend::kPlayoffRounds[std::size_t(round - 1)];
    const int conference = G::playoffConference;
    // Without a known conference the opponent stays as stored earlier, and the match still starts
    // with the round's difficulty.
    if (conference == 1 || conference == 2) {
        const frontend::PlayoffOpponent& o = playing.side[conference - 1];
        // The final's opponent is fixed; earlier rounds keep the substitute
        // that the drawing chose for a user who is the usual opponent.
        if (round == 4 || G::teamNamePlayer.value_or("") != o.team) G::teamNameComputer = o.team;
    }
    setDifficulty(playing.difficulty);
}

// Shared end of playGame and the four difficulty controls: it sets the game length and level, then
// asks for the next scene. It does not choose an opponent, so a difficulty control uses whichever
// team teamNameComputer holds.
void menuPlayoffBracket::setDifficulty(int level) {
    globalScript::time = frontend::kPlayoffGameSeconds;
    frontend::applyDifficulty(level);
    nextScene();
}

void menuPlayoffBracket::setDifficulty1() { setDifficulty(1); }
void menuPlayoffBracket::setDifficulty2() { setDifficulty(2); }
void menuPlayoffBracket::setDifficulty3() { setDifficulty(3); }
void menuPlayoffBracket::setDifficulty4() { setDifficulty(4); }
void menuPlayoffBracket::playSoundButton() { frontend::playSoundButton(*this, sceneChange); }
void menuPlayoffBracket::nextScene() {
    frontend::guardedSceneLoad(*this, sceneChange,
                               frontend::menuMoveTarget(kMenuPlayoffBracket, MenuMove::Next));
}
void menuPlayoffBracket::back() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine()));
}

// --- The lines between the rounds --------------------------------------------------------

bracketLook bracketLookOf(int game, int feed, int round, bool userSide, int winnerFeed) {
    if (game < 0 || game > 3) return bracketLook::Waiting;
    const int played = kBracketGameRound[game];
    // The user's games are 0, 1 and 3, each from its upper slot.
    const bool usersGame = userSide && game != 2;
    // In round 2, game 0 has its upper feed and its winner's line gold, while game 1 has only its
    // upper feed: the line on from the game at hand falls through to Waiting.
    if (usersGame && feed == 0 && played <= round) return bracketLook::UserPath;
    if (usersGame && feed == 2 && played < round) return bracketLook::UserPath;
    if (played >= round || winnerFeed < 0) return bracketLook::Waiting;
    // With winnerFeed 1, feeds 1 and 2 are Winner and feed 0 is Loser. In the user's own played
    // games only feed 1 gets this far.
    return feed == 2 || feed == winnerFeed ? bracketLook::Winner : bracketLook::Loser;
}

glm::vec4 bracketPaths::colourOf(bracketLook look) {
    switch (look) {
        case bracketLook::UserPath:
            return {1.0f, 0.8f, 0.2f, 1.0f};
        case bracketLook::Winner:
            return {0.95f, 0.95f, 0.95f, 0.9f};
        case bracketLook::Loser:
            return {0.40f, 0.45f, 0.55f, 0.35f};
        case bracketLook::Waiting:
            break;
    }
    return {0.55f, 0.65f, 0.85f, 0.6f};
}

void bracketPaths::describe(platform::ClassBuilder<bracketPaths>& c) {
    c.field("bracket", &bracketPaths::bracket);
    // For scripted sessions: how many lines show the user's path, and how many a loser's.
    auto count = [](bracketLook look) {
        // Counts by the colour update gave the lines, comparing exactly, so the four looks must
        // keep distinct colours. Lines without an object or an image add nothing.
        return [look](const bracketPaths& p) {
            int n = 0;
            for (const line& l : p.lines)
                if (auto* image = l.object ? l.object->get<platform::Image>() : nullptr)
                    n += image->color == colourOf(look);
            return platform::Value(n);
        };
    };
    c.readOnly("userPathLines", platform::ValueType::Int, count(bracketLook::UserPath))
        .readOnly("loserLines", platform::ValueType::Int, count(bracketLook::Loser));
}
GRIDIRON_DEFINE_COMPONENT(bracketPaths, platform::Component)

namespace {
// Each game's slots in the order 1a to 4: upper, lower, winner's.
constexpr Slot kGameSlots[4][3] = {{k1a, k1b, k2a}, {k2a, k2b, k3a}, {k2c, k2d, k3b}, {k3a, k3b, k4}};
}  // namespace

void bracketPaths::update() {
    menuPlayoffBracket* b = bracket_.of(bracket);
    if (!b) return;
    const int conference = globalScript::playoffConference;
    // Round 0 stands for no known side: no game then counts as played, and every line is coloured
    // as Waiting.
    const int round = conference == 1 || conference == 2 ? globalScript::playoffRound : 0;
    auto slots = b->slotsBySide();
    // Which feed won each game: the one whose helmet its winner's slot shows.
    int winner[2][4];
    for (int s = 0; s < 2; ++s)
        for (int g = 0; g < 4; ++g) {
            // With Packers in 1b and 2a and another team in 1a, feed 1 matches and wins. If both
            // feeds show the winner's helmet, feed 1 is taken as the later one; with no match the
            // entry stays -1.
            const platform::Image* to = display(*slots[s][kGameSlots[g][2]]);
            winner[s][g] = -1;
            for (int f = 0; f < 2; ++f)
                if (const platform::Image* from = display(*slots[s][kGameSlots[g][f]]);
                    from && to && from->sprite && from->sprite == to->sprite)
                    winner[s][g] = f;
            // A loser keeps its place, dimmed.
            const bool played = round > kBracketGameRound[g];
            // In round 2 this dims the loser of game 0 alone, as games 1 and 2 belong to round 2
            // itself. An unknown winner dims neither helmet.
            for (int f = 0; f < 2; ++f)
                if (platform::Image* helmet = display(*slots[s][kGameSlots[g][f]]); helmet && played)
                    if (winner[s][g] >= 0 && winner[s][g] != f) helmet->color = kLoserHelmet;
        }
    const float width = platform::UiSystem(engine()).rootSize().x;
    for (const line& l : lines) {
        if (!l.object) continue;
        // A line's side must be 0 or 1 and its game 0 to 3, because winner is indexed before
        // bracketLookOf checks the game.
        if (auto* image = l.object->get<platform::Image>())
            image->color = colourOf(
                bracketLookOf(l.game, l.feed, round, l.side == conference - 1, winner[l.side][l.game]));
        auto* r = l.object->get<platform::UiRect>();
        if (!r) continue;
        // Only x scales with the canvas: at width 1600, anchorX 0.5 and at (-200, 90) give (600,
        // 90).
        const glm::vec2 a{l.a.anchorX * width + l.a.at.x, l.a.at.y},
            b2{l.b.anchorX * width + l.b.at.x, l.b.at.y};
        // Sorting the corners lets a line's ends be given in either order.
        const glm::vec2 lo = glm::min(a, b2), hi = glm::max(a, b2);
        r->anchor = {0.0f, 0.0f};
        r->pivot = {0.0f, 0.0f};
        // Half the thickness is added on every side, so lines meeting at a corner overlap there.
        // With thickness 6, (600, 90) to (700, 90) gives offset (597, 87) and size (106, 6).
        r->offset = lo - glm::vec2(thickness * 0.5f);
        r->size = hi - lo + glm::vec2(thickness);
    }
}
