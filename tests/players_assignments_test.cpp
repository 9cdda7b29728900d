// Every assignment name of every position: the waypoints it queues and the
// flags it raises. Each player stands on the spot P = (100, 0.5, 200) with
// the line of scrimmage L = 50, so Px+2 reads 102, Pz-30 reads 170, L+3 reads
// 53 and an absolute coordinate keeps its own value. One table per group of
// positions; an empty waypoint list and no flags is a name the class does
// not know.
#include <cstdio>
#include <sstream>

#include "players_fixture.h"

using namespace playersTest;

namespace {

// One expectation, checked separately for each class named in classes. The two trailing flags have
// defaults, and because rows are filled by position, a row that sets onTry must write ground
// first, as in "false, true".
struct Row {
    const char* classes;  // space-separated
    const char* play;
    const char* points;   // "x z; x z"
    const char* flags;    // space-separated, in the order flagsOf lists them
    bool ground = false;  // the points lie at height 0, not the player's own
    bool onTry = false;   // sent on the try after a touchdown
};

// %g drops trailing zeros and keeps six significant digits, so waypoints (101, 0.5, 198) and (101,
// 0.5, 188) become "101 198; 101 188". Height is left out here and compared separately in check().
// A player without waypoints gives an empty string.
std::string pointsOf(const Player& p) {
    std::string out;
    char buf[64];
    for (const glm::vec3& v : p.locationsList) {
        std::snprintf(buf, sizeof buf, "%s%g %g", out.empty() ? "" : "; ", v.x, v.z);
        out += buf;
    }
    return out;
}

// Joins the names of the raised flags with single spaces in table order, so "blitzing crouch" can
// match a row but "crouch blitzing" cannot. crouch is derived from two animator values rather than
// a field of Player: it needs preSnapRB on and preSnapDB off, so it shows an assignment that
// changes the "preSnapDB" pose check() starts with.
std::string flagsOf(const Player& p) {
    const std::pair<const char*, bool> flags[] = {
        {"runningRoute", p.runningRoute},
        {"handingOff", p.handingOff},
        {"droppingback", p.droppingback},
        {"holding", p.holding},
        {"kicking", p.kicking},
        {"motioningRt", p.motioningRt},
        {"motioningLt", p.motioningLt},
        {"waitingForPass", p.waitingForPass},
        {"blitzing", p.blitzing},
        {"manToMan", p.manToMan},
        {"isControllable", p.isControllable},
        {"crouch", p.anim->getBool("preSnapRB") && !p.anim->getBool("preSnapDB")},
    };
    std::string out;
    for (auto [name, on] : flags)
        if (on) out += (out.empty() ? "" : " ") + std::string(name);
    return out;
}

class Assignments : public Field {
protected:
    // Each class in a row gets a fresh player, because setPlay adds to the waypoints already
    // queued, and flags raised by one row would show up in the next. The order of the setup
    // matters: globals, formation and height come before the play, since the expected waypoints
    // are worked out from the line, the spot and the height.
    void check(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            std::istringstream classes(row.classes);
            std::string cls;
            while (classes >> cls) {
                // Both globals are written again for each player, so a row for the try leaves
                // nothing behind for the row after it.
                globalScript::lineOfScrimmage = 50.0f;
                globalScript::extraPoint = row.onTry;
                Player& p = add(cls);
                p.setFormation(100.0f, 200.0f, "preSnapDB");
                // A height other than 0 tells the two kinds of waypoint apart: those that keep the
                // player's height end at 0.5, those in rows marked ground at 0. With the player at
                // 0 the height check could not see the difference.
                p.object().position.y = 0.5f;
                p.setPlay(row.play);
                std::string what = cls + " \"" + row.play + "\"";
                EXPECT_EQ(pointsOf(p), row.points) << what;
                EXPECT_EQ(flagsOf(p), row.flags) << what;
                for (const glm::vec3& v : p.locationsList) EXPECT_EQ(v.y, row.ground ? 0.0f : 0.5f) << what;
                if (!p.locationsList.empty()) {
                    // nextLocation is expected to hold the waypoint queued last, not the first:
                    // after slantRt it is (110, 215) and not (100, 205). The guard is needed
                    // because back() on an empty vector is undefined.
                    EXPECT_EQ(p.nextLocation, p.locationsList.back()) << what;
                }
                scene->destroy(p.object());
            }
        }
        engine.stepFrame();
    }
};

