// The snap, focus and tags, passes of both teams with catch, interception
// and incompletion, and the controls pressed when they make sense or not.
#include "case_names.h"
#include "match_fixture.h"

using G = globalScript;

namespace {

// Brings the match to the moment before a snap, from which the tests press the controls through
// the game object and read the result from the static state, the scene objects and the recorded
// sounds. Passes are tested by putting the ball close to its target and running one frame instead
// of a whole flight.
struct Snap : MatchFixture {
    // A user pass play lined up and called: the game runs, the snap is next.
    void callUserPassPlay() {
        // A snap is ignored during a kick return, so the flag has to be down before a test calls
        // snapBall.
        G::kickReturn = false;
        G::gamePaused = false;
        G::passPlay = true;
        G::lineOfScrimmage = 35.0f;
        // One yard behind the line of scrimmage and off the middle of the field.
        place("playerQB", 2.0f, 34.0f);
    }
    // The ball comes within `ballToCircle` of the circle with the receiver
    // `receiverToCircle` from it; returns the frames flown until then.
    void flyTo(const std::string& circle, float ballToCircle) {
        glm::vec3 c = obj(circle).worldPosition();
        game->ball->setWorldPosition(c + glm::vec3(0.0f, 0.0f, -(ballToCircle + 0.2f)));
    }
};

}  // namespace

TEST_F(Snap, SnapOnOffenseGivesTheQuarterbackTheBallAndTheControls) {
    callUserPassPlay();
    // Changed after the set-up, so that the startingYardage of 42 can only have been taken at the
    // snap.
    G::lineOfScrimmage = 42.0f;
    // A flag left over from an earlier play, which the snap has to clear.
    G::fumble = true;
    game->snapBall();
    EXPECT_FLOAT_EQ(G::startingYardage, 42.0f);
    EXPECT_FALSE(G::fumble);
    EXPECT_TRUE(G::ballSnapped);
    EXPECT_FALSE(shown("buttonSnap"));
    EXPECT_TRUE(shown("buttonSprint"));
    EXPECT_TRUE(shown("buttonSpin"));
    EXPECT_FALSE(shown("buttonBigHit"));
    for (const char* b : {"buttonX", "buttonY", "buttonZ"}) EXPECT_TRUE(shown(b));
    EXPECT_EQ(obj("playerQB").tag, "Player");
    EXPECT_TRUE(who("playerQB").hasBall);
    // The carrier is kept twice, as a member of the game and as a static, and the two must name
    // the same object.
    EXPECT_EQ(game->ballCarrier, game->playerQB);
    EXPECT_EQ(G::ballCarrier, game->playerQB);
    EXPECT_TRUE(shown("circlePlayerQB"));
    EXPECT_EQ(who("playerQB").count("releaseConstraints"), 1);
    EXPECT_TRUE(obj("playerQB").get<platform::Animator>()->getBool("isControllable"));
    EXPECT_EQ(played().back().first, "qbHut");
    // The quarterback's own drop-back switches his steering on, not the snap.
    EXPECT_FALSE(steered("playerQB"));
}

// The user's man is steered from the snap on, unlike his quarterback on offense. The tag of the
// man with the ball also differs by team: "ComputerPlayer" here, "Player" for the user.
TEST_F(Snap, SnapOnDefenseHandsTheUserLB2AndTheComputerItsQuarterback) {
    G::onOffense = false;
    G::kickReturn = false;
    game->snapBall();
    EXPECT_TRUE(steered("playerLB2"));
    EXPECT_EQ(obj("computerQB").tag, "ComputerPlayer");
    EXPECT_EQ(game->ballCarrier, game->computerQB);
    EXPECT_TRUE(shown("circleComputerQB"));
    EXPECT_TRUE(shown("buttonBigHit"));
    EXPECT_FALSE(shown("buttonSpin"));
}

