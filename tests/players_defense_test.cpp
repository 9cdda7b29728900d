// Blocking, coverage, pursuit, tackling and the contact rules; the user's
// linebacker and cornerbacks; the kickers and the celebration.
#include "players/positions/positions.h"
#include "players_fixture.h"

using namespace playersTest;
using platform::SceneObject;

namespace {

// Puts the game into a running play. With false the computer has the ball and the user defends;
// other flags, such as ballPassed, keep their values, so a test sets those itself.
void live(bool userOnOffense) {
    globalScript::onOffense = userOnOffense;
    globalScript::gamePaused = false;
    globalScript::ballSnapped = true;
}

}  // namespace

// --- Blocks ---------------------------------------------------------------------------------

TEST_F(Field, UserBlockHoldsNinetyFramesLessContactEndsAndRestartsOnANewContact) {
    // A contact sets the count to 90 and each Block() call uses up one frame. Every contact that
    // ends takes one more, so three ends leave 87. A second contact in frame 40 comes after 39
    // frames and starts again from 90, which makes 129.
    struct Case {
        const char* what;
        int endsDuringHold;  // at frame 10
        int secondBeginAt;   // frame of a second contact begin, or -1
        int stillFrames;
    } cases[] = {
        {"a plain hold", 0, -1, 90},
        {"three contacts end meanwhile", 3, -1, 87},
        {"a second contact in frame 40 restarts it", 0, 40, 39 + 90},
    };
    for (const Case& c : cases) {
        live(true);
        Player& lineman = add("playerLG", {0, 0, 30});
        SceneObject& defender = dummy("defender", "Enemy", {0, 0, 40});
        // Must be set before the contact: a lineman who is not blocking yet gets no hold from it.
        lineman.blocking = true;
        lineman.onContactBegin(defender);
        EXPECT_EQ(lineman.collisionCount, 90) << c.what;
        EXPECT_TRUE(anim(lineman, "blocking")) << c.what;
        int still = 0;
        for (int frame = 1; frame <= 400; ++frame) {
            if (frame == 10)
                for (int k = 0; k < c.endsDuringHold; ++k) lineman.onContactEnd(defender);
            // Contact events are delivered before Block() within the frame, so the restarted count
            // already applies to frame 40 itself.
            if (frame == c.secondBeginAt) lineman.onContactBegin(defender);
            glm::vec3 before = lineman.object().position;
            lineman.Block();
            // The first frame that moves him ends the hold and is not counted. The defender stands
            // ten yards off, so there is room to move as soon as he is released.
            if (lineman.object().position != before) break;
            ++still;
        }
        EXPECT_EQ(still, c.stillFrames) << c.what;
        EXPECT_FALSE(anim(lineman, "blocking")) << c.what;
        EXPECT_TRUE(anim(lineman, "running")) << c.what;
    }
}

// The user's blockers carry the tag Blocker and the computer's players the tag Enemy, so each side
// reacts to the other's tag. A hold for the blocker shows in collisionCount, being blocked shows
// in counterBlocked; no row sets both.
TEST_F(Field, ContactRulesByTeamTagAndSpeed) {
    struct Case {
        const char* what;
        const char* cls;
        bool onOffense, blocking;
        float speed;  // speedOriginal is 6
        const char* otherTag;
        // Being stopped means a speed of exactly zero, both for the one who holds and for the one
        // who is blocked.
        bool stopped;
        int counterBlocked, collisionCount;
    } cases[] = {
        {"user blocker holds", "playerLT", true, true, 6, "Enemy", true, 0, 90},
        {"user lineman still on his path: no hold", "playerLT", true, false, 6, "Enemy", false, 0, 0},
        {"user defender is blocked", "playerDL1", false, false, 6, "Enemy", true, 30, 0},
        {"user defender is blocked even when slowed", "playerDL1", false, false, 3, "Enemy", true, 30, 0},
        {"computer defender at full speed is blocked", "computerDL1", false, false, 6, "Blocker", true, 30,
         0},
        {"computer defender already slowed is not", "computerDL1", false, false, 5.9f, "Blocker", false, 0,
         0},
        {"computer offense is stopped too", "computerLT", false, false, 6, "Blocker", true, 30, 0},
        {"an untagged object changes nothing", "playerDL1", false, false, 6, "Untagged", false, 0, 0},
    };
    for (const Case& c : cases) {
        globalScript::onOffense = c.onOffense;
        Player& p = add(c.cls);
        p.blocking = c.blocking;
        p.speed = c.speed;
        SceneObject& other = dummy("other", c.otherTag, {1, 0, 50});
        p.onContactBegin(other);
        EXPECT_EQ(p.speed == 0.0f, c.stopped) << c.what;
        EXPECT_EQ(p.counterBlocked, c.counterBlocked) << c.what;
        EXPECT_EQ(p.collisionCount, c.collisionCount) << c.what;
        p.onContactEnd(other);
        // The end of a contact subtracts one without looking at the tag or at whether a hold is
        // running. A count of 0 therefore goes to -1, and code that reads it must cope with
        // negative values.
        EXPECT_EQ(p.collisionCount, c.collisionCount - 1) << c.what << ": every contact end counts";
    }
}