// playerTB is left out because he answers the return calls differently: he keeps his spot with
// runningRoute raised, and has rows of his own.
const char* const kReturnTeam =
    "playerQB playerFB playerWR1 playerWR2 playerWR3 playerLT playerLG playerC playerRG playerRT";
const char* const kLine = "playerLT playerLG playerC playerRG playerRT";
const char* const kReceivers = "playerWR1 playerWR2 playerWR3";

}  // namespace

// The user's offence advances towards greater z, so a hitch goes from 200 to 206, while the kick
// returns first drop to 170. Rt and Lt usually mirror each other about the player's x, as slantRt
// ending at 110 and slantLt at 90 do, but not everywhere: the quarterback steps to x = 101 on
// zoneRt and zoneLt alike.
TEST_F(Assignments, UserBacksAndReceivers) {
    // Points mix three references. The tailback's zoneRt "2 46" is a fixed x = 2 and L - 4, flatRt
    // "18 53" is a fixed x = 18 and L + 3, and the quarterback's pass "100 45" keeps his x but
    // drops to L - 5. A row with two empty strings pins a name the class leaves unanswered, so
    // teaching a class that name means changing its row as well.
    check({
        // Kick returns
        {kReturnTeam, "returnLeft", "100 170; 90 170", ""},
        {kReturnTeam, "returnRight", "100 170; 110 170", ""},
        {kReturnTeam, "returnWallLt", "100 170; -15 190", ""},
        {kReturnTeam, "returnWallRt", "100 170; 15 190", ""},
        {"playerQB playerWR1 playerWR2 playerWR3", "returnCross", "90 170; 110 170", ""},
        {"playerFB", "returnCross", "90 190; 110 190; 90 190", ""},
        {"playerQB", "returnMid", "95 190", ""},
        {"playerFB", "returnMid", "108 190", ""},
        {"playerWR1 playerWR3", "returnMid", "92 180", ""},
        {"playerWR2", "returnMid", "108 180", ""},
        {"playerTB", "returnLeft", "100 200", "runningRoute"},
        {"playerTB", "returnMid", "100 200", "runningRoute"},
        {"playerTB", "returnRight", "100 200", "runningRoute"},
        {"playerTB", "returnWallLt", "100 200", "runningRoute"},
        {"playerTB", "returnWallRt", "100 200", "runningRoute"},
        {"playerTB", "returnCross", "100 200", "runningRoute"},
        // The try
        {"playerQB", "fieldGoal", "100 200", "holding"},
        {"playerTB", "fieldGoal", "100 204.5", "kicking"},
        {"playerFB", "fieldGoal", "100 201", ""},
        {kReceivers, "fieldGoal", "100 200", ""},
        // Runs
        {"playerQB", "zoneRt", "101 198; 101 188", "handingOff"},
        {"playerQB", "zoneLt", "101 198; 101 188", "handingOff"},
        {"playerTB", "zoneRt", "2 46", ""},
        {"playerTB", "zoneLt", "-2 46", ""},
        {"playerFB", "zoneRt", "103.5 203.5", ""},
        {"playerFB", "zoneLt", "96.5 203.5", ""},
        {kReceivers, "zoneRt", "101.5 201.5", ""},
        {kReceivers, "zoneLt", "98.5 201.5", ""},
        {"playerQB", "counterRt", "99 197.5; 97 191", "handingOff"},
        {"playerQB", "counterLt", "101 197.5; 103 191", "handingOff"},
        {"playerTB", "counterRt", "98 200; 100 202", ""},
        {"playerTB", "counterLt", "102 200; 100 202", ""},
        {"playerFB", "counterRt", "96.5 203.5", ""},
        {"playerFB", "counterLt", "103.5 203.5", ""},
        {"playerWR2", "counterRt", "97.5 197.5", ""},
        {"playerWR1 playerWR3", "counterRt", "", ""},
        {kReceivers, "counterLt", "", ""},
        {"playerQB", "shotgunZoneRt", "99 199; 96 199", "handingOff"},
        {"playerQB", "shotgunZoneLt", "101 199; 104 199", "handingOff"},
        {"playerTB", "shotgunZoneRt", "3 46", ""},
        {"playerTB", "shotgunZoneLt", "-3 46", ""},
        {"playerFB playerWR1", "shotgunZoneRt", "", ""},
        {"playerQB", "shotgunQBDraw", "100 49.5", "droppingback"},
        {"playerTB", "shotgunQBDraw", "", ""},
        {"playerFB", "isoRt", "2 54", ""},
        {"playerFB", "isoLt", "-2 54", ""},
        {"playerQB playerTB", "isoRt", "", ""},
        {"playerFB", "motionRt", "6.5 201.5", "motioningRt"},
        {"playerFB", "motionLt", "-7.5 201.5", "motioningLt"},
        {"playerTB", "motionRt", "", ""},
        // Passes
        {"playerQB", "pass", "100 45", "droppingback"},
        {"playerTB playerFB", "passBlockRt", "102.5 202.5", ""},
        {"playerTB playerFB", "passBlockLt", "97.5 202.5", ""},
        {"playerQB playerWR1", "passBlockRt", "", ""},
        {"playerTB playerWR1", "pass", "", ""},
        // The route tree
        {kReceivers, "hitch", "100 206", "runningRoute"},
        {kReceivers, "curl", "100 210", "runningRoute"},
        {kReceivers, "go", "100 225", "runningRoute"},
        {kReceivers, "slantRt", "100 205; 110 215", "runningRoute"},
        {kReceivers, "slantLt", "100 205; 90 215", "runningRoute"},
        {kReceivers, "flatRt", "18 53", "runningRoute"},
        {kReceivers, "flatLt", "-18 53", "runningRoute"},
        {kReceivers, "postRt", "100 210; 110 220", "runningRoute"},
        {kReceivers, "postLt", "100 210; 90 220", "runningRoute"},
        {kReceivers, "digRt", "100 210; 110 210", "runningRoute"},
        {kReceivers, "digLt", "100 210; 90 210", "runningRoute"},
        {kReceivers, "outRt", "100 210; 106 210", "runningRoute"},
        {kReceivers, "outLt", "100 210; 94 210", "runningRoute"},
        {kReceivers, "comebackRt", "100 218; 101.5 215", "runningRoute"},
        {kReceivers, "comebackLt", "100 218; 98.5 215", "runningRoute"},
        {kReceivers, "dragRt", "104 204; 120 204", "runningRoute"},
        {kReceivers, "dragLt", "96 204; 80 204", "runningRoute"},
        {kReceivers, "wheelRt", "108 204; 110 220", "runningRoute"},
        {kReceivers, "wheelLt", "92 204; 90 220", "runningRoute"},
        {kReceivers, "locate", "100 203; 0 208", "runningRoute"},
        {kReceivers, "locateRt", "100 203; 104 208; 105 206", "runningRoute"},
        {kReceivers, "locateLt", "100 203; 96 208; 95 206", "runningRoute"},
        {kReceivers, "smashRt", "95 205; 100 205", "runningRoute"},
        {kReceivers, "smashLt", "105 205; 100 205", "runningRoute"},
        {kReceivers, "quickScreenRt", "97 199", "runningRoute"},
        {kReceivers, "quickScreenLt", "103 199", "runningRoute"},
        {"playerQB playerTB playerFB", "hitch", "", ""},
        {"playerWR1", "cov3", "", ""},
        {"playerWR1", "Hitch", "", ""},  // names compare case-sensitively
    });
}