TEST_F(Snap, ShotgunBallTravelsToTheMiddleAtTheQuarterbacksDepth) {
    callUserPassPlay();
    G::shotgun = true;
    // Three yards off the middle, so that a ball flying straight to the quarterback would leave x
    // = 0 and fail the check in the loop.
    place("playerQB", 3.0f, 30.0f);
    game->ball->setWorldPosition({0.0f, 1.0f, 35.0f});
    game->snapBall();
    EXPECT_TRUE(G::shotGunSnapped);
    EXPECT_FALSE(game->ballCarrier) << "focused only when the ball arrives";
    int frames = 0;
    // The limit of 120 frames keeps the test from hanging if the ball never arrives.
    while (G::shotGunSnapped && frames < 120) {
        engine.stepFrame();
        ++frames;
        // Asked again after the step, because in the frame of arrival the quarterback gets the
        // ball and the path no longer counts.
        if (G::shotGunSnapped) EXPECT_NEAR(game->ball->worldPosition().x, 0.0f, 1e-5f);
    }
    EXPECT_FALSE(G::shotGunSnapped);
    // 15 yards a second (0.25 a frame) over 5.1 yards, stopping within 1.5 of the spot.
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(game->ballCarrier, game->playerQB);
    EXPECT_FALSE(G::gamePaused);
}

namespace {
// How far the receiver and the ball are from the target circle when the pass is judged, and what
// should come of it.
struct UserPassIsCaughtWithinThreeYardsOrFallsIncompleteCase {
    float receiverToCircle, ballToCircle;
    const char* outcome;  // "caught", "incomplete", "flying"
};
// A catch needs both distances to be under 3. With the receiver too far away at 3.1, the ball
// flies on at 1.5 and counts as incomplete only closer in, at 0.9.
const UserPassIsCaughtWithinThreeYardsOrFallsIncompleteCase
    kUserPassIsCaughtWithinThreeYardsOrFallsIncompleteCases[] = {
        {2.9f, 2.9f, "caught"},
        {3.1f, 0.9f, "incomplete"},
        {3.1f, 1.5f, "flying"},
        {0.0f, 2.99f, "caught"},
};
}  // namespace