TEST_F(Field, BlockedDefenderStandsNineteenFramesThenRecovers) {
    live(false);
    Player& dl = add("playerDL2");
    SceneObject& blocker = dummy("blocker", "Enemy", {0, 0, 51});
    dl.onContactBegin(blocker);
    int blockedFrames = 0;
    // Forty calls are more than the block can last, so the loop sees both the standing phase and
    // the recovery. The contact sets counterBlocked to 30 and each call takes one off; after the
    // 19 blocked frames 11 are left, so the pose ends well before the counter runs out.
    for (int i = 0; i < 40; ++i) {
        dl.checkedIfBlocked();
        if (anim(dl, "blocked")) {
            ++blockedFrames;
            EXPECT_EQ(dl.speed, 0.0f);
        }
    }
    EXPECT_EQ(blockedFrames, 19);
    EXPECT_GT(dl.speed, 0.0f);

    dl.onContactBegin(blocker);
    // Stops in the middle of the block, at 30 - 15 = 15, so that the renewed contact has a partly
    // used counter to refill. It goes back to 30 and does not add up to 45.
    for (int i = 0; i < 15; ++i) dl.checkedIfBlocked();
    EXPECT_EQ(dl.counterBlocked, 15);
    dl.onContactBegin(blocker);
    EXPECT_EQ(dl.counterBlocked, 30) << "a new contact starts the block again";
}

TEST_F(Field, ClosestEnemyKeepsTheFirstOnATieAndIgnoresTheCarrier) {
    Player& lineman = add("playerC", {0, 0, 30});
    // Both enemies are exactly 3 yards away, on opposite sides. The carrier is far closer, at half
    // a yard, but his ComputerPlayer tag keeps him out of the search.
    SceneObject& a = dummy("a", "Enemy", {3, 0, 30});
    SceneObject& b = dummy("b", "Enemy", {-3, 0, 30});
    dummy("carrier", "ComputerPlayer", {0, 0, 30.5f});
    EXPECT_EQ(lineman.FindClosestEnemy(), &a);
    EXPECT_EQ(lineman.blockingTarget.get(), &a);
    // 2.9 against 3 yards: the smallest distance wins as soon as it is no longer a tie.
    b.position = {-2.9f, 0, 30};
    EXPECT_EQ(lineman.FindClosestEnemy(), &b) << "a strictly closer one replaces it";

    Player& computerBlocker = add("computerC", {0, 0, 30});
    EXPECT_EQ(computerBlocker.FindClosestEnemy(), &lineman.object()) << "the computer blocks Blockers";

    // With both enemies and the computer's lineman switched off, the search has to come back empty
    // although the carrier is still on the field. Block() must then leave the player where he is
    // and drop the old target, since blockingTarget still pointed at an enemy from the searches
    // above.
    a.setActive(false);
    b.setActive(false);
    computerBlocker.object().setActive(false);
    live(true);
    lineman.blocking = true;
    lineman.Block();
    EXPECT_EQ(lineman.object().position, glm::vec3(0, 0, 30)) << "nobody to block: he stands";
    EXPECT_FALSE(lineman.blockingTarget);
}

// --- Hits and tackles --------------------------------------------------------------------------

