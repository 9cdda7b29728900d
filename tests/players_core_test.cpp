// Player core: the waypoint step, speeds, huddle and formation, the
// dispatchers' treatment of a user-steered player, and dressing.
#include <climits>
#include <cmath>

#include "assets/asset_paths.h"
#include "players/positions/positions.h"
#include "players_fixture.h"

using namespace playersTest;
using platform::SceneObject;
using Step = Player::Step;

namespace {

// One row of the waypoint table. Each row gets a new player standing at z 50, so every distance in
// the points is read from there; of the end position just z is compared.
struct StepCase {
    const char* what;
    std::vector<glm::vec3> points;
    float speed;
    int frames;
    Step result;  // of the last frame
    glm::vec3 end;
    int locationCount;
};

// Points the engine at the real asset folder, because the uniform test expects suitUp() to find
// team textures by path. The registry tests get by with a default description.
platform::EngineDesc dressingDesc() {
    platform::EngineDesc d;
    d.assetRoot = GRIDIRON_ASSET_DIR;
    return d;
}

}  // namespace

TEST_F(Field, WaypointStepCases) {
    // A frame lasts a sixtieth of a second, so speed 6 gives 0.1 yards a frame: ten frames lead
    // from z 50 to 51. Speed 600 would give 10 yards in one frame, but the step is cut to the 5
    // that remain. A waypoint counts as reached when the distance is strictly below 1.0, which is
    // why 0.99 and exactly 1.0 are both listed.
    const StepCase cases[] = {
        {"a waypoint 0.99 away is reached in the first frame, even standing still",
         {{0, 0, 50.99f}},
         0.0f,
         1,
         Step::Last,
         {0, 0, 50},
         0},
        {"exactly 1.0 away is not reached", {{0, 0, 51}}, 0.0f, 5, Step::Moving, {0, 0, 50}, 0},
        {"the own spot is reached at once", {{0, 0, 50}}, 6.0f, 1, Step::Last, {0, 0, 50}, 0},
        {"speed times frame time per frame", {{0, 0, 60}}, 6.0f, 10, Step::Moving, {0, 0, 51}, 0},
        {"never past the waypoint", {{0, 0, 55}}, 600.0f, 1, Step::Last, {0, 0, 55}, 0},
        {"advance to the next waypoint",
         {{0, 0, 50.5f}, {0, 0, 70}},
         6.0f,
         1,
         Step::Advanced,
         {0, 0, 50.1f},
         1},
        {"the last index is kept (he still closes on it)",
         {{0, 0, 50.5f}},
         6.0f,
         3,
         Step::Last,
         {0, 0, 50.3f},
         0},
        {"no waypoint: nothing moves", {}, 6.0f, 3, Step::None, {0, 0, 50}, 0},
    };
    for (const StepCase& c : cases) {
        Player& p = add("playerWR1");
        p.locationsList = c.points;
        Step last = Step::None;
        // Each frame overwrites the result, so a row judges the state after its final frame.
        // Step::None as the start value is also what an empty list must return.
        for (int i = 0; i < c.frames; ++i) last = p.waypointStep(true, c.speed);
        EXPECT_EQ(last, c.result) << c.what;
        // Repeated steps of 0.1 are not exact in floats, hence the small tolerance.
        EXPECT_NEAR(p.object().position.z, c.end.z, 1e-4f) << c.what;
        EXPECT_EQ(p.locationCount, c.locationCount) << c.what;
    }
}

TEST_F(Field, WaypointStepFacesOnlyWhenAsked) {
    Player& facing = add("playerWR1", {0, 0, 50});
    Player& backpedal = add("playerWR2", {0, 0, 50});
    // The waypoint lies straight along +x, so facing it means a yaw of 90. The player who was not
    // asked to turn keeps yaw 0, yet he covers the same 0.1 yards in the frame.
    facing.locationsList = backpedal.locationsList = {{10, 0, 50}};
    facing.waypointStep(true, 6.0f);
    backpedal.waypointStep(false, 6.0f);
    EXPECT_NEAR(facing.object().euler.y, 90.0f, 1e-3f);
    EXPECT_EQ(backpedal.object().euler.y, 0.0f);
    EXPECT_NEAR(backpedal.object().position.x, 0.1f, 1e-5f);
}

