// The quarterbacks, routes, hand-off, motion and the two ball carriers: how a
// play ends (tackle, sideline, score), the yards it records, and that no
// quarterback can stall a play.
#include "players_fixture.h"

using namespace playersTest;

namespace {

// Puts the globals into the state of a running play, with the user or the computer holding the
// ball. Tests that loop over cases call it after restoreStartValues, since the restore would
// overwrite what it sets.
void liveSnap(bool userOnOffense) {
    globalScript::onOffense = userOnOffense;
    globalScript::gamePaused = false;
    globalScript::ballSnapped = true;
}

}  // namespace

// Each row places a fresh user carrier at one spot with one health value and runs a single frame.
// The user attacks toward rising z, so z = 100 is his goal line, and reaching it outranks health
// 0: at 99.6 he is down, at 100.0 he has scored.
TEST_F(Field, UserCarrierEndsThePlayByHealthSidelineOrGoalLine) {
    // In these rows tackled also stands for a run out of bounds, so it can be true together with
    // touchdown, as in the row at x = 25, z = 101. The yards are z minus the starting 35, rounded
    // with halves going to the even number: 41.5 gives 6.5 and so 6, while -0.5 gives -35.5 and so
    // -36.
    struct Case {
        const char* what;
        float x, z;
        int health;
        bool conversion;
        bool tackled, touchdown, conversionGood;
        int rushYards;
    } cases[] = {
        {"down by health", 0, 41.5f, 0, false, true, false, false, 6},
        {"health left: the run goes on", 0, 41.5f, 1, false, false, false, false, 0},
        {"down at 99.6 is short of the goal", 0, 99.6f, -20, false, true, false, false, 65},
        {"at 100.0 it is a touchdown even at health 0", 0, 100.0f, 0, false, false, true, false, 65},
        {"on the sideline is in bounds", 24.6f, 40, 100, false, false, false, false, 0},
        {"past the sideline is out, with no yards", 24.61f, 40, 100, false, true, false, false, 0},
        {"past the other sideline", -24.61f, 40, 100, false, true, false, false, 0},
        {"out beyond the goal line: out and a score", 25.0f, 101, 100, false, true, true, false, 66},
        {"a two-point try scores the conversion", 0, 100.2f, 100, true, false, false, true, 65},
        {"down in his own end zone: the spot of a safety", 0, -0.5f, 0, false, true, false, false, -36},
    };
    for (const Case& c : cases) {
        // The globals outlive a case, so without this reset the yards and the touchdown flag of
        // one row would leak into the next.
        globalScript::restoreStartValues();
        liveSnap(true);
        globalScript::startingYardage = 35.0f;
        globalScript::lineOfScrimmage = 35.0f;
        globalScript::conversionAttempt = c.conversion;
        Player& p = add("playerTB", {c.x, 0, c.z});
        p.rusher = true;
        p.hasBall = p.isControllable = true;
        // The fixture adds the controller disabled. It has to start enabled here, or the last
        // check of the loop could not show that a score switches it off.
        p.object().get<platform::CharacterController>()->setEnabled(true);
        p.object().get<healthComponent>()->health = c.health;
        p.runOffensivePlayer();

        EXPECT_EQ(globalScript::gameTackled, c.tackled) << c.what;
        // A tackle ends the snap at once, while a score alone leaves ballSnapped true. The carrier
        // can therefore be run again after scoring, which is why his gain must not be counted a
        // second time.
        EXPECT_EQ(globalScript::ballSnapped, !c.tackled) << c.what;
        // The line of scrimmage moves to the carrier's z on a tackle or a run out of bounds.
        // Otherwise it keeps the 35 set above.
        EXPECT_FLOAT_EQ(globalScript::lineOfScrimmage, c.tackled ? c.z : 35.0f) << c.what;
        EXPECT_EQ(globalScript::touchdown, c.touchdown) << c.what;
        EXPECT_EQ(globalScript::conversionGood, c.conversionGood) << c.what;
        // Celebrating goes with a touchdown; a good conversion does not start it.
        EXPECT_EQ(p.celebrating, c.touchdown) << c.what;
        EXPECT_EQ(globalScript::statsRushYards, c.rushYards) << c.what;
        EXPECT_EQ(globalScript::statsTotalYards, c.rushYards) << c.what;
        bool scored = c.touchdown || c.conversionGood;
        EXPECT_EQ(p.object().get<platform::CharacterController>()->enabled(), !scored) << c.what;
    }
}