TEST_F(Field, HitsTakeHealthAndTheBigHitNeedsAllFourConditions) {
    // A big hit needs a steered player, an armed hit, no safety and no touchdown. Each of the four
    // rows after the big hit breaks one of these and must fall back to an ordinary hit: 100 - 50 =
    // 50 health and one block sound. The big hit takes 99999 and plays no block sound.
    struct Case {
        const char* what;
        const char* hitter;
        const char* carrierTag;
        bool onOffense, controllable, armed, safety, touchdown;
        int health;
        bool bigHit;
        int sounds;
    } cases[] = {
        {"computer hit on the user's carrier", "computerLB1", "Player", true, false, false, false, false, 50,
         false, 1},
        {"user hit on the computer's carrier", "playerLB1", "ComputerPlayer", false, false, false, false,
         false, 50, false, 1},
        {"big hit", "playerLB2", "ComputerPlayer", false, true, true, false, false, 100 - 99999, true, 0},
        {"not armed", "playerLB2", "ComputerPlayer", false, true, false, false, false, 50, false, 1},
        {"not the user's player", "playerLB1", "ComputerPlayer", false, false, true, false, false, 50, false,
         1},
        {"during a safety", "playerLB2", "ComputerPlayer", false, true, true, true, false, 50, false, 1},
        {"after a touchdown", "playerLB2", "ComputerPlayer", false, true, true, false, true, 50, false, 1},
        {"the user's team on offense hits nobody", "playerLB1", "ComputerPlayer", true, false, false, false,
         false, 100, false, 0},
        {"a user blocker is no carrier", "computerLB1", "Blocker", true, false, false, false, false, 100,
         false, 0},
    };
    for (const Case& c : cases) {
        // bigHit is a static that the big-hit row leaves set, and the probe's counts would add up
        // from row to row, so both are cleared for each one.
        globalScript::restoreStartValues();
        probe->calls.clear();
        globalScript::onOffense = c.onOffense;
        globalScript::bigHitPossible = c.armed;
        globalScript::safety = c.safety;
        globalScript::touchdown = c.touchdown;
        Player& hitter = add(c.hitter);
        // Fixed here so that the expected health does not depend on the strength a position starts
        // with.
        hitter.strength = 50;
        hitter.isControllable = c.controllable;
        SceneObject& carrier = dummy("carrier", c.carrierTag, {0, 0, 50.5f});
        hitter.onContactBegin(carrier);
        EXPECT_EQ(healthOf(carrier), c.health) << c.what;
        EXPECT_EQ(globalScript::bigHit, c.bigHit) << c.what;
        EXPECT_EQ(probe->calls["playSoundBlock"], c.sounds) << c.what;
    }
}

// A carrier starts with 100 health. With a base strength of 50, setSpeed() gives the defender 40,
// 90, 140 and 190 at levels 1 to 4. That takes three hits at level 1 (40, 80, 120), two at level 2
// and one from level 3 on.
TEST_F(Field, TacklesByHealthFollowTheDifficulty) {
    const std::pair<int, int> hitsToDown[] = {{1, 3}, {2, 2}, {3, 1}, {4, 1}};
    for (auto [difficulty, hits] : hitsToDown) {
        globalScript::restoreStartValues();
        globalScript::difficulty = difficulty;
        live(true);
        Player& defender = add("computerLB3");
        // Needed because the difficulty reaches the defender's strength through this call; without
        // it the four levels would behave alike.
        defender.setSpeed();
        Player& carrier = add("playerTB", {0, 0, 40});
        // The computer's defenders hit the tag Player and not Blocker, so without this line no
        // contact would cost him health.
        carrier.object().tag = "Player";
        // Both flags are needed for runOffensivePlayer() to treat him as the carrier.
        carrier.hasBall = carrier.isControllable = true;
        int taken = 0;
        while (!globalScript::gameTackled && taken < 10) {
            defender.onContactBegin(carrier.object());
            // One hit and then one frame of the carrier make a round, so the counter gives the
            // number of hits. The limit of ten ends the loop if no tackle is ever called.
            ++taken;
            carrier.runOffensivePlayer();
        }
        EXPECT_EQ(taken, hits) << "difficulty " << difficulty;
    }
}

