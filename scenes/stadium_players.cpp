// The 44 players of the "Stadium" scene: one table of the editor values each
// player gets (huddle spot, speed, strength, rusher / receiver), the model
// (helmet, jersey, pants, legs as separate parts), the physics body, the
// animator, the character-controller parts and the audio source.
#include <array>
#include <string_view>

#include "assets/asset_paths.h"
#include "match/fieldEffects.h"
#include "match/gameScript.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/controller.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "players/Player.h"
#include "players/healthComponent.h"
#include "players/names.h"
#include "players/positions/registry.h"
#include "players/roster.h"
#include "scenes/figures.h"
#include "scenes/stadium_parts.h"
#include "scenes/uniform_parts.h"
#include "state/globalScript.h"

using platform::Mesh;
using platform::ObjectRef;
using platform::SceneObject;

namespace scenes::stadium {
namespace {

// Editor values of one player. huddleZ is measured from the line of
// scrimmage: the user's team (team 1) huddles on the low-z side facing +z,
// the computer's (team 2) on the high-z side facing -z. Each unit huddles in
// rows 1.2 yards apart, linemen at the back, the quarterback in front.
// A row for each roster entry, in its order.
struct playerRow {
    float huddleX, huddleZ;
    float speed;   // yards per second, the player's base speed
    int strength;  // health a hit takes off a carrier; the computer's is set by difficulty
    bool rusher, receiver;
};

// clang-format off
constexpr std::array<playerRow, players::kRosterSize> kPlayers{{
    // huddleX huddleZ speed strength rusher receiver (position)
    // user offense: back row linemen, front row backs and receivers, QB ahead.
    // Backs about as quick as the computer's deep men at the hardest level
    // (the tail back 8.0, 7.7 sprinting when steered; they run 7.75-7.85), so
    // a run does not break clear every down at the levels where it takes two
    // or three touches to bring him down. Receivers run their routes at 6.5,
    // the pace a quarterback times his throw to
    { -2.4f,  -9.0f,  7.2f,  50, false, false},  // LT
    { -1.2f,  -9.0f,  7.2f,  50, false, false},  // LG
    {  0.0f,  -9.0f,  7.2f,  50, false, false},  // C
    {  1.2f,  -9.0f,  7.2f,  50, false, false},  // RG
    {  2.4f,  -9.0f,  7.2f,  50, false, false},  // RT
    {  0.0f,  -6.6f,  8.0f,  50,  true, false},  // QB
    { -1.2f,  -7.8f,  8.0f,  50,  true, false},  // TB
    {  0.0f,  -7.8f,  7.5f,  50,  true, false},  // FB
    { -2.4f,  -7.8f,  6.5f,  50, false, true },  // WR1
    {  1.2f,  -7.8f,  6.5f,  50, false, true },  // WR2
    {  2.4f,  -7.8f,  6.5f,  50, false, true },  // WR3
    // user defense: front four, linebackers and SS, deep three. One clean hit
    // brings the computer's carrier down: a defender who meets him stays in
    // one long contact as he runs on, so a second hit seldom comes. The deep
    // men quick (8.0-8.5), since each level makes the computer's ball carriers
    // 0.75 a second faster and its receiver catches nearly every ball thrown;
    // the front and the linebackers (the steered one too) a step slower, so
    // the computer's runs gain ground at the easy levels and its passing game
    // scores now and then at level 2
    { -1.8f,  -5.0f,  5.6f, 100, false, false},  // DL1
    { -0.6f,  -5.0f,  5.6f, 100, false, false},  // DL2
    {  0.6f,  -5.0f,  5.6f, 100, false, false},  // DL3
    { -1.8f,  -6.2f,  6.0f, 100, false, false},  // LB1
    { -0.6f,  -6.2f,  6.0f, 100, false, false},  // LB2
    {  0.6f,  -6.2f,  6.0f, 100, false, false},  // LB3
    {  1.8f,  -5.0f,  6.0f, 100, false, false},  // LB4
    {  1.8f,  -6.2f,  8.0f, 100, false, false},  // SS
    {  0.0f,  -7.4f,  8.0f, 100, false, false},  // FS
    { -1.2f,  -7.4f,  8.5f, 100, false, false},  // DB1
    {  1.2f,  -7.4f,  8.5f, 100, false, false},  // DB2
    // computer offense: the user offense mirrored (its left is +x), at a
    // plain running pace: every level adds 0.75 to the computer's speeds, so
    // at the hardest its receivers run 6.55 and the user's pass defense holds
    {  2.4f,   9.0f,  4.0f,  50, false, false},  // LT
    {  1.2f,   9.0f,  4.0f,  50, false, false},  // LG
    {  0.0f,   9.0f,  4.0f,  50, false, false},  // C
    { -1.2f,   9.0f,  4.0f,  50, false, false},  // RG
    { -2.4f,   9.0f,  4.0f,  50, false, false},  // RT
    {  0.0f,   6.6f,  4.0f,  50,  true, false},  // QB
    {  1.2f,   7.8f,  4.3f,  50,  true, false},  // TB
    {  0.0f,   7.8f,  4.0f,  50,  true, false},  // FB
    {  2.4f,   7.8f,  4.3f,  50, false, true },  // WR1
    { -1.2f,   7.8f,  4.3f,  50, false, true },  // WR2
    { -2.4f,   7.8f,  4.3f,  50, false, true },  // WR3
    // computer defense: the user defense mirrored. Every level adds 0.75 and
    // from level 3 one touch downs the user's carrier: the front's base is a
    // plain running pace (4 yards a second, never a crawl) so that at the
    // hardest the user's runs and passes still have a chance. The deep men
    // quicker (5.5-5.6), so a carrier who gets past the front is run down
    // rather than gone every time
    {  1.8f,   5.0f,  4.0f,  50, false, false},  // DL1
    {  0.6f,   5.0f,  4.0f,  50, false, false},  // DL2
    { -0.6f,   5.0f,  4.0f,  50, false, false},  // DL3
    {  1.8f,   6.2f,  4.0f,  50, false, false},  // LB1
    {  0.6f,   6.2f,  4.0f,  50, false, false},  // LB2
    { -0.6f,   6.2f,  4.0f,  50, false, false},  // LB3
    { -1.8f,   5.0f,  4.0f,  50, false, false},  // LB4
    { -1.8f,   6.2f,  5.5f,  50, false, false},  // SS
    {  0.0f,   7.4f,  5.5f,  50, false, false},  // FS
    {  1.2f,   7.4f,  5.6f,  50, false, false},  // DB1
    { -1.2f,   7.4f,  5.6f,  50, false, false},  // DB2
}};

// Man coverage: each man defender takes the computer receiver that lines up
// on his side. DB1 plays the user's left (x < 0) where computerWR3 splits
// out, DB2 the right where computerWR1 (the computer quarterback's only
// target) lines up, and SS the slot receiver computerWR2.
struct manPair {
    const char* defender;
    const char* receiver;
};
constexpr std::array<manPair, 3> kManToCover{{
    {"playerSS", "computerWR2"},
    {"playerDB1", "computerWR3"},
    {"playerDB2", "computerWR1"},
}};
// clang-format on

// The steered player jogs at 0.8 of his own speed and sprints at 1.2 times
// that (the tail back: 6.4 and 7.7 yards a second). Sprint is a burst: a full
// bar lasts 2.5 s at the easiest level and 1.25 s at the hardest, so pursuit
// catches a carrier who has broken into the open more often than not.
constexpr float kSteeredWalkFactor = 0.8f;
constexpr float kSprintFactor = 1.2f;
constexpr float kSprintDrain = 80.0f;  // stamina per second of sprint
// A defender who gets a hand on the steered carrier slows him while they
// touch, so the rest of the pursuit can reach him: a lasting contact is a
// single hit, however long he hangs on. The steered linebacker is slowed the
// same way by a blocker he runs into.
constexpr float kTackledDrag = 0.7f;
// A receiver turning upfield with the ball is no tail back: he jogs at 0.6 of
// his route speed (3.9 yards a second, sprint 4.7) and a hand on him slows him
// to half, so the cover men he has just beaten can come back to him.
constexpr float kReceiverWalkFactor = 0.6f;
constexpr float kReceiverDrag = 0.5f;
// A player's reach: bodies touch, and a hit lands, 0.9 yards apart centre to
// centre. From level 3 one touch downs the user's carrier, so a carrier who
// slips past a hand is not yet caught. Linemen line up 1.5 apart, so a line
// does not touch at the snap.
constexpr float kBodyRadius = 0.45f;
// Linemen are the big bodies (1.4 yards across): a wall of them meets a
// rusher before he slips between two, and a line of 1.5-yard spacing, or two
// lines 2 yards apart, still do not touch at the snap.
constexpr float kLinemanRadius = 0.7f;
// The user's pass protection is wider still (2.4 yards across): its linemen
// stand shoulder to shoulder a little wider than their spots, and the centre,
// crowded forward by the guards and the quarterback, meets the nose man at
// the snap. A narrower line let a blitzing linebacker through so often that
// from level 3, where one touch on the quarterback is a sack, one drop in
// five ended in a sack.
constexpr float kUserLinemanRadius = 1.2f;

// The user's receivers are slimmer (0.7 yards across): a defender's hand
// lands 0.8 apart rather than 0.9, so from level 3, where one touch downs the
// carrier, a catch in traffic is not always the end of the play.
constexpr float kUserReceiverRadius = 0.35f;

// The line: an offense's five, a defense's front three.
bool isLineman(const players::RosterEntry& e) {
    return e.offense ? e.slot <= players::RT : e.slot <= players::DL3;
}

float bodyRadius(const players::RosterEntry& e) {
    if (e.team == players::kUserTeam && e.offense) {
        if (e.slot >= players::WR1) return kUserReceiverRadius;
        if (isLineman(e)) return kUserLinemanRadius;
    }
    return isLineman(e) ? kLinemanRadius : kBodyRadius;
}

// Uniform colours before the textures arrive (and for a team without art).
constexpr glm::vec4 kUserJersey{0.72f, 0.08f, 0.14f, 1.0f};
constexpr glm::vec4 kUserPants{0.95f, 0.78f, 0.25f, 1.0f};
constexpr glm::vec4 kComputerJersey{0.92f, 0.92f, 0.92f, 1.0f};
constexpr glm::vec4 kComputerPants{0.45f, 0.42f, 0.38f, 1.0f};

void buildModel(platform::Scene& scene, SceneObject& p, int team) {
    const glm::vec4 jersey = team == 1 ? kUserJersey : kComputerJersey;
    const glm::vec4 pants = team == 1 ? kUserPants : kComputerPants;
    // A simple articulated player: legs, pants, jersey torso with shoulder
    // width, helmet on top. Parts sit on their own child objects so poses can
    // move them and the dressing can texture each one.
    addMesh(scene, "Legs", &p, Mesh::Box, {0.46f, 0.78f, 0.30f}, {0.0f, 0.39f, 0.0f},
            {0.9f, 0.9f, 0.9f, 1.0f});
    addMesh(scene, "Pants", &p, Mesh::Box, {0.52f, 0.34f, 0.34f}, {0.0f, 0.92f, 0.0f}, pants);
    addMesh(scene, "Jersey", &p, Mesh::Box, {0.80f, 0.62f, 0.40f}, {0.0f, 1.36f, 0.0f}, jersey);
    addMesh(scene, "helmet", &p, Mesh::Sphere, {0.34f, 0.34f, 0.34f}, {0.0f, 1.86f, 0.0f}, jersey);
}

}  // namespace

SceneObject& addMesh(platform::Scene& scene, const std::string& name, SceneObject* parent, Mesh mesh,
                     glm::vec3 size, glm::vec3 offset, glm::vec4 color) {
    SceneObject& o = scene.create(name, parent);
    o.position = offset;
    auto& r = o.add<platform::Renderer>();
    r.mesh = mesh;
    r.size = size;
    r.material.color = color;
    return o;
}

void buildPlayers(platform::Scene& scene, gameScript& game) {
    const float los = globalScript::lineOfScrimmage;
    for (std::size_t i = 0; i < kPlayers.size(); ++i) {
        const playerRow& row = kPlayers[i];
        const players::RosterEntry& who = players::kRoster[i];
        SceneObject& p = scene.create(std::string(who.className));
        p.tag = who.team == players::kUserTeam ? tags::kBlocker : tags::kEnemy;
        // Until the first play call places them, players stand at their huddle spots.
        p.position = {row.huddleX, 0.0f, los + row.huddleZ};
        p.euler.y = who.team == players::kUserTeam ? 0.0f : 180.0f;

        Player& position = players::addPositionComponent(p, p.name);
        position.team = who.team;
        position.huddleX = row.huddleX;
        position.huddleZ = row.huddleZ;
        position.speed = row.speed;
        position.strength = row.strength;
        position.rusher = row.rusher;
        position.receiver = row.receiver;
        // A positive health for the opening kick return, which runs before any huddle.
        p.add<healthComponent>().health = 100;

        auto& body = p.add<platform::Body>();
        body.radius = bodyRadius(who);
        body.height = 1.9f;
        p.add<platform::Animator>().initialState = "preSnapWR";
        // Steering parts stay off until the controller hands this player to the user.
        auto& controller = p.add<platform::CharacterController>();
        controller.walkSpeed = row.speed * (row.receiver ? kReceiverWalkFactor : kSteeredWalkFactor);
        controller.sprintFactor = kSprintFactor;
        controller.staminaDrain = kSprintDrain;
        if (who.team == players::kUserTeam) {
            controller.dragTag = tags::kEnemy;
            controller.dragFactor = row.receiver ? kReceiverDrag : kTackledDrag;
        }
        controller.maxStamina = globalScript::maxStamina;
        controller.stamina = globalScript::maxStamina;
        controller.setEnabled(false);
        p.add<platform::ControllerInput>().setEnabled(false);
        p.add<platform::Footsteps>().setEnabled(false);
        p.add<platform::AudioSource>();
        buildModel(scene, p, who.team);
        // Jersey number and skin tone: the user's by slot, the computer's by position.
        if (who.team == players::kUserTeam)
            addUserUniform(scene, p, userSlotOf(who.className));
        else
            addComputerUniform(scene, p, who.className);
        // Drawn as a figure; its skin is the tone part the uniform added.
        addFigure(p, playerRig(), int((i * 7 + 3) % 5) % 3);

        game.*kAllPlayerSlots[i].ref = &p;
    }

    for (const manPair& m : kManToCover) {
        SceneObject* d = scene.findAny(m.defender);
        SceneObject* r = scene.findAny(m.receiver);
        if (!d || !r) continue;
        if (Player* c = d->get<Player>()) c->manToCover = r;
    }

    // The units on the field follow possession; the other two wait hidden.
    const bool offense = globalScript::onOffense;
    for (ObjectRef* p : game.userOffense()) (*p)->setActive(offense);
    for (ObjectRef* p : game.computerDefense()) (*p)->setActive(offense);
    for (ObjectRef* p : game.userDefense()) (*p)->setActive(!offense);
    for (ObjectRef* p : game.computerOffense()) (*p)->setActive(!offense);
}

void buildCarrierCircles(platform::Scene& scene, gameScript& game) {
    struct circleRow {
        platform::ObjectRef gameScript::*circle;
        const char* name;
        platform::ObjectRef gameScript::*player;
    };
    static const circleRow kCircles[] = {
        {&gameScript::circlePlayerQB, "circlePlayerQB", &gameScript::playerQB},
        {&gameScript::circlePlayerTB, "circlePlayerTB", &gameScript::playerTB},
        {&gameScript::circlePlayerWR1, "circlePlayerWR1", &gameScript::playerWR1},
        {&gameScript::circlePlayerWR2, "circlePlayerWR2", &gameScript::playerWR2},
        {&gameScript::circlePlayerWR3, "circlePlayerWR3", &gameScript::playerWR3},
        {&gameScript::circleComputerQB, "circleComputerQB", &gameScript::computerQB},
        {&gameScript::circleComputerTB, "circleComputerTB", &gameScript::computerTB},
        {&gameScript::circleComputerWR1, "circleComputerWR1", &gameScript::computerWR1},
        {&gameScript::circlePlayerLB2, "circlePlayerLB2", &gameScript::playerLB2},
    };
    auto sprite = scene.engine().resources().sprite(std::string(assets::kCircleCarrier));
    for (const circleRow& c : kCircles) {
        SceneObject* owner = (game.*c.player).get();
        // Under its player, so it follows him; the controller only shows and hides it.
        SceneObject& o = scene.create(c.name, owner);
        o.position = {0.0f, 0.05f, 0.0f};
        auto& s = o.add<platform::SpriteRenderer>();
        s.sprite = sprite;
        s.size = {1.8f, 1.8f};
        s.color = {0.3f, 0.6f, 1.0f, 0.9f};
        o.setActive(false);
        game.*c.circle = &o;
    }
    // The user defender's marker always rides under LB2, pointing at the ball.
    SceneObject* lb2Circle = game.circlePlayerLB2.get();
    // Its own colour, untinted, so it reads bright as the tips and the playbook name it.
    auto* lb2Ring = lb2Circle->get<platform::SpriteRenderer>();
    lb2Ring->sprite = scene.engine().resources().sprite(std::string(assets::kCircleDefense));
    lb2Ring->color = {1.0f, 1.0f, 1.0f, 1.0f};
    lb2Ring->size = {2.2f, 2.2f};
    lb2Circle->add<playerCircleDefense>().ball = game.ball;
    lb2Circle->setActive(true);
}

}  // namespace scenes::stadium