TEST_F(Field, SetSpeedByTeamAndDifficulty) {
    struct Case {
        int team, difficulty;
        float speed;
        int strength;
        // For team 2 this is speed plus 0.75 for each level above 1: 6.0 at level 3 becomes 6.0 +
        // 2 * 0.75 = 7.5. Team 1 takes over its own speed unchanged, whatever the level.
        float speedOriginal;
        // For team 2 this is strength plus 50 times the level, minus 60: 50 at level 3 becomes 50
        // + 150 - 60 = 140. Level 1 therefore weakens a computer player, from 50 to 40.
        int strengthAfter;
    } cases[] = {
        {2, 1, 6.0f, 50, 6.0f, 40},
        {2, 2, 6.0f, 50, 6.75f, 90},
        {2, 3, 6.0f, 50, 7.5f, 140},
        {2, 4, 6.0f, 50, 8.25f, 190},
        {2, 2, 7.0f, 50, 7.75f, 90},
        {1, 4, 6.5f, 60, 6.5f, 60},
        {3, 4, 6.0f, 50, -1.0f, 50},  // no such team: nothing changes
        // A level outside 1 to 4 plays as the nearest level, and never overflows.
        {2, 0, 6.0f, 50, 6.0f, 40},
        {2, 99, 6.0f, 50, 8.25f, 190},
        {2, INT_MIN, 6.0f, 50, 6.0f, 40},
        {2, INT_MAX, 6.0f, 50, 8.25f, 190},
    };
    for (const Case& c : cases) {
        Player& p = add("computerDL1");
        p.team = c.team;
        p.speed = c.speed;
        p.strength = c.strength;
        // A value that setSpeed() would not produce here, so the row with team 3 can tell "left
        // alone" from "written again".
        p.speedOriginal = -1.0f;
        globalScript::difficulty = c.difficulty;
        p.setSpeed();
        EXPECT_FLOAT_EQ(p.speedOriginal, c.speedOriginal)
            << "team " << c.team << " difficulty " << c.difficulty;
        EXPECT_EQ(p.strength, c.strengthAfter) << "team " << c.team << " difficulty " << c.difficulty;
        EXPECT_EQ(p.speed, c.speed) << "setSpeed leaves the current speed alone";
    }
}

TEST_F(Field, RevUpSpeedRecoversFromZeroAndDropsFromAbove) {
    Player& p = add("computerDL1");
    p.speedOriginal = 6.0f;
    p.speed = 0.0f;
    int frames = 0;
    float previous = p.speed;
    // The cap ends the loop even if the speed stops rising, so a broken revUpSpeed() fails the
    // count below instead of hanging the run.
    while (p.speed < p.speedOriginal && frames < 1000) {
        p.revUpSpeed();
        ++frames;
        EXPECT_GT(p.speed, previous);
        previous = p.speed;
    }
    // Dividing 6.0 by 0.1 suggests 60 frames, but sixty float additions end a little under 6.0.
    // The 61st call closes the gap, and the equality below shows that the result is held at the
    // original speed and does not run past it.
    EXPECT_EQ(frames, 61) << "0.1 a frame in 32-bit floats";
    EXPECT_EQ(p.speed, 6.0f);
    // From above there is no gradual slowing: one call brings 9.0 down to exactly 6.0.
    p.speed = 9.0f;
    p.revUpSpeed();
    EXPECT_EQ(p.speed, 6.0f);
}