class SnapUserPassIsCaughtWithinThreeYardsOrFallsIncomplete
    : public Snap,
      public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SnapUserPassIsCaughtWithinThreeYardsOrFallsIncomplete,
       UserPassIsCaughtWithinThreeYardsOrFallsIncomplete) {
    const UserPassIsCaughtWithinThreeYardsOrFallsIncompleteCase& c =
        kUserPassIsCaughtWithinThreeYardsOrFallsIncompleteCases[GetParam()];
    callUserPassPlay();
    G::down = 2;
    G::lineToGain = 45.0f;
    game->setPassPlayOffense(0, 10, 0, 10, 0, 10);
    game->snapBall();
    game->passedToY();
    // The attempt counts at the throw, before the outcome is known; a completion is added only by
    // the catch.
    EXPECT_EQ(G::statsPassAttempts, 1);
    glm::vec3 circle = obj("circleTargetY").worldPosition();
    // Moved along x only, so the distance to the circle is exactly receiverToCircle.
    place("playerWR2", circle.x + c.receiverToCircle, circle.z);
    // One frame of flight ends just inside the distance under test.
    game->ball->setWorldPosition(circle + glm::vec3(0.0f, 0.0f, -(c.ballToCircle + 0.2f)));
    engine.stepFrame();
    // Made a std::string so that == compares the text and not two pointers.
    const std::string what = c.outcome;
    if (what == "caught") {
        EXPECT_EQ(game->ballCarrier, game->playerWR2) << c.receiverToCircle;
        EXPECT_EQ(obj("playerWR2").tag, "Player");
        EXPECT_TRUE(steered("playerWR2"));
        EXPECT_EQ(G::statsCompletions, 1);
        // The flag of the single target drops with the catch, while the general ballPassed stays
        // up.
        EXPECT_FALSE(game->ballPassedToY);
        EXPECT_TRUE(G::ballPassed) << "left raised until the next huddle";
        EXPECT_FALSE(shown("circleTargetY"));
    } else if (what == "incomplete") {
        EXPECT_EQ(G::down, 3) << c.receiverToCircle;
        // The incompletion costs the down, from 2 to 3, but leaves the spot at 35.
        EXPECT_FLOAT_EQ(G::lineOfScrimmage, 35.0f);
        EXPECT_FALSE(G::ballPassed);
        EXPECT_EQ(G::statsCompletions, 0);
    } else {
        // Nothing is settled yet: the pass is still on its way and the down has not been counted.
        EXPECT_TRUE(game->ballPassedToY) << c.ballToCircle;
        EXPECT_EQ(G::down, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapUserPassIsCaughtWithinThreeYardsOrFallsIncomplete,
    ::testing::Range<std::size_t>(0, std::size(kUserPassIsCaughtWithinThreeYardsOrFallsIncompleteCases)),
    [](const auto& p) {
        const auto& c = kUserPassIsCaughtWithinThreeYardsOrFallsIncompleteCases[p.param];
        return caseName("receiver", c.receiverToCircle, "ball", c.ballToCircle);
    });

namespace {
struct ComputerPassIsInterceptedOnlyNearLB2AndOnHighDrawsCase {
    int difficulty;
    float lb2ToReceiver;
    int draw;  // 0: no draw is taken
    bool intercepted;
};
// The lowest draw that intercepts is 5 at level 1, 6 at level 2 and 8 at level 4. Closeness comes
// first: LB2 at 2.9 from the receiver still leads to a draw, while at 3.5 no draw is taken and the
// pass is caught.
const ComputerPassIsInterceptedOnlyNearLB2AndOnHighDrawsCase
    kComputerPassIsInterceptedOnlyNearLB2AndOnHighDrawsCases[] = {
        {4, 2.0f, 7, false},
        {4, 2.0f, 8, true},
        {4, 2.0f, 9, true},
        {1, 2.0f, 4, false},
        {1, 2.0f, 5, true},
        {2, 2.9f, 6, true},
        {4, 3.5f, 0, false},
        {1, 10.0f, 0, false},
        // A level outside 1 to 4 draws as the nearest level.
        {-3, 2.0f, 4, false},
        {-3, 2.0f, 5, true},
        {99, 2.0f, 7, false},
        {99, 2.0f, 8, true},
};
}  // namespace

class SnapComputerPassIsInterceptedOnlyNearLB2AndOnHighDraws
    : public Snap,
      public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SnapComputerPassIsInterceptedOnlyNearLB2AndOnHighDraws,
       ComputerPassIsInterceptedOnlyNearLB2AndOnHighDraws) {
    const ComputerPassIsInterceptedOnlyNearLB2AndOnHighDrawsCase& c =
        kComputerPassIsInterceptedOnlyNearLB2AndOnHighDrawsCases[GetParam()];
    G::onOffense = false;
    G::kickReturn = false;
    G::difficulty = c.difficulty;
    G::lineOfScrimmage = 50.0f;
    G::lineToGain = 40.0f;
    G::down = 1;
    // Two yards behind the line at 50, on the high side because the computer drives toward lower
    // z.
    place("computerQB", 0.0f, 52.0f);
    place("computerWR1", 10.0f, 40.0f);
    // On the same z as the receiver, so the distance between the two is exactly lb2ToReceiver.
    place("playerLB2", 10.0f - c.lb2ToReceiver, 40.0f);
    game->snapBall();
    game->passedToBotX();
    EXPECT_EQ(obj("computerQB").tag, "Enemy");
    EXPECT_FALSE(who("computerQB").hasBall);
    // 2.5 yards in front of the receiver, near enough for the next frame to settle the pass.
    game->ball->setWorldPosition({10.0f, 1.0f, 42.5f});
    if (c.draw) engine.random().force(c.draw);
    engine.stepFrame();
    // A forced draw still waiting here would mean that the pass was settled without taking it, and
    // the outcome below would prove nothing about the draw.
    EXPECT_EQ(engine.random().forcedPending(), 0u) << "draw " << c.draw;
    EXPECT_FALSE(G::ballPassed);
    if (c.intercepted) {
        EXPECT_TRUE(G::onOffense) << c.difficulty << " " << c.draw;
        EXPECT_EQ(G::statsInterceptions, 1);
        EXPECT_TRUE(shown("windowInterception"));
        EXPECT_EQ(G::down, 1);
        // Ten yards from the old line of scrimmage at 50, not from LB2 at z = 40.
        EXPECT_FLOAT_EQ(G::lineToGain, 60.0f);
    } else {
        EXPECT_FALSE(G::onOffense) << c.difficulty << " " << c.draw;
        EXPECT_EQ(game->ballCarrier, game->computerWR1);
        EXPECT_EQ(obj("computerWR1").tag, "ComputerPlayer");
        // An ASSERT, because the next line reads the first element and must not do so on an empty
        // list.
        ASSERT_EQ(who("computerWR1").waypoints.size(), 1u);
        // The receiver is sent three yards past the goal line at z = 0, so his run carries him
        // into the end zone.
        EXPECT_FLOAT_EQ(who("computerWR1").waypoints[0].z, -3.0f);
        EXPECT_TRUE(shown("circleComputerWR1"));
    }
    // Drops any forced draw that is still queued.
    engine.random().clearForced();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapComputerPassIsInterceptedOnlyNearLB2AndOnHighDraws,
    ::testing::Range<std::size_t>(0, std::size(kComputerPassIsInterceptedOnlyNearLB2AndOnHighDrawsCases)),
    [](const auto& p) {
        const auto& c = kComputerPassIsInterceptedOnlyNearLB2AndOnHighDrawsCases[p.param];
        return caseName("difficulty", c.difficulty, "lb2At", c.lb2ToReceiver, "draw", c.draw);
    });

namespace {
// Each case sets up a moment, presses one control and expects the match
// state, the carrier and the tags unchanged.
struct ControlsThatMakeNoSenseDoNothingCase {
    const char* what;
    void (*arrange)(Snap&);
    void (gameScript::*press)();
};
// The arrangements run no frames, so a ball thrown or snapped in them is still at the start of its
// way when the control is pressed.
const ControlsThatMakeNoSenseDoNothingCase kControlsThatMakeNoSenseDoNothingCases[] = {
    {"snap while the ball is live",
     [](Snap& t) {
         t.callUserPassPlay();
         t.game->snapBall();
     },
     &gameScript::snapBall},
    {"snap while the shotgun ball travels",
     [](Snap& t) {
         t.callUserPassPlay();
         G::shotgun = true;
         // With shotgun set, this first snap only starts the ball on its way, and the second one
         // comes from `press`.
         t.game->snapBall();
     },
     &gameScript::snapBall},
    {"snap during a kick return",
     [](Snap&) {
         G::kickReturn = true;
         G::gamePaused = false;
     },
     &gameScript::snapBall},
    {"pass target on a running play",
     [](Snap& t) {
         t.callUserPassPlay();
         G::passPlay = false;
         t.game->snapBall();
     },
     &gameScript::passedToX},
    {"pass target before the snap", [](Snap& t) { t.callUserPassPlay(); }, &gameScript::passedToZ},
    {"second pass after the throw",
     [](Snap& t) {
         t.callUserPassPlay();
         t.game->snapBall();
         t.game->passedToX();
     },
     &gameScript::passedToY},
    {"pass after the hand-off",
     [](Snap& t) {
         t.callUserPassPlay();
         t.game->snapBall();
         // Gives the ball to the running back, after which the quarterback has nothing left to
         // throw.
         t.game->focusTB();
     },
     &gameScript::passedToX},
    {"big hit after the carrier is down",
     [](Snap& t) {
         G::onOffense = false;
         G::gameTackled = true;
         (void)t;
     },
     &gameScript::activateBigHit},
    {"spin with the ball in the air",
     [](Snap& t) {
         t.callUserPassPlay();
         t.game->snapBall();
         t.game->passedToX();
     },
     &gameScript::activateSpinMove},
    {"spin before the snap", [](Snap& t) { t.callUserPassPlay(); }, &gameScript::activateSpinMove},
};
}  // namespace

class SnapControlsThatMakeNoSenseDoNothing : public Snap,
                                             public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SnapControlsThatMakeNoSenseDoNothing, ControlsThatMakeNoSenseDoNothing) {
    const ControlsThatMakeNoSenseDoNothingCase& c = kControlsThatMakeNoSenseDoNothingCases[GetParam()];
    c.arrange(*this);
    // The state a control could disturb, copied by value so that two moments can be compared. The
    // spins are summed over all players, so a spin by the wrong man shows as well.
    struct Snapshot {
        bool snapped, passed, bigHitPossible, x, y, z, shotgunSnapped, bigHitWindow;
        int attempts;
        platform::SceneObject* carrier;
        std::vector<std::string> tags;
        int spins;
        glm::vec3 ballAt;
    };
    auto take = [this] {
        // The values must follow the order of the members. The first eight are all bool, so two of
        // them swapped would still compile.
        Snapshot s{G::ballSnapped,
                   G::ballPassed,
                   G::bigHitPossible,
                   game->ballPassedToX,
                   game->ballPassedToY,
                   game->ballPassedToZ,
                   G::shotGunSnapped,
                   shown("bigHitCollider"),
                   G::statsPassAttempts,
                   game->ballCarrier.get(),
                   {},
                   0,
                   game->ball->worldPosition()};
        for (const unitSlot& u : kAllPlayerSlots) {
            s.tags.push_back(obj(u.className).tag);
            s.spins += who(u.className).count("spinMove");
        }
        return s;
    };
    Snapshot before = take();
    // Clears the sounds made by the arrangement, so that the check for silence at the end hears
    // only the pressed control.
    played().clear();
    (controller().*c.press)();
    Snapshot after = take();
    EXPECT_EQ(before.snapped, after.snapped) << c.what;
    EXPECT_EQ(before.passed, after.passed) << c.what;
    EXPECT_EQ(before.bigHitPossible, after.bigHitPossible) << c.what;
    EXPECT_EQ(before.x, after.x) << c.what;
    EXPECT_EQ(before.y, after.y) << c.what;
    EXPECT_EQ(before.z, after.z) << c.what;
    EXPECT_EQ(before.shotgunSnapped, after.shotgunSnapped) << c.what;
    EXPECT_EQ(before.attempts, after.attempts) << c.what;
    EXPECT_EQ(before.carrier, after.carrier) << c.what;
    EXPECT_EQ(before.tags, after.tags) << c.what;
    EXPECT_EQ(before.spins, after.spins) << c.what;
    // No frame runs between the two snapshots, so the position can be compared exactly.
    EXPECT_EQ(before.ballAt, after.ballAt) << c.what;
    EXPECT_TRUE(played().empty()) << c.what;
    EXPECT_EQ(before.bigHitWindow, after.bigHitWindow) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapControlsThatMakeNoSenseDoNothing,
                         ::testing::Range<std::size_t>(0, std::size(kControlsThatMakeNoSenseDoNothingCases)),
                         [](const auto& p) {
                             return caseName(kControlsThatMakeNoSenseDoNothingCases[p.param].what);
                         });