// Two conditions must hold together: the carrier is near, and his z is below the chaser's. The
// rule is the same for both teams, whichever way they play. The level row uses speed 0, so the
// chaser's own step cannot create a difference in z before it is compared.
TEST_F(Field, ChaserDivesOnlyWhenCloseAndTheCarrierIsBelowHim) {
    struct Case {
        const char* what;
        const char* chaser;
        const char* carrierTag;
        glm::vec3 carrier;  // the chaser starts at (0, 0, 50)
        float speed;
        bool dives;
    } cases[] = {
        {"computer chaser, carrier close and below", "computerLB1", "Player", {0, 0, 48}, 6, true},
        {"user chaser, carrier close and below", "playerLB1", "ComputerPlayer", {0, 0, 48}, 6, true},
        {"level in z: no dive", "computerLB1", "Player", {2, 0, 50}, 0, false},
        {"above him: no dive", "playerLB1", "ComputerPlayer", {0, 0, 51.5f}, 6, false},
        {"too far", "computerLB1", "Player", {0, 0, 45}, 6, false},
        {"never at the ball", "computerLB1", "none", {0, 0, 48}, 6, false},
    };
    for (const Case& c : cases) {
        live(false);
        Player& p = add(c.chaser, {0, 0, 50});
        p.speed = c.speed;
        p.chasing = true;
        SceneObject* carrier = nullptr;
        if (std::string(c.carrierTag) != "none") carrier = &dummy("carrier", c.carrierTag, c.carrier);
        // The ball is put exactly where the carrier is, or would be. Distance then cannot explain
        // the choice: a carrier is preferred when there is one, and the ball is chased, but not
        // dived at, when there is none.
        scene->find("FOOTBALL")->position = c.carrier;
        p.chase();
        EXPECT_EQ(p.tackling, c.dives) << c.what;
        EXPECT_EQ(p.chasing, !c.dives) << c.what;
        EXPECT_EQ(anim(p, "tackling"), c.dives) << c.what;
        EXPECT_EQ(p.offensivePlayer.get(), carrier ? carrier : scene->find("FOOTBALL")) << c.what;
        if (c.dives) {
            // The dive aims at the place the carrier had at that moment, which stays fixed while
            // he runs on.
            EXPECT_EQ(p.targetPostitionTackle, c.carrier) << c.what;
        }
        // Chasers find the carrier by tag, so one left over would be picked up by the next row.
        // The last row in particular needs a field without any carrier.
        if (carrier) scene->destroy(*carrier);
        engine.stepFrame();
    }
}

TEST_F(Field, DiveLastsThirtyFramesThenHeGetsUpAndChasesAgain) {
    live(false);
    Player& p = add("playerLB3", {0, 0, 50});
    // diveTackle() is called directly here, so the dive point has to be supplied; in play chase()
    // fills it in.
    p.targetPostitionTackle = {0, 0, 48};
    p.diveTackle();
    EXPECT_TRUE(p.tackling);
    int frames = 0;
    while (p.tackling && frames < 500) {
        p.tackle();
        ++frames;
        // The diving pose must still be on after call 30 and must have given way to getting up
        // after call 31, so the two checks pin down the change to one frame.
        if (frames == 30) {
            EXPECT_TRUE(anim(p, "tackling"));
        }
        if (frames == 31) {
            EXPECT_FALSE(anim(p, "tackling"));
            EXPECT_TRUE(anim(p, "GetUpFromBelly"));
        }
    }
    // Thirty frames of diving and 91 of getting up. During all of them tackling stays set, and
    // chasing comes back only when it is cleared.
    EXPECT_EQ(frames, 121);
    EXPECT_TRUE(p.chasing);
    EXPECT_EQ(p.counterTackle, 0);
    EXPECT_FALSE(anim(p, "GetUpFromBelly"));
    // The comparison is exact: the slide has to stop on the point itself, neither short of it nor
    // beyond it.
    EXPECT_EQ(p.object().position, glm::vec3(0, 0, 48)) << "he slid to the dive point";
}