// The rusher and receiver flags decide which statistics get the gain. With both set, a gain of 4
// is added to rushing and to passing, so the total grows by 8; with neither set, nothing is
// recorded. Halves round to even here too: 2.5 becomes 2 and 3.5 becomes 4. A loss counts as
// negative yards.
TEST_F(Field, GainGoesToRushingPassingOrBoth) {
    struct Case {
        bool rusher, receiver;
        float z;
        int rush, pass, total;
    } cases[] = {
        {true, false, 37.5f, 2, 0, 2},  {false, true, 38.5f, 0, 4, 4},   {true, true, 38.5f, 4, 4, 8},
        {false, false, 38.5f, 0, 0, 0}, {true, false, 31.0f, -4, 0, -4},
    };
    for (const Case& c : cases) {
        globalScript::restoreStartValues();
        liveSnap(true);
        globalScript::startingYardage = 35.0f;
        Player& p = add("playerWR1", {0, 0, c.z});
        p.rusher = c.rusher;
        p.receiver = c.receiver;
        p.hasBall = p.isControllable = true;
        p.object().get<healthComponent>()->health = 0;
        p.runOffensivePlayer();
        EXPECT_EQ(globalScript::statsRushYards, c.rush);
        EXPECT_EQ(globalScript::statsPassYards, c.pass);
        EXPECT_EQ(globalScript::statsTotalYards, c.total);
    }
}

// Repeated frames in the end zone must add the gain a single time: 100.4 - 40 is 60.4, recorded as
// 60 and not as 600 after ten frames.
TEST_F(Field, ScoringRunRecordsItsGainOnce) {
    liveSnap(true);
    globalScript::startingYardage = 40.0f;
    Player& p = add("playerTB", {0, 0, 100.4f});
    p.rusher = true;
    p.hasBall = p.isControllable = true;
    // The controller may take several frames to clear ballSnapped.
    for (int i = 0; i < 10; ++i) p.runOffensivePlayer();
    EXPECT_TRUE(globalScript::touchdown);
    EXPECT_EQ(globalScript::statsRushYards, 60);
    EXPECT_EQ(globalScript::statsTotalYards, 60);

    // The next play scores again.
    p.huddle(40.0f);
    // After the huddle a second score counts again. It is measured from the same starting 40, so
    // 101 - 40 adds 61 to the earlier 60 and makes 121.
    p.object().position = {0, 0, 101};
    p.hasBall = p.isControllable = true;
    p.runOffensivePlayer();
    EXPECT_EQ(globalScript::statsRushYards, 121);
}

// The computer attacks toward falling z, so its goal line is z = 0 and its own end zone lies
// beyond 100. A carrier at 0.0 scores even with health 0, at 0.1 he is down, and at 100.5 he is
// down without a score.
TEST_F(Field, ComputerCarrierEndsThePlayByHealthSidelineOrGoalLine) {
    struct Case {
        const char* what;
        float x, z;
        int health;
        bool tackled, touchdown;
    } cases[] = {
        {"on the goal line exactly he scores", 0, 0.0f, 100, false, true},
        {"on the goal line at health 0 he still scores", 0, 0.0f, 0, false, true},
        {"a tenth short he is down", 0, 0.1f, 0, true, false},
        {"past the sideline", 24.61f, 30, 100, true, false},
        {"on the sideline", -24.6f, 30, 100, false, false},
        {"down in his own end zone: the spot of a safety", 0, 100.5f, 0, true, false},
    };
    for (const Case& c : cases) {
        globalScript::restoreStartValues();
        liveSnap(false);
        // A known value that differs from the z of each row, so the check below can tell a moved
        // line of scrimmage from an untouched one.
        globalScript::lineOfScrimmage = 35.0f;
        Player& p = add("computerTB", {c.x, 0, c.z});
        p.hasBall = true;
        p.object().get<healthComponent>()->health = c.health;
        p.runOffensivePlayer();
        EXPECT_EQ(globalScript::gameTackled, c.tackled) << c.what;
        EXPECT_FLOAT_EQ(globalScript::lineOfScrimmage, c.tackled ? c.z : 35.0f) << c.what;
        EXPECT_EQ(globalScript::touchdown, c.touchdown) << c.what;
        EXPECT_EQ(globalScript::statsTotalYards, 0) << "no statistics for the computer";
    }
}