// On the counters one side of the line pulls and the others block down. For counterRt the left
// tackle drops 2.5, slides to x + 7.5 and turns up to z + 4.5, while centre, right guard and right
// tackle step 2.5 left and forward. counterLt swaps the roles, but it is not an exact mirror: the
// right tackle's slide stops at x - 6.5, though both tackles finish 9.5 to the side.
TEST_F(Assignments, UserLine) {
    // Only the pulling pair knows counterSweepLt, and each of them runs it 3 yards wider than
    // counterLt: the right guard goes to 91.5 and 88.5 where the counter takes him to 94.5 and
    // 91.5. The other three linemen get nothing from that name.
    check({
        {kLine, "zoneRt", "101.5 201.5", ""},
        {kLine, "zoneLt", "98.5 201.5", ""},
        {kLine, "slamRt", "102.5 202.5", ""},
        {kLine, "slamLt", "97.5 202.5", ""},
        {kLine, "trapRt", "101.5 197.5; 102 197.5; 103.5 202.5", ""},
        {kLine, "trapLt", "98.5 197.5; 98 197.5; 96.5 202.5", ""},
        {kLine, "pass", "100 201.5", ""},
        {kLine, "returnCross", "90 170; 110 170", ""},
        {"playerLT playerC", "returnMid", "110 170", ""},
        {"playerLG", "returnMid", "101 170", ""},
        {"playerRG playerRT", "returnMid", "108 170", ""},
        {"playerLT", "fieldGoal", "100 200", ""},
        {"playerLG playerC playerRG playerRT", "fieldGoal", "100 201", ""},
        {"playerLT", "counterRt", "102.5 197.5; 107.5 197.5; 109.5 204.5", ""},
        {"playerLG", "counterRt", "102.5 197.5; 105.5 197.5; 108.5 204.5", ""},
        {"playerC playerRG playerRT", "counterRt", "97.5 202.5", ""},
        {"playerLT playerLG playerC", "counterLt", "102.5 202.5", ""},
        {"playerRG", "counterLt", "97.5 197.5; 94.5 197.5; 91.5 204.5", ""},
        {"playerRT", "counterLt", "97.5 197.5; 93.5 197.5; 90.5 204.5", ""},
        {"playerRG", "counterSweepLt", "97.5 197.5; 91.5 197.5; 88.5 204.5", ""},
        {"playerRT", "counterSweepLt", "97.5 197.5; 90.5 197.5; 87.5 204.5", ""},
        {"playerLT playerLG playerC", "counterSweepLt", "", ""},
        {kLine, "hitch", "", ""},
        {kLine, "isoRt", "", ""},
    });
}