TEST_F(Field, HuddleResetsEverythingAndFacesTheAttack) {
    // One player on each side of the ball. huddleX is an absolute x, while huddleZ is added to the
    // z passed to huddle(): with 40, the quarterback stands at 40 - 7 = 33 facing yaw 0, and the
    // linebacker at 48 facing 180.
    struct Case {
        const char* cls;
        float huddleX, huddleZ, yaw;
    } cases[] = {{"playerQB", -3.0f, -7.0f, 0.0f}, {"computerLB2", 2.0f, 8.0f, 180.0f}};
    for (const Case& c : cases) {
        Player& p = add(c.cls, {9, 0.5f, 9});
        p.huddleX = c.huddleX;
        p.huddleZ = c.huddleZ;
        p.speedOriginal = 6.5f;
        p.speed = 0.0f;
        // Everything huddle() must reset is first set to a value it may not keep; a field that
        // already held its reset value would pass without being touched. A new per-play flag
        // belongs here and in the list of checks below.
        p.blocking = p.blitzing = p.celebrating = p.chasing = p.droppingback = p.hasBall = true;
        p.handingOff = p.holding = p.isControllable = p.kicking = p.manToMan = true;
        p.motioningRt = p.motioningLt = p.playStarted = p.runningRoute = p.tackling = true;
        p.waitingForPass = true;
        p.health = 3;
        p.collisionCount = 40;
        p.counterBlocked = 12;
        // Unlike the other counters, this one goes back to 30 and not to zero, so it starts from a
        // different number.
        p.counterBlockedMax = 7;
        p.counterTackle = 60;
        p.locationsList = {{1, 0, 1}, {2, 0, 2}};
        p.locationCount = 1;
        p.object().get<platform::Footsteps>()->setEnabled(true);
        p.object().body()->velocity = {3, 1, 3};
        // Health is held twice, in the player and in his healthComponent. Both start wrong, with
        // different values, and both must come back to 100.
        p.object().get<healthComponent>()->health = -40;
        p.anim->setBool("running", true);
        p.anim->setBool("GetUpFromBelly", true);
        // Another stance is switched on beforehand, because huddle() has to clear it as well as
        // set its own; two stances at once would leave the animator with competing conditions.
        p.anim->setBool("preSnapDB", true);

        p.huddle(40.0f);

        const SceneObject& o = p.object();
        // The player started at y 0.5, so this also checks that he is put back on the ground.
        EXPECT_EQ(o.position, glm::vec3(c.huddleX, 0.0f, 40.0f + c.huddleZ)) << c.cls;
        EXPECT_EQ(o.euler.y, c.yaw) << c.cls;
        for (bool flag : {p.blocking, p.blitzing, p.celebrating, p.chasing, p.droppingback, p.hasBall,
                          p.handingOff, p.holding, p.isControllable, p.kicking, p.manToMan, p.motioningRt,
                          p.motioningLt, p.playStarted, p.runningRoute, p.tackling, p.waitingForPass})
            EXPECT_FALSE(flag) << c.cls;
        EXPECT_EQ(p.health, 100);
        EXPECT_EQ(healthOf(o), 100);
        EXPECT_EQ(p.collisionCount, 0);
        EXPECT_EQ(p.counterBlocked, 0);
        EXPECT_EQ(p.counterBlockedMax, 30);
        EXPECT_EQ(p.counterTackle, 0);
        EXPECT_TRUE(p.locationsList.empty());
        EXPECT_EQ(p.locationCount, 0);
        EXPECT_EQ(p.speed, 6.5f);
        EXPECT_FALSE(o.get<platform::Footsteps>()->enabled());
        EXPECT_EQ(o.body()->velocity, glm::vec3(0.0f));
        EXPECT_TRUE(anim(p, "preSnapWR"));
        // The flag alone would not show that the pose has changed, so the animator's current state
        // is checked as well, with no frame run in between.
        EXPECT_EQ(p.anim->state(), "preSnapWR");
        for (const char* name : {"preSnapDB", "running", "GetUpFromBelly"})
            EXPECT_FALSE(anim(p, name)) << name;
    }
}

TEST_F(Field, SetFormationPlacesInTheStance) {
    Player& p = add("playerQB", {5, 0.4f, 5});
    p.huddle(30.0f);
    // This must follow huddle(), which sets the speed back to speedOriginal. setFormation() hands
    // the current speed to the animator as speedNum, checked at the end.
    p.speed = 6.25f;
    p.setFormation(1.0f, 26.5f, "preSnapQB");
    EXPECT_EQ(p.object().position, glm::vec3(1.0f, 0.0f, 26.5f));
    EXPECT_EQ(p.anim->state(), "preSnapQB");
    EXPECT_TRUE(anim(p, "preSnapQB"));
    // huddle() left preSnapWR switched on, so that one shows that setFormation() really clears the
    // old stance.
    for (const char* other : {"preSnapRB", "preSnapWR", "preSnapDB"}) EXPECT_FALSE(anim(p, other)) << other;
    EXPECT_EQ(p.anim->getFloat("speedNum"), 6.25f);
}

TEST_F(Field, StartPlayFreezesOnlyAnAutomaticPlayer) {
    for (bool steered : {false, true}) {
        Player& p = add("playerWR1");
        platform::Body* body = p.object().body();
        // Starts unfrozen, so a frozen body afterwards can come from startPlay() alone.
        body->freezeVertical = false;
        p.isControllable = steered;
        p.anim->setBool("preSnapWR", true);
        p.startPlay();
        EXPECT_TRUE(p.playStarted);
        EXPECT_FALSE(anim(p, "preSnapWR"));
        EXPECT_EQ(body->freezeVertical, !steered);
        // Releasing lifts the vertical freeze but keeps rotation frozen, and gives the same result
        // whether or not startPlay() had frozen him.
        p.releaseConstraints();
        EXPECT_TRUE(body->freezeRotation);
        EXPECT_FALSE(body->freezeVertical);
    }
}