// A stopped carrier regains 0.1 of speed per frame until he is back at speedOriginal. His first
// waypoint is half a yard away, close enough to count as reached in the first frame, so
// locationCount moves on to 1 while he has hardly moved.
TEST_F(Field, ComputerCarrierRunsHisPathAndRecoversSpeed) {
    liveSnap(false);
    Player& p = add("computerTB", {0, 0, 30});
    p.hasBall = true;
    // The fixture has already copied speed into speedOriginal, so both are set here, after add, to
    // separate the current speed from the one he recovers to.
    p.speedOriginal = 6.0f;
    p.speed = 0.0f;  // stopped by a contact
    p.locationsList = {{0, 0, 29.5f}, {0, 0, 10}};
    p.runOffensivePlayer();
    EXPECT_EQ(p.locationCount, 1);
    EXPECT_FLOAT_EQ(p.speed, 0.1f);
    for (int i = 0; i < 600; ++i) p.runOffensivePlayer();
    EXPECT_NEAR(p.object().position.z, 10.0f, 1e-4f) << "stays on his last waypoint";
    // The comparison is exact, so the recovery has to end on speedOriginal itself; a sum of many
    // 0.1 steps that merely came close would fail.
    EXPECT_EQ(p.speed, 6.0f);
}

// A quarterback walking to a hand-off can still be brought down like any carrier. His health is
// already below zero, so the first frame must end the play before the ball changes hands.
TEST_F(Field, ComputerQuarterbackIsTackledOnHisWayToTheHandOff) {
    liveSnap(false);
    Player& qb = add("computerQB", {0, 0, 60});
    qb.hasBall = true;
    qb.handingOff = true;
    qb.locationsList = {{0, 0, 64}, {0, 0, 72}};
    qb.object().get<healthComponent>()->health = -10;
    qb.runOffensivePlayer();  // his walk comes first, the carrier's test after it
    EXPECT_TRUE(globalScript::gameTackled);
    // Compared with his position after the call and not with the starting 60, because the walk in
    // that frame has already moved him when the spot is taken.
    EXPECT_FLOAT_EQ(globalScript::lineOfScrimmage, qb.object().position.z);
    // This is the global that announces a completed hand-off, not the member of the same name set
    // above, which says that he is on his way to one.
    EXPECT_FALSE(globalScript::handingOff);
}

// With two waypoints he gives up the ball on coming within a yard of the first and never walks on
// to the second. With a single waypoint he keeps the ball and turns to blocking.
TEST_F(Field, HandOffAtTheFirstWaypointThenStand) {
    liveSnap(true);
    Player& qb = add("playerQB", {0, 0, 30});
    qb.hasBall = true;
    qb.handingOff = true;
    qb.locationsList = {{1, 0, 28}, {1, 0, 18}};
    int frames = 0;
    // The frame limit makes a hand-off that never comes fail at the ASSERT below instead of
    // hanging the run.
    while (!globalScript::handingOff && frames < 200) {
        qb.runOffensivePlayer();
        ++frames;
    }
    ASSERT_TRUE(globalScript::handingOff);
    EXPECT_FALSE(qb.hasBall);
    EXPECT_EQ(qb.locationCount, 1);
    // A copy, so the 60 frames that follow are compared with where he stood at the hand-off. The
    // next waypoint is ten yards further back, so any walk toward it would show.
    glm::vec3 at = qb.object().position;
    EXPECT_LT(platform::distance(at, {1, 0, 28}), 1.0f);
    for (int i = 0; i < 60; ++i) qb.runOffensivePlayer();
    EXPECT_EQ(qb.object().position, at) << "he stays at his hand-off point";

    Player& keeper = add("playerQB", {0, 0, 30});
    // The first quarterback left this global true. It must be cleared for the last check to say
    // anything about the keeper.
    globalScript::handingOff = false;
    keeper.hasBall = keeper.handingOff = true;
    keeper.locationsList = {{0, 0, 29.5f}};
    keeper.runOffensivePlayer();
    EXPECT_TRUE(keeper.hasBall);
    EXPECT_TRUE(keeper.blocking) << "a single waypoint: he keeps the ball and blocks";
    EXPECT_FALSE(globalScript::handingOff);
}