// The computer's offence advances towards smaller z, so hitch ends at 194 where the user's ends at
// 206, and its Rt calls lead to smaller x: zoneRt moves a lineman to 98.5. The routes are not
// plain mirror images, though. Its slantRt breaks 5 across and reaches 10 deep, against 10 across
// and 15 deep for the user.
TEST_F(Assignments, ComputerOffense) {
    // These rows cover what the three receivers share. The quick screens stay apart because WR1
    // alone knows them, and returnMid because each receiver then heads for a different x: 0, -10
    // and 10.
    const char* all3 = "computerWR1 computerWR2 computerWR3";
    // A path can change reference on the way. The tailback's zoneRt starts from his spot with
    // "97.5 198", then crosses the line at a fixed x with "-14 50". On passToX the quarterback
    // drops 7 from his own spot to 207, whereas the user's quarterback drops to a depth measured
    // from the line.
    check({
        // Line
        {"computerLT computerLG computerC computerRG computerRT", "returnMid", "101 230", ""},
        {"computerLT computerLG computerC computerRG computerRT", "handsTeam", "98.5 199", ""},
        {"computerLT computerLG computerC computerRG computerRT", "fieldGoal", "100 201", ""},
        {"computerLT computerLG computerC computerRG computerRT", "zoneRt", "98.5 198.5", ""},
        {"computerLT computerLG computerC computerRG computerRT", "zoneLt", "101.5 198.5", ""},
        {"computerLT computerLG", "diveRt", "100 196.5", ""},
        {"computerC computerRG computerRT", "diveRt", "100 193.5", ""},
        {"computerLT computerLG computerC computerRG computerRT", "pass", "100 198.5", ""},
        {"computerLT computerC", "passToX", "", ""},
        // Backs
        {"computerQB computerFB", "returnMid", "101 230", ""},
        {"computerQB computerFB", "handsTeam", "100 199", ""},
        {"computerQB", "fieldGoal", "100 195.5", "kicking"},
        {"computerQB", "zoneRt", "99 204; 99 212; 104 188", "handingOff"},
        {"computerQB", "zoneLt", "101 204; 101 212; 96 212", "handingOff"},
        {"computerQB", "diveRt", "100 201; 100 212", "handingOff"},
        {"computerQB", "passToX", "100 207", "droppingback"},
        {"computerQB", "blockLt", "", ""},
        {"computerQB", "pass", "", ""},
        {"computerTB", "returnMid", "0 0", "runningRoute waitingForPass"},
        {"computerTB", "handsTeam", "104 200; 100 202; 0 0", "runningRoute waitingForPass"},
        {"computerTB", "fieldGoal", "100 200", "holding"},
        {"computerTB", "zoneRt", "97.5 198; -14 50; -10 -2", ""},
        {"computerTB", "zoneLt", "102.5 198; 14 50; 18 -2", ""},
        {"computerTB", "diveRt", "99 50; 100 44; 100 -2", ""},
        {"computerTB computerFB", "blockLt", "102.5 202.5", ""},
        {"computerTB computerFB", "blockRt", "97.5 202.5", ""},
        {"computerTB computerFB", "passToX", "", ""},
        {"computerFB", "fieldGoal", "100 201", ""},
        {"computerFB", "zoneRt", "96.5 196.5", ""},
        {"computerFB", "zoneLt", "103.5 196.5", ""},
        {"computerFB", "diveRt", "96.5 196.5", ""},
        // Receivers
        {"computerWR1", "returnMid", "100 220; 0 50", ""},
        {"computerWR2", "returnMid", "100 220; -10 50", ""},
        {"computerWR3", "returnMid", "100 220; 10 50", ""},
        {all3, "handsTeam", "100 199", ""},
        {all3, "fieldGoal", "100 200", ""},
        {all3, "zoneRt", "98.5 198.5", ""},
        {all3, "zoneLt", "101.5 198.5", ""},
        {all3, "diveRt", "98.5 198.5", ""},
        {all3, "hitch", "100 194", "runningRoute"},
        {all3, "curl", "100 190", "runningRoute"},
        {all3, "go", "100 175", "runningRoute"},
        {all3, "slantRt", "100 195; 95 190", "runningRoute"},
        {all3, "slantLt", "100 195; 105 190", "runningRoute"},
        {"computerWR1", "quickScreenLt", "103 199", "runningRoute"},
        {"computerWR1", "quickScreenRt", "97 199", "runningRoute"},
        {"computerWR2 computerWR3", "quickScreenLt", "", ""},
        {"computerWR2 computerWR3", "quickScreenRt", "", ""},
        {all3, "flatRt", "", ""},
        {all3, "pass", "", ""},
    });
}