TEST_F(Snap, SpinAndBigHitWorkWhenTheyMakeSense) {
    callUserPassPlay();
    game->snapBall();
    game->activateSpinMove();
    EXPECT_EQ(who("playerQB").count("spinMove"), 1);
    // The spin goes to the man with the ball and to him alone, so the running back must not have
    // been asked.
    EXPECT_EQ(who("playerTB").count("spinMove"), 0);

    G::onOffense = false;
    // Switched off first, so that finding it shown afterwards is the work of activateBigHit.
    obj("bigHitCollider").setActive(false);
    game->activateBigHit();
    EXPECT_TRUE(G::bigHitPossible);
    EXPECT_TRUE(shown("bigHitCollider"));
}

TEST_F(Snap, FocusMovesTagsCirclesAndControlFromQuarterbackToCarrier) {
    callUserPassPlay();
    game->snapBall();
    // The snap itself does not switch the quarterback's steering on, so it is done by hand.
    // Otherwise the check that he loses it would hold without any focus call.
    obj("playerQB").get<platform::CharacterController>()->setEnabled(true);
    obj("playerQB").get<platform::ControllerInput>()->setEnabled(true);
    struct Case {
        void (gameScript::*focus)();
        const char* carrier;
        const char* circle;
        bool catchSound;
    };
    const Case cases[] = {{&gameScript::focusTB, "playerTB", "circlePlayerTB", false},
                          {&gameScript::focusWR1, "playerWR1", "circlePlayerWR1", true},
                          {&gameScript::focusWR3, "playerWR3", "circlePlayerWR3", true}};
    // The cases share one match, so the focus passes from one carrier to the next without a new
    // snap. The later rounds also show that the circle of the carrier before is gone.
    for (const Case& c : cases) {
        played().clear();
        (controller().*c.focus)();
        EXPECT_FALSE(steered("playerQB"));
        EXPECT_EQ(obj("playerQB").tag, "Blocker");
        EXPECT_EQ(obj(c.carrier).tag, "Player");
        EXPECT_TRUE(steered(c.carrier));
        EXPECT_TRUE(who(c.carrier).hasBall);
        EXPECT_TRUE(who(c.carrier).isControllable);
        // Counted once for the running back as well, although his hand-off makes no catching
        // sound.
        EXPECT_EQ(who(c.carrier).count("caughtPass"), 1);
        EXPECT_EQ(game->ballCarrier.get(), &obj(c.carrier));
        // Goes through all five circles, so exactly one may be shown and it must be the carrier's
        // own.
        for (const char* circle :
             {"circlePlayerQB", "circlePlayerTB", "circlePlayerWR1", "circlePlayerWR2", "circlePlayerWR3"})
            EXPECT_EQ(shown(circle), std::string(circle) == c.circle) << c.carrier << circle;
        // The test for an empty list comes first, since played()[0] must not be read when nothing
        // has sounded.
        EXPECT_EQ(!played().empty() && played()[0].first == "soundCatch", c.catchSound);
        EXPECT_FLOAT_EQ(obj(c.carrier).get<platform::CharacterController>()->maxStamina, G::maxStamina);
    }
}