// Starting from speed 0 he can reach the hand-off point, a little over four yards away, only if
// his speed recovers during the walk.
TEST_F(Field, ComputerQuarterbackStoppedOnHisWayStillHandsOff) {
    liveSnap(false);
    Player& qb = add("computerQB", {0, 0, 60});
    qb.hasBall = qb.handingOff = true;
    qb.locationsList = {{-1, 0, 64}, {-1, 0, 72}};
    qb.speed = 0.0f;  // a user defender touched him at full speed
    for (int i = 0; i < 300 && !globalScript::handingOff; ++i) qb.runOffensivePlayer();
    EXPECT_TRUE(globalScript::handingOff);
}

// A computer quarterback stopped during his drop used to stand with the ball
// for good. He now recovers his speed, is sacked if his health goes, and in
// any case throws once the drop has lasted kMaxDropFrames.
TEST_F(Field, ComputerQuarterbackDropNeverStalls) {
    // The frame bounds tell the two reasons for a throw apart. The third row must finish before
    // kMaxDropFrames, so reaching the drop point causes it; the last has no speed to recover to,
    // so the throw must come exactly at the limit.
    struct Case {
        const char* what;
        float speed, speedOriginal;
        glm::vec3 drop;
        int minFrames, maxFrames;
    } cases[] = {
        {"his drop point within a yard: he throws in the first frame", 6, 6, {0, 0, 60.5f}, 1, 1},
        {"at full speed", 6, 6, {0, 0, 67}, 75, 85},
        {"stopped at the start, he recovers and throws", 0, 6, {0, 0, 67}, 81, Player::kMaxDropFrames - 1},
        {"unable to move, he throws from where he stands",
         0,
         0,
         {0, 0, 67},
         Player::kMaxDropFrames,
         Player::kMaxDropFrames},
    };
    for (const Case& c : cases) {
        globalScript::restoreStartValues();
        liveSnap(false);
        // One probe serves the whole test, so its counts must go back to zero, or the loop below
        // would end at once from the second row on.
        probe->calls.clear();
        Player& qb = add("computerQB", {0, 0, 60});
        qb.hasBall = qb.droppingback = true;
        qb.speed = c.speed;
        qb.speedOriginal = c.speedOriginal;
        qb.locationsList = {c.drop};
        int frames = 0;
        while (probe->calls["passedToBotX"] == 0 && frames < 1000) {
            qb.runOffensivePlayer();
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames) << c.what;
        EXPECT_LE(frames, c.maxFrames) << c.what;
        EXPECT_EQ(probe->calls["passedToBotX"], 1) << c.what;
        EXPECT_FALSE(qb.droppingback) << c.what;
        EXPECT_FALSE(qb.hasBall) << c.what;
        // More frames after the throw, to show that the finished drop does not call passedToBotX
        // again.
        for (int i = 0; i < 30; ++i) qb.runOffensivePlayer();
        EXPECT_EQ(probe->calls["passedToBotX"], 1) << c.what << ": he throws once";
    }
}

// Twenty frames leave him well short of his drop point, so the sack has to come from his health,
// and no pass may follow it.
TEST_F(Field, ComputerQuarterbackIsSackedInHisDrop) {
    liveSnap(false);
    Player& qb = add("computerQB", {0, 0, 60});
    qb.hasBall = qb.droppingback = true;
    qb.locationsList = {{0, 0, 67}};
    for (int i = 0; i < 20; ++i) qb.runOffensivePlayer();
    qb.object().get<healthComponent>()->health = 0;
    // Taken before the last frame: during a drop the sack is spotted where he stood when that
    // frame began, unlike the walk to a hand-off, where he moves first.
    float z = qb.object().position.z;
    qb.runOffensivePlayer();
    EXPECT_TRUE(globalScript::gameTackled);
    EXPECT_FLOAT_EQ(globalScript::lineOfScrimmage, z);
    EXPECT_EQ(probe->calls["passedToBotX"], 0);
}