TEST_F(Field, CornerbackKeepsHisDepthWhileThePassIsInTheAir) {
    live(false);
    Player& db = add("playerDB1", {0, 0, 30});
    dummy("receiver", "ComputerPlayer", {10, 0, 40});
    db.chasing = true;
    globalScript::ballPassed = true;
    db.chase();
    // While the ball is in the air the target mixes two players: the receiver's x, 10, and the
    // cornerback's own z, 30. He moves across the field without giving up depth.
    EXPECT_EQ(db.targetPos, glm::vec3(10, 0, 30));
    EXPECT_EQ(db.object().position.z, 30.0f);
    EXPECT_GT(db.object().position.x, 0.0f);
    globalScript::ballPassed = false;
    db.chase();
    // Once the pass is over he aims two yards below the receiver in z, 40 - 2 = 38, and no longer
    // at his own depth.
    EXPECT_EQ(db.targetPos, glm::vec3(10, 0, 38));

    // He dives without the depth test; the base pursuit would not.
    Player& ss = add("playerSS", {0, 0, 30});
    Player& db2 = add("playerDB2", {0, 0, 30});
    // The receiver is about 1.4 yards from both defenders but one yard above them in z. He is
    // close enough for a dive, so the depth test alone decides between the safety and the
    // cornerback.
    scene->find("receiver")->position = {1, 0, 31};
    ss.chasing = db2.chasing = true;
    ss.chase();
    db2.chase();
    EXPECT_FALSE(ss.tackling);
    EXPECT_TRUE(db2.tackling);
}

// --- Drops, rushes, man coverage ------------------------------------------------------------

TEST_F(Field, DropEndsAtItsLastWaypointOrBehindTheGoal) {
    // In the first two rows the waypoint is 22 yards away, so only the limit behind the goal can
    // end the drop. In the third it is half a yard away, inside the one-yard radius, and ends the
    // drop on arrival.
    struct Case {
        const char* cls;
        glm::vec3 start, waypoint;
        int frames;
    } cases[] = {
        {"playerFS", {0, 0, -7.95f}, {0, 0, -30}, 1},     // past -8 after one frame
        {"computerFS", {0, 0, 107.95f}, {0, 0, 130}, 1},  // past 108
        {"playerSS", {0, 0, 20}, {0, 0, 19.5f}, 1},
    };
    live(false);
    for (const Case& c : cases) {
        Player& p = add(c.cls, c.start);
        p.droppingback = true;
        p.locationsList = {c.waypoint};
        for (int i = 0; i < c.frames; ++i) p.runDefensivePlayer();
        EXPECT_FALSE(p.droppingback) << c.cls;
        // The end of a drop must lead straight into pursuit; a defender with neither flag set
        // would have nothing left to do.
        EXPECT_TRUE(p.chasing) << c.cls;
    }
}

TEST_F(Field, RushEndsInPursuit) {
    live(false);
    Player& p = add("computerDL1", {0, 0, 40});
    p.blitzing = true;
    // The first waypoint is half a yard off and counts as reached in the first frame, so the index
    // moves on to 1 while he has barely started.
    p.locationsList = {{0, 0, 39.5f}, {0, 0, 36}};
    int frames = 0;
    while (p.blitzing && frames < 200) {
        p.runDefensivePlayer();
        ++frames;
    }
    EXPECT_TRUE(p.chasing);
    // Reaching the last waypoint does not advance the index, so it stays at 1 in a list of two.
    EXPECT_EQ(p.locationCount, 1);
    // The rush ends when he is strictly less than a yard from z 36, that is, once he is past 37.
    // From 40, thirty steps of 0.1 bring him to the edge of that and the 31st takes him inside.
    EXPECT_EQ(frames, 31) << "3.5 yards at 6 yards a second, then within a yard";
}