// Depths here are measured from the line, not from where the defender stands, which is why z = 200
// leaves no trace in the points. A rush ends at L + 2 = 52, the deep men of cov2 fall to L - 22 =
// 28 and the cov3 corners to L - 18 = 32. x is mostly relative, as in "94 46" for LB1 on cov4, but
// edgeTwist sends LB1 and LB4 to fixed lanes at -1 and 1.
TEST_F(Assignments, UserDefense) {
    // An empty waypoint list alone does not mean an unknown name. On cov1 the strong safety and
    // corners get only manToMan, and LB2 gets only isControllable for the names he knows. With
    // edgeTwist, allOutBlitz or zoneBlitz LB2's own assignment raises nothing, so control of him
    // cannot come from those names.
    check({
        // Linemen
        {"playerDL1 playerDL3", "kickoff", "100 80", "blitzing"},
        {"playerDL2", "kickoff", "100 44; 100 52; 100 60; 100 48", "kicking", true},
        {"playerDL1 playerDL2 playerDL3", "cov1", "100 52", "blitzing"},
        {"playerDL1 playerDL2 playerDL3", "cov2", "100 52", "blitzing"},
        {"playerDL1 playerDL2", "cov3", "100 52", "blitzing"},
        {"playerDL3", "cov3", "102 52", "blitzing"},
        {"playerDL1 playerDL2 playerDL3", "cov4", "100 52", "blitzing"},
        {"playerDL1", "edgeTwist", "100 48; 98.5 47; 96 47; 92.5 50", "blitzing"},
        {"playerDL2", "edgeTwist", "100 52", "blitzing"},
        {"playerDL3", "edgeTwist", "100 48; 101.5 47; 105 47; 107.5 50", "blitzing"},
        {"playerDL1", "zoneBlitz", "90 40", "blitzing"},
        {"playerDL2", "zoneBlitz", "", ""},
        {"playerDL3", "zoneBlitz", "110 40", "blitzing"},
        // Ours: the linemen get "allOutBlitz" only on the try, and rush it.
        {"playerDL1 playerDL2 playerDL3", "allOutBlitz", "100 52", "blitzing", false, true},
        // Linebackers
        {"playerLB1 playerLB3 playerLB4", "kickoff", "100 80", "blitzing"},
        {"playerLB1 playerLB3 playerLB4", "cov1", "100 52", "blitzing"},
        {"playerLB1 playerLB4", "cov2", "100 52", "blitzing"},
        {"playerLB1", "cov3", "100 52", "blitzing"},
        {"playerLB1", "cov4", "94 46", "blitzing"},
        {"playerLB1", "edgeTwist", "-1 50; -1 52", "blitzing"},
        {"playerLB1 playerLB3 playerLB4", "allOutBlitz", "100 52", "blitzing"},
        {"playerLB1", "zoneBlitz", "", ""},
        {"playerLB2", "kickoff", "", "isControllable"},
        {"playerLB2", "cov1", "", "isControllable"},
        {"playerLB2", "cov2", "", "isControllable"},
        {"playerLB2", "cov3", "", "isControllable"},
        {"playerLB2", "cov4", "", "isControllable"},
        {"playerLB2", "edgeTwist", "", ""},
        {"playerLB2", "allOutBlitz", "", ""},
        {"playerLB2", "zoneBlitz", "", ""},
        {"playerLB3", "cov2", "98 40", "droppingback"},
        {"playerLB3", "cov3", "100 44; 103 42", "droppingback"},
        {"playerLB3", "cov4", "98 44", "droppingback"},
        {"playerLB3", "edgeTwist", "104 44", "droppingback"},
        {"playerLB3", "zoneBlitz", "2 52", "blitzing"},
        {"playerLB4", "cov3", "106 46", "blitzing"},
        {"playerLB4", "cov4", "106 46", "blitzing"},
        {"playerLB4", "edgeTwist", "1 50; 1 52", "blitzing"},
        {"playerLB4", "zoneBlitz", "100 52", "blitzing"},
        // Defensive backs
        {"playerSS playerDB1 playerDB2", "kickoff", "100 80", "blitzing"},
        {"playerFS", "kickoff", "100 30", "droppingback"},
        {"playerSS playerDB1 playerDB2", "cov1", "", "manToMan"},
        {"playerFS", "cov1", "100 28", "droppingback"},
        {"playerSS playerFS", "cov2", "100 28", "droppingback"},
        {"playerDB1", "cov2", "98 48; 100 45; 99 47; 100 45", "droppingback"},
        {"playerDB2", "cov2", "102 48; 100 45; 101 47; 100 45", "droppingback"},
        {"playerSS", "cov3", "96 43", "droppingback"},
        {"playerFS", "cov3", "100 28", "droppingback"},
        {"playerDB1 playerDB2", "cov3", "100 32", "droppingback"},
        {"playerSS playerFS", "cov4", "100 28", "droppingback"},
        {"playerDB1 playerDB2", "cov4", "100 32", "droppingback"},
        {"playerSS", "allOutBlitz", "100 52", "blitzing"},
        {"playerDB1", "allOutBlitz", "-10 52", "blitzing"},
        {"playerDB2", "allOutBlitz", "10 52", "blitzing"},
        // Ours: on the scrimmage blitz the free safety stays the deep man; on
        // the try he rushes the kick.
        {"playerFS", "allOutBlitz", "100 28", "droppingback"},
        {"playerFS", "allOutBlitz", "100 52", "blitzing", false, true},
        {"playerSS playerDB1", "edgeTwist", "", ""},
        {"playerDL1 playerFS", "fg", "", ""},
    });
}