TEST_F(Field, ComputerQuarterbackBlockedByContactInHisDropStillThrows) {
    // Through the engine: a user defender in his path stops him on contact.
    liveSnap(false);
    Player& qb = add("computerQB", {0, 0, 60});
    qb.hasBall = qb.droppingback = true;
    qb.locationsList = {{0, 0, 67}};
    platform::SceneObject& lb = dummy("userDefender", "Blocker", {0.3f, 0, 61.2f});
    // The dummy has no body of its own, and the contact needs one on both objects. He stands 1.2
    // yards down the path and slightly to the side.
    lb.add<platform::Body>();
    bool stopped = false;
    for (int i = 0; i < 600 && probe->calls["passedToBotX"] == 0; ++i) {
        engine.stepFrame();
        // Remembered across frames because the speed recovers after the contact, so a look at it
        // once the loop ends could miss the stop.
        stopped = stopped || qb.speed < 1.0f;
    }
    EXPECT_TRUE(stopped) << "the contact rule stopped him";
    EXPECT_EQ(probe->calls["passedToBotX"], 1);
}

// A user receiver waits at yaw 180, looking back toward lower z, and a computer receiver at 0. A
// kick turns each the other way. The first frame starts the wait, and the facing is checked after
// the second.
TEST_F(Field, WaitingReceiverFacesHisQuarterbackOrTheKicker) {
    struct Case {
        const char* cls;
        bool onOffense, kickReturnKicked, kickOffKicked;
        float yaw;
    } cases[] = {
        {"playerWR1", true, false, false, 180},
        {"playerTB", true, true, false, 0},
        {"computerWR1", false, false, false, 0},
        {"computerTB", false, false, true, 180},
    };
    for (const Case& c : cases) {
        liveSnap(c.onOffense);
        globalScript::kickReturnKicked = c.kickReturnKicked;
        globalScript::kickOffKicked = c.kickOffKicked;
        Player& p = add(c.cls, {5, 0, 40});
        // A yaw that no row expects, so a receiver who failed to turn could not pass by chance.
        p.object().euler.y = 45;
        p.runningRoute = true;
        p.locationsList = {{5, 0, 40}};  // his own spot: he waits from the first frame
        p.runOffensivePlayer();
        EXPECT_TRUE(p.waitingForPass) << c.cls;
        EXPECT_TRUE(anim(p, "receiving")) << c.cls;
        p.runOffensivePlayer();
        EXPECT_EQ(p.object().euler.y, c.yaw) << c.cls;
        EXPECT_FALSE(anim(p, "sprinting")) << c.cls;
    }
}

// The route is laid out from where he stands when setPlay is called: from (10, 40) it leads to
// (10, 45) and then to (20, 55). He must therefore be in position first.
TEST_F(Field, RouteIsWalkedAtSpeedThenTheCatchEndsTheWait) {
    liveSnap(true);
    Player& wr = add("playerWR1", {10, 0, 40});
    wr.setPlay("slantRt");  // (Px, Pz+5), (Px+10, Pz+15)
    ASSERT_TRUE(wr.runningRoute);
    wr.runOffensivePlayer();
    EXPECT_TRUE(anim(wr, "sprinting"));
    EXPECT_NEAR(wr.object().position.z, 40.1f, 1e-4f);
    int frames = 1;
    while (!wr.waitingForPass && frames < 1000) {
        wr.runOffensivePlayer();
        ++frames;
    }
    // The index stays on the last waypoint, 1, while he waits and does not run past the end of the
    // list.
    EXPECT_EQ(wr.locationCount, 1);
    EXPECT_LT(platform::distance(wr.object().position, {20, 0, 55}), 1.0f);
    wr.caughtPass();
    EXPECT_FALSE(wr.waitingForPass);
    EXPECT_FALSE(anim(wr, "receiving"));
}