TEST_F(Field, ManCoverageShadowsFourYardsDeeperUntilTheBallCrossesTheLine) {
    globalScript::gamePaused = false;
    globalScript::ballSnapped = false;
    globalScript::onOffense = false;
    globalScript::lineOfScrimmage = 40.0f;
    Player& db = add("playerDB2", {0, 0, 35});
    Player& wr = add("computerWR1", {8, 0, 42});
    db.manToCover = &wr.object();
    // manToCover must be filled in before this flag sends the dispatcher into coverage.
    db.manToMan = true;
    // Exactly on the line of scrimmage, which does not count as crossed, so the coverage has to
    // last.
    scene->find("FOOTBALL")->position = {0, 1, 40};
    // The way from (0, 35) to (8, 38) is about 8.5 yards, some 86 frames at 0.1 yards each. 300
    // frames let him arrive and then show that he stays put. The depth comes from the receiver's
    // z, 42 - 4 = 38.
    for (int i = 0; i < 300; ++i) db.runDefensivePlayer();
    EXPECT_EQ(db.manTempNextLocation, glm::vec3(8, 0, 38));
    EXPECT_EQ(db.object().position, glm::vec3(8, 0, 38)) << "he follows before the snap";
    EXPECT_TRUE(db.manToMan);

    wr.object().tag = "ComputerPlayer";
    // The new tag makes him the carrier, and 39.9 is just over the line at 40 in the direction the
    // computer attacks. The football object itself still lies at 40. The same call must end the
    // coverage and pick him as the one to pursue.
    wr.object().position.z = 39.9f;
    db.runDefensivePlayer();
    EXPECT_FALSE(db.manToMan);
    EXPECT_TRUE(db.chasing);
    EXPECT_EQ(db.offensivePlayer.get(), &wr.object());
}

// --- The user's linebacker -----------------------------------------------------------------------

TEST_F(Field, LinebackerPreSnapLimits) {
    // With the line at 40, a steered linebacker may come up to 38 before a scrimmage snap and up
    // to 40 before a kick-off. The limit pulls back a player who is too far forward and leaves one
    // who is deeper alone; the pause and the snap each lift it.
    struct Case {
        const char* what;
        bool kickOff, paused, snapped;
        float z, expected;
    } cases[] = {
        {"scrimmage: held two yards off the line", false, false, false, 39.5f, 38},
        {"scrimmage: deeper is free", false, false, false, 36, 36},
        {"kick-off: held on the line", true, false, false, 41, 40},
        {"kick-off: up to the line", true, false, false, 39.5f, 39.5f},
        {"after the snap: free", false, false, true, 45, 45},
        {"while paused: untouched", false, true, false, 45, 45},
    };
    for (const Case& c : cases) {
        globalScript::lineOfScrimmage = 40.0f;
        globalScript::kickOff = c.kickOff;
        globalScript::gamePaused = c.paused;
        globalScript::ballSnapped = c.snapped;
        // add() returns the base type, and the cast gives access to the linebacker's own members.
        // It holds because the class name passed in is the same type.
        auto& lb = static_cast<playerLB2&>(add("playerLB2", {3, 0, c.z}));
        lb.isControllable = true;
        lb.update();
        EXPECT_EQ(lb.object().position, glm::vec3(3, 0, c.expected)) << c.what;
    }
}

TEST_F(Field, BigHitLungesAlongTheFacing) {
    auto& lb = static_cast<playerLB2&>(add("playerLB2", {0, 0, 30}));
    // Yaw 90 turns the facing to +x, so the quarter yard must show up in x alone. A lunge along a
    // fixed z would fail here, though it would pass at yaw 0. The tolerance on z covers the
    // rounding of the cosine of 90 degrees.
    lb.object().euler.y = 90.0f;
    lb.bigHit();
    EXPECT_TRUE(lb.anim->triggered("bigHit"));
    EXPECT_NEAR(lb.object().position.x, 0.25f, 1e-5f);
    EXPECT_NEAR(lb.object().position.z, 30.0f, 1e-5f);
}

// --- Kickers and celebration -----------------------------------------------------------------