// Moves the target circle about and runs a frame, after which its button has to lie over the
// circle or, where that would be out of view, be held inside the canvas.
TEST_F(Snap, PassControlsRideTheirCirclesAndStayOnScreen) {
    callUserPassPlay();
    game->snapBall();
    struct Case {
        float x, z;
        bool onScreenAsSeen;  // the circle itself is in view
    };
    // One circle in view, one far down the field and one far off to the side. For the last two
    // only the limits of the canvas are checked.
    const Case cases[] = {{0.0f, 45.0f, true}, {0.0f, 300.0f, false}, {-80.0f, 45.0f, false}};
    auto* cam = platform::mainCamera(*scene);
    ASSERT_NE(cam, nullptr);
    for (const Case& c : cases) {
        obj("circleTargetY").position = {c.x, 0.1f, c.z};
        frames(1);
        auto* rect = obj("buttonY").get<platform::UiRect>();
        glm::vec2 at = rect->offset;
        // The offset is the middle of the button, so half its size has to fit between it and the
        // edge.
        EXPECT_GE(at.x, rect->size.x * 0.5f) << c.z;
        EXPECT_LE(at.x, platform::kCanvasWidth - rect->size.x * 0.5f) << c.z;
        EXPECT_GE(at.y, rect->size.y * 0.5f) << c.z;
        EXPECT_LE(at.y, platform::kCanvasHeight - 100.0f) << c.z << ": below the scoreboard";
        if (c.onScreenAsSeen) {
            // worldToScreen gives screen pixels while the button is placed in canvas units, so
            // both axes are scaled by canvas size over screen size before they are compared.
            glm::vec3 s = cam->worldToScreen({c.x, 0.1f, c.z});
            EXPECT_NEAR(at.x, s.x * platform::kCanvasWidth / engine.screenWidth(), 0.5f);
            EXPECT_NEAR(at.y, s.y * platform::kCanvasHeight / engine.screenHeight(), 0.5f);
        }
    }
}