// The drop point is measured from the line of scrimmage, not from the quarterback: 31 - 5 gives z
// = 26, so from 30 he walks about four yards. The line must be set before setPlay.
TEST_F(Field, UserQuarterbackDropHandsHimToTheUser) {
    liveSnap(true);
    globalScript::lineOfScrimmage = 31.0f;
    Player& qb = add("playerQB", {0, 0, 30});
    globalScript::ballCarrier = &qb.object();  // the snap puts the ball in his hands
    qb.setPlay("pass");                        // five yards behind the line
    for (int i = 0; i < 200 && !qb.isControllable; ++i) qb.runOffensivePlayer();
    ASSERT_TRUE(qb.isControllable);
    // The test never sets hasBall itself; he gets it when the drop ends, because ballCarrier names
    // him.
    EXPECT_TRUE(qb.hasBall);
    EXPECT_LT(platform::distance(qb.object().position, {0, 0, 26}), 1.0f);
    EXPECT_TRUE(qb.object().get<platform::CharacterController>()->enabled());
    EXPECT_TRUE(qb.object().get<platform::ControllerInput>()->enabled());
    EXPECT_FALSE(qb.object().body()->freezeVertical);
    EXPECT_TRUE(qb.droppingback) << "kept until the next huddle";
}

TEST_F(Field, UserQuarterbackWhoThrewDuringHisDropGetsNothingBackWhenItEnds) {
    // The throw controls show from the snap, so the ball may be in the air, or
    // in a receiver's hands, when the drop ends.
    for (bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught" : "in the air");
        liveSnap(true);
        globalScript::lineOfScrimmage = 31.0f;
        Player& qb = add("playerQB", {0, 0, 30});
        Player& wr = add("playerWR1", {10, 0, 40});
        qb.setPlay("pass");
        // The two ways the ball can be gone: a receiver is the carrier, or nobody is and the pass
        // is in flight. In both, ballCarrier is not the quarterback, so the end of his drop must
        // not give him the ball or the controls.
        globalScript::ballCarrier = caught ? &wr.object() : nullptr;
        globalScript::ballPassed = !caught;
        for (int i = 0; i < 200; ++i) qb.runOffensivePlayer();
        EXPECT_LT(platform::distance(qb.object().position, {0, 0, 26}), 1.0f) << "he dropped all the way";
        EXPECT_FALSE(qb.hasBall);
        EXPECT_FALSE(qb.isControllable);
        EXPECT_FALSE(qb.object().get<platform::CharacterController>()->enabled());
        EXPECT_FALSE(qb.object().get<platform::ControllerInput>()->enabled());
    }
    // After the second case the global still points at this scene's receiver, so it is cleared
    // before the fixture and its objects go away.
    globalScript::ballCarrier = nullptr;
}

// The target is x = 6 or -6 on the field, not a distance from the start: from x = 1 a user goes to
// 6 and not to 7. Left and right are mirrored for the computer, whose players face the other way.
TEST_F(Field, MotionGoesAcrossToAnAbsoluteX) {
    struct Case {
        const char* cls;
        bool lt, rt;
        float x;
    } cases[] = {
        {"playerFB", false, true, 6},   {"playerFB", true, false, -6}, {"computerFB", false, true, -6},
        {"computerFB", true, false, 6}, {"playerFB", true, true, 6},  // the later test wins
    };
    globalScript::gamePaused = false;
    // Motion belongs to the time before the snap, so this test sets the globals itself and does
    // not use liveSnap.
    globalScript::ballSnapped = false;
    for (const Case& c : cases) {
        Player& p = add(c.cls, {1, 0, 30});
        p.motioningLt = c.lt;
        p.motioningRt = c.rt;
        for (int i = 0; i < 200; ++i) p.runOffensivePlayer();
        // An exact match, so he must stop on the target without overshooting, and z must stay as
        // it was.
        EXPECT_EQ(p.object().position, glm::vec3(c.x, 0, 30)) << c.cls;
    }
    Player& paused = add("playerFB", {1, 0, 30});
    paused.motioningRt = true;
    globalScript::gamePaused = true;
    paused.runOffensivePlayer();
    EXPECT_EQ(paused.object().position.x, 1.0f) << "no motion while paused";
}

// Checks the trigger itself, since a spin is a single event and not a state held in an animator
// bool.
TEST_F(Field, SpinMoveFiresItsTrigger) {
    Player& p = add("playerTB");
    p.spinMove();
    EXPECT_TRUE(p.anim->triggered("spinning"));
}