TEST_F(Field, UserSteeredOffensivePlayerIsNeverMovedByTheAutomaticRoutines) {
    // The flags of a row steer runOffensivePlayer() towards the routine named in it. The last row
    // needs onOffense false, since the computer's quarterback drops back while the user defends.
    struct Case {
        const char* what;
        bool runningRoute, droppingback, onOffense;
    } cases[] = {
        {"runPlay", false, false, true},
        {"runRoute", true, false, true},
        {"dropBackQB", false, true, true},
        {"dropBackComputerQB", false, true, false},
    };
    globalScript::ballSnapped = true;
    globalScript::gamePaused = false;
    for (const Case& c : cases) {
        globalScript::onOffense = c.onOffense;
        Player& p = add("playerQB", {0, 0, 30});
        p.isControllable = true;
        p.runningRoute = c.runningRoute;
        p.droppingback = c.droppingback;
        // Ten yards behind him, so an automatic routine that took hold during the 30 frames would
        // shift him visibly.
        p.locationsList = {{0, 0, 20}};
        for (int i = 0; i < 30; ++i) p.runOffensivePlayer();
        EXPECT_EQ(p.object().position, glm::vec3(0, 0, 30)) << c.what;
        // Standing still is not enough: a steered quarterback must not have a pass thrown for him
        // either, so the probe's call count has to stay at zero.
        EXPECT_EQ(probe->calls["passedToBotX"], 0) << c.what;
    }
}

TEST_F(Field, CarryBallRunsOnlyForTheSteeredCarrier) {
    globalScript::ballSnapped = true;
    globalScript::gamePaused = false;
    for (bool steered : {false, true}) {
        globalScript::touchdown = false;
        // Half a yard past the goal line at 100, so one frame of carrying the ball is enough to
        // score. The touchdown flag thus tells whether the carrying routine ran.
        Player& p = add("playerTB", {0, 0, 100.5f});
        p.hasBall = true;
        p.isControllable = steered;
        p.runOffensivePlayer();
        EXPECT_EQ(globalScript::touchdown, steered);
    }
}

TEST_F(Field, SteeredDefenderStartsOnceBeforeTheSnapAndIsNotMovedAfterIt) {
    globalScript::gamePaused = false;
    globalScript::ballSnapped = false;
    Player& lb = add("playerLB1", {0, 0, 40});
    lb.isControllable = true;
    // Pursuit, rush and a waypoint are all prepared at once, so whichever automatic branch were
    // taken after the snap would have somewhere to move him.
    lb.chasing = true;
    lb.blitzing = true;
    lb.locationsList = {{0, 0, 60}};
    lb.runDefensivePlayer();
    EXPECT_TRUE(lb.playStarted);
    EXPECT_FALSE(lb.object().body()->freezeVertical) << "a steered player is not frozen";
    globalScript::ballSnapped = true;
    for (int i = 0; i < 20; ++i) lb.runDefensivePlayer();
    EXPECT_EQ(lb.object().position, glm::vec3(0, 0, 40));

    globalScript::gamePaused = true;
    // A new player is needed here, because playStarted is already true on the first one and would
    // hide a start made during the pause.
    Player& idle = add("playerLB3", {0, 0, 40});
    idle.isControllable = true;
    idle.runDefensivePlayer();
    EXPECT_FALSE(idle.playStarted) << "nothing runs while paused";
}