TEST_F(Field, KickOffKickerSnapsTheBallPastTheLine) {
    struct Case {
        const char* what;
        const char* cls;
        // The kicking team is the defense: the user kicks with onOffense false, the computer with
        // onOffense true. That flag also decides which of the two flight flags is set, and the two
        // kickers start ten yards behind their lines, 25 for 35 and 75 for 65.
        bool onOffense;
        glm::vec3 spot;
        float speedOriginal;
        int kickAtWaypoint;  // locationCount when the kick happens; -1: never
    } cases[] = {
        {"the user's kicker kicks at his second waypoint", "playerDL2", false, {-0.3f, 0, 25}, 6, 1},
        {"the computer's kicker", "computerLB2", true, {0.3f, 0, 75}, 6, 1},
        {"a kicker who cannot move never kicks", "playerDL2", false, {-0.3f, 0, 25}, 0, -1},
    };
    for (const Case& c : cases) {
        globalScript::restoreStartValues();
        globalScript::onOffense = c.onOffense;
        globalScript::gamePaused = false;
        globalScript::lineOfScrimmage = c.onOffense ? 65.0f : 35.0f;
        Player& k = add(c.cls, c.spot);
        k.speedOriginal = c.speedOriginal;
        // Loads the kicker's waypoints and sets kicking. The assertion stops here if it did not,
        // since the loops below would then say nothing about a kick.
        k.setPlay("kickoff");
        ASSERT_TRUE(k.kicking) << c.what;
        int kickedAt = -1;
        bool sawKicking = false;
        for (int i = 0; i < 600 && kickedAt < 0; ++i) {
            k.runDefensivePlayer();
            sawKicking = sawKicking || anim(k, "kicking");
            // The index has already moved on when the kick is noticed, so one is taken off: a
            // locationCount of 2 means that he kicked at waypoint 1, the second.
            if (globalScript::ballSnapped) kickedAt = k.locationCount - 1;
        }
        EXPECT_EQ(kickedAt, c.kickAtWaypoint) << c.what;
        if (kickedAt < 0) continue;
        EXPECT_TRUE(c.onOffense ? globalScript::kickReturnKicked : globalScript::kickOffKicked) << c.what;
        EXPECT_TRUE(sawKicking) << c.what;
        // The catch clears the flight flag while the return runs on: the
        // kicker's next arrival must not kick the ball a second time.
        bool& inFlight = c.onOffense ? globalScript::kickReturnKicked : globalScript::kickOffKicked;
        inFlight = false;
        const int arrivedAt = k.locationCount;
        bool kickedAgain = false;
        // Runs exactly until the next arrival, since a second kick would be triggered by reaching
        // a waypoint. The flag was cleared above, so finding it set again can only mean another
        // kick.
        for (int i = 0; i < 900 && k.locationCount == arrivedAt && !k.chasing; ++i) {
            k.runDefensivePlayer();
            kickedAgain = kickedAgain || inFlight;
        }
        EXPECT_GT(k.locationCount, arrivedAt) << c.what;
        EXPECT_FALSE(kickedAgain) << c.what;
        // The return is over before the kicker's last arrivals: they must not snap again.
        globalScript::ballSnapped = false;
        // Marks the play as over while the kicker still has waypoints left. He must finish his run
        // and change to pursuit without setting ballSnapped for the next play.
        globalScript::gameTackled = true;
        for (int i = 0; i < 900 && !k.chasing; ++i) k.runDefensivePlayer();
        EXPECT_TRUE(k.chasing) << c.what;
        EXPECT_FALSE(k.kicking) << c.what;
        EXPECT_FALSE(globalScript::ballSnapped) << c.what;
    }
}

TEST_F(Field, KickerWhoseFirstWaypointIsWithinFiveYardsKicksThere) {
    globalScript::onOffense = false;
    globalScript::gamePaused = false;
    globalScript::lineOfScrimmage = 35.0f;
    Player& k = add("playerDL2", {0, 0, 25});
    k.kicking = true;
    // The first waypoint is 3.5 yards short of the line at 35, within the five yards, so the kick
    // comes there and not at 37. The list is written by hand because the regular play kicks at its
    // second waypoint.
    k.locationsList = {{0, 0, 31.5f}, {0, 0, 37}};
    while (!globalScript::ballSnapped && k.locationCount == 0) k.runDefensivePlayer();
    EXPECT_TRUE(globalScript::kickOffKicked);
    EXPECT_EQ(k.locationCount, 1) << "on reaching his first waypoint";
}