// For cov3 the depths are those of the user's defence reflected in the line while x keeps its
// sign: LB3 drops to "100 56; 103 58" against "100 44; 103 42", and the corners go to L + 18 = 68
// against 32. cov2 differs in more than direction, since the computer's safeties split to 94 and
// 106 instead of staying on their own x.
TEST_F(Assignments, ComputerDefense) {
    // The kicker passes through the line and then comes back to the near side: 56, 48, 30 and 52
    // are L + 6, L - 2, L - 20 and L + 2. The user's kicker follows the same pattern from the
    // other side but runs only 10 beyond the line before turning.
    check({
        {"computerDL1 computerDL2 computerDL3 computerLB1 computerLB3 computerLB4 computerSS", "kickoff",
         "100 20", "blitzing"},
        {"computerLB2", "kickoff", "100 56; 100 48; 100 30; 100 52", "kicking", true},
        {"computerFS", "kickoff", "100 30", "droppingback"},
        {"computerDB1 computerDB2", "kickoff", "100 20; 100 25; 100 10", "blitzing"},
        {"computerDL1 computerDL2 computerLB1", "cov3", "100 48", "blitzing"},
        {"computerDL3", "cov3", "102 48", "blitzing"},
        {"computerLB4", "cov3", "106 54", "blitzing"},
        {"computerLB2", "cov3", "97 56; 97 58", "droppingback"},
        {"computerLB3", "cov3", "100 56; 103 58", "droppingback"},
        {"computerSS", "cov3", "96 57", "droppingback"},
        {"computerFS", "cov3", "100 72", "droppingback"},
        {"computerDB1 computerDB2", "cov3", "100 68", "droppingback"},
        {"computerLB2", "cov2", "0 60", "droppingback"},
        {"computerSS", "cov2", "94 68", "droppingback"},
        {"computerFS", "cov2", "106 68", "droppingback"},
        {"computerDB1 computerDB2", "cov2", "100 56", "droppingback"},
        {"computerDL1 computerDL2 computerDL3 computerLB4 computerFS", "fg", "100 46", "blitzing"},
        {"computerLB1 computerLB2 computerLB3 computerSS computerDB1 computerDB2", "fg", "100 46",
         "blitzing crouch"},
        {"computerDL1 computerDL2 computerDL3 computerLB1 computerLB3 computerLB4", "cov2", "", ""},
        {"computerLB1 computerSS", "cov1", "", ""},
        {"computerFS", "allOutBlitz", "", ""},
    });
}

// setPlay adds to locationsList without clearing it, so the point from cov2 stays in front of the
// two from cov3. Code that calls a second play on the same player gets the old route first unless
// the list is emptied in between.
TEST_F(Assignments, SecondCallAppendsAndRaisesFurther) {
    globalScript::lineOfScrimmage = 50.0f;
    Player& p = add("computerLB2", {100, 0, 200});
    p.setPlay("cov2");
    p.setPlay("cov3");
    // With L = 50, cov2 contributes the fixed x = 0 at L + 10, and cov3 adds x - 3 = 97 at L + 6
    // and L + 8. The order of the calls is the order of the points.
    EXPECT_EQ(pointsOf(p), "0 60; 97 56; 97 58");
}