TEST(PlayersDressing, UniformTexturesFollowTheTeamName) {
    // The game state lives in statics that outlast a test, and these tests run without the Field
    // fixture, so they put the start values back themselves.
    globalScript::restoreStartValues();
    platform::Engine engine(dressingDesc());
    // The scene needs an object of this name, because suitUp() looks it up and keeps a reference
    // to it.
    engine.registerScene("Dress", [](platform::Scene& s) { s.create("GAME_SCRIPT"); });
    platform::Scene& scene = engine.loadSceneNow("Dress");

    struct Case {
        const char* cls;
        int team;
        const char* teamName;
        bool textured;
    } cases[] = {
        {"playerQB", 1, "Chiefs", true},
        {"computerQB", 2, "Buccaneers", true},
        {"playerWR1", 1, "Nobody", false},  // no art under that name: plain parts
    };
    for (const Case& c : cases) {
        // The side that is not being dressed plays as the Chiefs. In the Buccaneers row this shows
        // that the player's team number picks the name: taking the wrong side's name would give a
        // different path.
        globalScript::teamNamePlayer = c.team == 1 ? c.teamName : "Chiefs";
        globalScript::teamNameComputer = c.team == 2 ? c.teamName : "Chiefs";
        SceneObject& o = scene.create(c.cls);
        Player& p = players::addPositionComponent(o, c.cls);
        p.team = c.team;
        // The two health values differ on purpose. suitUp() must copy the player's 77 into the
        // component, not the component's 0 into the player.
        p.health = 77;
        o.add<platform::Body>();
        o.add<healthComponent>().health = 0;
        // Body, health component and the four named parts must exist before suitUp() runs, since
        // it finds and binds them there. Child names are matched by exact spelling, including the
        // lower-case helmet.
        for (const char* part : {"helmet", "Jersey", "Legs", "Pants"})
            scene.create(part, &o).add<platform::Renderer>();
        p.suitUp();

        const std::pair<const char*, std::string_view> parts[] = {{"helmet", assets::kHelmetTexture},
                                                                  {"Jersey", assets::kJerseyTexture},
                                                                  {"Legs", assets::kLegsTexture},
                                                                  {"Pants", assets::kPantsTexture}};
        for (const auto& [child, prefix] : parts) {
            platform::TextureRef tex = o.findChild(child)->get<platform::Renderer>()->material.mainTexture();
            if (c.textured) {
                // An assertion and not an expectation, because the next line dereferences the
                // texture.
                ASSERT_TRUE(tex) << c.cls << " " << child;
                EXPECT_EQ(tex->path, assets::teamPath(prefix, c.teamName));
            } else {
                EXPECT_FALSE(tex) << c.cls << " " << child;
            }
        }
        EXPECT_EQ(p.helmet.get(), o.findChild("helmet"));
        EXPECT_EQ(p.pantsRenderer, o.findChild("Pants")->get<platform::Renderer>());
        EXPECT_EQ(o.get<healthComponent>()->health, 77);
        EXPECT_EQ(p.m_Rigidbody, o.body());
        EXPECT_EQ(p.gameScriptObject.get(), scene.find("GAME_SCRIPT"));
    }
}

TEST(PlayersDressing, NoTeamKeepsTexturesButStillBinds) {
    globalScript::restoreStartValues();
    platform::Engine engine(dressingDesc());
    engine.registerScene("Dress", [](platform::Scene& s) { s.create("GAME_SCRIPT"); });
    platform::Scene& scene = engine.loadSceneNow("Dress");
    SceneObject& o = scene.create("playerQB");
    Player& p = players::addPositionComponent(o, "playerQB");
    o.add<platform::Body>();
    o.add<healthComponent>().health = 5;
    SceneObject& helmet = scene.create("helmet", &o);
    auto& r = helmet.add<platform::Renderer>();
    // An empty texture object is enough: the check below compares identity, so even an equal
    // replacement would fail.
    auto keep = std::make_shared<platform::Texture>();
    r.material.setTexture("_MainTex", keep);
    // Team 0 belongs to neither side, so there is no team name to dress him by. The bindings and
    // the health copy, here from 5 to 100, must happen all the same.
    p.team = 0;
    p.suitUp();
    EXPECT_EQ(r.material.mainTexture(), keep);
    EXPECT_EQ(o.get<healthComponent>()->health, 100);
    EXPECT_EQ(p.m_Rigidbody, o.body());
    EXPECT_TRUE(p.gameScriptObject);
    globalScript::restoreStartValues();
}