TEST_F(Field, ExtraPointKickerWalksToTheBallThenStands) {
    live(true);
    Player& k = add("playerTB", {0, 0, 20});
    k.setPlay("fieldGoal");  // (Px, Pz+4.5)
    int frames = 0;
    while (k.locationCount < 1 && frames < 500) {
        k.runOffensivePlayer();
        ++frames;
    }
    // At 2.5 yards a second a frame covers about 0.042 yards. 84 frames bring him to exactly one
    // yard, which does not count as reached, and the 85th takes him inside.
    EXPECT_EQ(frames, 85) << "3.5 yards at 2.5 yards a second, then within the yard";
    EXPECT_EQ(k.speed, 0.0f);
    EXPECT_TRUE(anim(k, "preSnapWR"));
    EXPECT_FALSE(anim(k, "kicking"));
    glm::vec3 at = k.object().position;
    // The kick itself is not his to start here: after arriving he has to hold his stance and his
    // place for as long as the routine keeps being called.
    for (int i = 0; i < 30; ++i) k.runOffensivePlayer();
    EXPECT_EQ(k.object().position, at);
}

TEST_F(Field, ScorerCelebratesDeepInTheEndZoneThenShowsTheWindow) {
    struct Case {
        const char* cls;
        bool onOffense, conversion;
        float z;
        // Counts the run into the end zone before the timer starts. A scorer at 104 is deep enough
        // already and begins at once, while one at 101 has 45 frames to run.
        int runFrames;    // frames until he stands deep enough
        float celebrate;  // seconds
        // Points at the global that belongs to the scoring side, so one loop can check both
        // windows. The conversion row expects the same flag to stay false: its celebration runs in
        // full but opens no touchdown window.
        bool* shown;
        bool showsWindow;
    } cases[] = {
        {"playerTB", true, false, 101, 45, 3.0f, &globalScript::showTouchdownOffense, true},
        {"playerTB", true, true, 104, 0, 3.0f, &globalScript::showTouchdownOffense, false},
        {"computerTB", false, false, -1, 30, 1.0f, &globalScript::showTouchdownDefense, true},
    };
    for (const Case& c : cases) {
        // The first row leaves showTouchdownOffense set, and the second needs it to be false at
        // the start.
        globalScript::restoreStartValues();
        globalScript::onOffense = c.onOffense;
        globalScript::conversionAttempt = c.conversion;
        Player& p = add(c.cls, {0, 0, c.z});
        p.celebrating = true;
        int frames = 0;
        while (p.celebrating && frames < 1000) {
            p.celebrate();
            ++frames;
        }
        // One frame past the celebration time: the timer must exceed it.
        int celebrateFrames = static_cast<int>(c.celebrate * 60.0f + 0.5f) + 1;
        // For the first row that is 45 + 181 = 226 frames, for the computer's 30 + 61 = 91. One
        // frame of tolerance allows for rounding in the summed frame times.
        EXPECT_NEAR(frames, c.runFrames + celebrateFrames, 1) << c.cls;
        EXPECT_EQ(*c.shown, c.showsWindow) << c.cls;
        // The timer must be back at zero, or the next celebration would be cut short.
        EXPECT_EQ(p.touchdownTimer, 0.0f);
    }
}

TEST_F(Field, ScorerHeldAtTheGoalLineStillCelebratesAndShowsTheWindow) {
    // A crowd at the goal line pushes the scorer back every step: the
    // celebration, and with it the touchdown window, must still come.
    for (bool user : {true, false}) {
        SCOPED_TRACE(user ? "user's scorer" : "computer's scorer");
        globalScript::restoreStartValues();
        globalScript::onOffense = user;
        Player& p = add(user ? "playerTB" : "computerTB", {0, 0, user ? 100.5f : -0.5f});
        const glm::vec3 held = p.object().position;
        p.celebrating = true;
        int frames = 0;
        while (p.celebrating && frames < 2000) {
            p.celebrate();
            // Undoes the step after every call, so he never gets deep enough and the run can end
            // only through the frame limit.
            p.object().position = held;
            ++frames;
        }
        EXPECT_FALSE(p.celebrating);
        EXPECT_GT(frames, Player::kMaxCelebrationRunFrames);
        // The extra 240 frames leave room for the longest celebration, 3 seconds or about 180
        // frames, once the run has been given up.
        EXPECT_LT(frames, Player::kMaxCelebrationRunFrames + 4 * 60);
        EXPECT_TRUE(user ? globalScript::showTouchdownOffense : globalScript::showTouchdownDefense);
    }
}