TEST(PlayersRegistry, FactoryMakesEveryPositionInUnitOrder) {
    platform::Engine engine;
    engine.registerScene("R", [](platform::Scene&) {});
    platform::Scene& scene = engine.loadSceneNow("R");
    // The class list is four blocks of eleven: user offense, user defense, computer offense,
    // computer defense. Unit n begins at index n * 11, so index 15 is the fifth user defender and
    // 43 the last computer defender.
    const char* firstOfUnit[] = {"playerLT", "playerDL1", "computerLT", "computerDL1"};
    for (int unit = 0; unit < 4; ++unit)
        EXPECT_STREQ(players::kPositionClasses[unit * 11], firstOfUnit[unit]);
    EXPECT_STREQ(players::kPositionClasses[15], "playerLB2");
    EXPECT_STREQ(players::kPositionClasses[43], "computerDB2");
    for (std::size_t i = 0; i < players::kPositionClasses.size(); ++i) {
        const char* name = players::kPositionClasses[i];
        SceneObject& o = scene.create(name);
        Player& p = players::addPositionComponent(o, name);
        EXPECT_EQ(p.classInfo().name, name);
        EXPECT_TRUE(p.classInfo().isA(Player::staticClass()));
        // Addresses are compared, so the registry must hand out the very same description object,
        // not an equal copy.
        EXPECT_EQ(platform::findClass(name), &p.classInfo()) << "registered by name";
        // Integer division gives the unit: index 25 is in unit 2, which is even and so offense;
        // index 15 is in unit 1, defense.
        bool offense = (i / 11) % 2 == 0;
        EXPECT_EQ(dynamic_cast<players::OffensePosition*>(&p) != nullptr, offense) << name;
    }
    SceneObject& stray = scene.create("stray");
    // An unknown position is an error when a component is requested, while the assignment lookup
    // in the next test answers with null.
    EXPECT_THROW(players::addPositionComponent(stray, "playerK"), std::invalid_argument);
    EXPECT_FALSE(players::isPositionClass("Player"));
    EXPECT_NE(platform::findClass("playerLB2")->findOp("bigHit"), nullptr);
}

TEST(PlayersRegistry, TablesAreReadableWithoutAPlayer) {
    // What a playbook diagram reads is what the player runs.
    const players::AssignmentTable* wr2 = players::assignmentsOf("playerWR2");
    ASSERT_NE(wr2, nullptr);
    const players::Assignment* counter = players::findAssignment(*wr2, "counterRt");
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->points.size(), 1u);
    const glm::vec3 spot(4.5f, 0.0f, 34.5f);
    // The table stores rules, not fixed coordinates, and resolve() turns them into a place on the
    // field. From the spot (4.5, 34.5) this waypoint becomes (2, 32), 2.5 yards less on both axes.
    EXPECT_EQ(counter->points[0].x.resolve(spot, 35.0f), 2.0f);
    EXPECT_EQ(counter->points[0].z.resolve(spot, 35.0f), 32.0f);
    // Two different nulls: this position has a table without that play, whereas the next name has
    // no table at all.
    EXPECT_EQ(players::findAssignment(*players::assignmentsOf("playerWR1"), "counterRt"), nullptr);
    EXPECT_EQ(players::assignmentsOf("playerK"), nullptr);
    EXPECT_EQ(players::assignmentsOf("playerLB2"), &playerLB2::table());
}

TEST(PlayersRegistry, ScriptsReachFieldsAndOperationsByName) {
    platform::Engine engine;
    engine.registerScene("R", [](platform::Scene&) {});
    platform::Scene& scene = engine.loadSceneNow("R");
    SceneObject& o = scene.create("playerQB");
    Player& p = players::addPositionComponent(o, "playerQB");
    const platform::ClassInfo& info = p.classInfo();
    // Lookup goes by exact text, so these spellings are part of the interface. Correcting the one
    // in targetPostitionTackle would break every script that uses it.
    for (const char* field : {"anim", "hasBall", "isControllable", "locationsList", "targetPostitionTackle",
                              "m_Rigidbody", "helmetTexture", "MainTexture_pants", "counterBlockedMax"})
        EXPECT_NE(info.findField(field), nullptr) << field;
    info.findField("hasBall")->set(&p, platform::Value(true));
    EXPECT_TRUE(p.hasBall);
    platform::invoke(*info.findOp("addWaypoint"), &p, {glm::vec3(1, 0, 2)});
    platform::invoke(*info.findOp("addWaypoint"), &p, {glm::vec3(3, 0, 4.5f)});
    // A list is read as text, with points in brackets separated by a space and no trailing zeros.
    // Each added waypoint also becomes nextLocation.
    EXPECT_EQ(std::get<std::string>(info.findField("locationsList")->get(&p)), "(1, 0, 2) (3, 0, 4.5)");
    EXPECT_EQ(p.nextLocation, glm::vec3(3, 0, 4.5f));
    // Calling huddle through the registry must act on the same player: it empties the two-point
    // list, so the count read by name falls to 0.
    platform::invoke(*info.findOp("huddle"), &p, {35.0f});
    EXPECT_EQ(std::get<int>(info.findField("waypointCount")->get(&p)), 0);
}
