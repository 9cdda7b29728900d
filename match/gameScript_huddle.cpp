// gameScript: huddles, the per-play reset, formation placement, assignments,
// pass targets, possession changes, dressing and speeds.
#include "match/gameScript.h"
#include "match/playerLink.h"
#include "platform/scene_object.h"
#include "players/names.h"
#include "state/globalScript.h"

using G = globalScript;
using platform::ObjectRef;

namespace {

// Pre-snap stance of each position, in unit order.
constexpr const char* kRB = animParams::kPreSnapRB;
constexpr const char* kQB = animParams::kPreSnapQB;
constexpr const char* kWR = animParams::kPreSnapWR;
// Also the stance placeCoverage gives all four backs; it matches what kDefenseStances holds for
// those slots, so a coverage call changes where a back stands but not how.
constexpr const char* kDB = animParams::kPreSnapDB;

// clang-format off
//                                          LT   LG   C    RG   RT   QB   TB   FB   WR1  WR2  WR3
constexpr std::array<const char*, 11> kOffenseStances{kRB, kRB, kRB, kRB, kRB, kQB, kRB, kRB, kWR, kRB, kWR};
//                                          DL1  DL2  DL3  LB1  LB2  LB3  LB4  SS   FS   DB1  DB2
constexpr std::array<const char*, 11> kDefenseStances{kRB, kRB, kRB, kDB, kDB, kDB, kRB, kDB, kDB, kDB, kDB};
// clang-format on
constexpr std::size_t kTailback = 6;
constexpr std::size_t kFirstBack = 7;  // SS: the coverage calls place SS, FS, DB1, DB2

// The unit array holds pointers to the script's own references, so the object is looked up at call
// time. An empty reference goes on to playerLink as a null pointer.
void huddleUnit(const std::array<ObjectRef*, 11>& unit, float los) {
    for (ObjectRef* p : unit) playerLink::huddle(p->get(), los);
}

// Unit, spots and stances are matched purely by index, so all three must keep the order of the
// stance tables above: index 5 is the quarterback on offense and LB3 on defense.
void placeUnit(const std::array<ObjectRef*, 11>& unit, const playcalling::Spots& spots,
               const std::array<const char*, 11>& stances) {
    for (std::size_t i = 0; i < 11; ++i)
        playerLink::setFormation(unit[i]->get(), spots[i].x, spots[i].z, stances[i]);
}

// Names follow the same unit order as spots. The explicit std::string builds a fresh string for
// each call to setPlay.
void assignUnit(const std::array<ObjectRef*, 11>& unit, const playcalling::Names& plays) {
    for (std::size_t i = 0; i < 11; ++i) playerLink::setPlay(unit[i]->get(), std::string(plays[i]));
}

// Spot i goes to unit slot 7 + i: spots[0] places the SS in slot 7 and spots[3] places DB2 in slot
// 10. Slots 0 to 6, the linemen and linebackers, keep the formation they already have.
void placeCoverage(const std::array<ObjectRef*, 11>& unit, const playcalling::BackSpots& spots) {
    for (std::size_t i = 0; i < spots.size(); ++i)
        playerLink::setFormation(unit[kFirstBack + i]->get(), spots[i].x, spots[i].z, kDB);
}

// A thin entry's x, z arguments as spots.
template <std::size_t N>
std::array<playcalling::Spot, N> spotsOf(const std::array<float, 2 * N>& xz) {
    // Slot i takes floats 2i and 2i + 1. In a coverage call with N = 4, xz[4] and xz[5] become
    // spots[2], which is DB1. Too many floats in the braces will not compile, but a short list
    // compiles and leaves the remaining coordinates at zero.
    std::array<playcalling::Spot, N> spots{};
    for (std::size_t i = 0; i < N; ++i) spots[i] = {xz[2 * i], xz[2 * i + 1]};
    return spots;
}

// The reference is used directly here rather than passed to playerLink, so an empty one has to be
// skipped.
void showUnit(const std::array<ObjectRef*, 11>& unit, bool on) {
    for (ObjectRef* p : unit)
        if (*p) (*p)->setActive(on);
}

// Takes a plain function pointer, which suits playerLink::suitUp and playerLink::setSpeed; a
// lambda that captures anything will not convert to it.
void forUnit(const std::array<ObjectRef*, 11>& unit, void (*fn)(platform::SceneObject*)) {
    for (ObjectRef* p : unit) fn(p->get());
}

}  // namespace

// --- Huddles ------------------------------------------------------------------------

void gameScript::huddlePlayerOffense(float los) {
    // The argument only positions the players. The reset below puts the ball at
    // G::lineOfScrimmage, so callers should set that first and pass the same value, as
    // changeToDefense does.
    huddleUnit(userOffense(), los);
    huddleUnit(computerDefense(), los);
    resetGameTimeVars();
}

// Since this ends in the full reset, it must run before any flag of the coming play is set.
// computerFourthDown calls it ahead of startComputerFieldGoal for that reason.
void gameScript::huddleComputerOffense(float los) {
    huddleUnit(userDefense(), los);
    huddleUnit(computerOffense(), los);
    resetGameTimeVars();
}

// Returns the per-play state to its pre-snap values. Both huddles end here, and so does every
// change of possession through them. It assigns no down, score or game clock itself, so those
// carry over from play to play.
void gameScript::resetGameTimeVars() {
    // Quarterback, tailback and the three receivers of each side; the fullback is in neither list,
    // so the tag, steering and animation steps below leave him alone.
    ObjectRef* userBacks[] = {&playerQB, &playerTB, &playerWR1, &playerWR2, &playerWR3};
    ObjectRef* computerBacks[] = {&computerQB, &computerTB, &computerWR1, &computerWR2, &computerWR3};
    // 1
    ballIdle();
    audioKickPlayed = false;
    ballCarrier = nullptr;
    ballFlipping = false;
    // 2
    G::ballPassed = false;
    // Three pass targets for the user but two for the computer, whose targets have no Y flag.
    ballPassedToX = ballPassedToY = ballPassedToZ = false;
    ballPassedToBotX = ballPassedToBotZ = false;
    // 3
    G::bigHit = false;
    G::bigHitPossible = false;
    for (ObjectRef* b : {&buttonX, &buttonY, &buttonZ}) show(*b, false);
    // 4
    G::ballSnapped = false;
    // No pass is possible until something after the snap sets this again.
    G::canPass = false;
    for (ObjectRef* c : {&circleComputerQB, &circleComputerTB, &circleComputerWR1, &circlePlayerQB,
                         &circlePlayerTB, &circlePlayerWR1, &circlePlayerWR2, &circlePlayerWR3,
                         &circleTargetX, &circleTargetY, &circleTargetZ})
        show(*c, false);
    // 5
    G::conversionAttempt = false;
    G::conversionGood = false;
    // 6
    placeBall(0.0f, 1.0f, G::lineOfScrimmage);
    // 7
    G::extraPoint = false;
    // The try's own flags go together with G::extraPoint. quietForOvertime requires both
    // extraPointSnapped and extraPointKicked to be clear before an overtime possession can be set
    // up.
    G::extraPointSnapped = false;
    G::extraPointKicked = false;
    G::extraPointKickedDefense = false;
    G::extraPointSnappedDefense = false;
    // Kick flags do not survive a huddle. startComputerFieldGoal therefore sets G::fieldGoal after
    // the huddle, and both punt starters set G::punt after the change of possession; in the
    // opposite order the kick would be lost here.
    G::fieldGoal = false;
    // clockStopped holds the clock for a punt only while this is set, so clearing it also ends
    // that hold.
    G::punt = false;
    kickDecided_ = false;
    // Every reset leaves the game paused; the code that starts the next play has to lift it, as
    // startUserPunt does once its units are placed.
    G::gamePaused = true;
    G::gameTackled = false;
    G::ballSnapped = false;
    G::handingOff = false;
    G::interception = false;
    G::kickOff = false;
    G::kickOffOnside = false;
    G::kickOffKicked = false;
    G::kickReturn = false;
    G::kickReturnKicked = false;
    G::passPlay = false;
    // 8
    for (ObjectRef* p : userBacks)
        if (*p) (*p)->tag = tags::kBlocker;
    // 9
    G::safety = false;
    G::shotgun = false;
    G::shotGunSnapped = false;
    // The touchdown flags also block overtimeFrame through quietForOvertime, so one left set would
    // keep the next overtime possession from starting.
    G::showTouchdownOffense = false;
    G::showTouchdownDefense = false;
    G::touchdown = false;
    // 10
    for (ObjectRef* p : userBacks) playerLink::setSteered(p->get(), false);
    // The user's steered defender is not in userBacks and needs his own call.
    playerLink::setSteered(playerLB2.get(), false);
    // 11
    for (ObjectRef* p : userBacks) playerLink::setAnimBool(p->get(), animParams::kRunning, false);
    for (ObjectRef* p : userBacks) playerLink::setAnimBool(p->get(), animParams::kIsControllable, false);
    // 12
    for (ObjectRef* p : computerBacks)
        if (*p) (*p)->tag = tags::kEnemy;
    // 13
    show(buttonSprint, false);
}

// --- Formations ---------------------------------------------------------------------------

void gameScript::placeUserOffense(const playcalling::Spots& spots) {
    // A copy, because the shared table is constant and only one slot may change. G::extraPoint is
    // cleared by the huddle reset, so it must be set after the huddle and before this call for the
    // kicker to get his stance.
    auto stances = kOffenseStances;
    // On an extra point the tailback is the kicker.
    if (G::extraPoint) stances[kTailback] = kWR;
    placeUnit(userOffense(), spots, stances);
}

// LB4 lines up in the same stance as the three linemen; the other seven defenders use the
// defensive back stance.
void gameScript::placeUserDefense(const playcalling::Spots& spots) {
    placeUnit(userDefense(), spots, kDefenseStances);
}

// Moves only the last four defenders, so it is meant to follow placeUserDefense, which sets the
// front; called in the other order, the full formation would overwrite the coverage.
void gameScript::placeUserCoverage(const playcalling::BackSpots& spots) {
    placeCoverage(userDefense(), spots);
}

// Uses the table unchanged, with no kicker's stance for an extra point as in placeUserOffense.
void gameScript::placeComputerOffense(const playcalling::Spots& spots) {
    placeUnit(computerOffense(), spots, kOffenseStances);
}

void gameScript::placeComputerDefense(const playcalling::Spots& spots) {
    placeUnit(computerDefense(), spots, kDefenseStances);
}

// The computer's counterpart of placeUserCoverage, with the same order: full formation first, then
// coverage.
void gameScript::placeComputerCoverage(const playcalling::BackSpots& spots) {
    placeCoverage(computerDefense(), spots);
}

// --- Assignments ---------------------------------------------------------------------------

void gameScript::assignUserPlay(const playcalling::Names& plays) {
    assignUnit(userOffense(), plays);
    // Handing out assignments also hides the playbook; the other three assign functions do the
    // same, so a caller that needs it on screen must show it again afterwards.
    show(playBook, false);
}

void gameScript::assignUserScheme(const playcalling::Names& plays) {
    assignUnit(userDefense(), plays);
    show(playBook, false);
}

void gameScript::assignComputerPlay(const playcalling::Names& plays) {
    assignUnit(computerOffense(), plays);
    show(playBook, false);
}

void gameScript::assignComputerScheme(const playcalling::Names& plays) {
    assignUnit(computerDefense(), plays);
    show(playBook, false);
}

// Offsets are relative to each receiver and come in the order X, Y, Z, for WR1, WR2 and WR3. A
// receiver at x 5, z 40 with offset 2, -10 gets his circle at x 7, z 30.
void gameScript::placePassCircles(const playcalling::CircleOffsets& offsets) {
    const std::pair<ObjectRef*, ObjectRef*> targets[] = {
        {&circleTargetX, &playerWR1}, {&circleTargetY, &playerWR2}, {&circleTargetZ, &playerWR3}};
    // Read every receiver first: the circles are measured from the spots as they stand now.
    glm::vec3 spots[3]{};
    // A missing receiver leaves his spot at zero, so his circle is then measured from the field's
    // origin.
    for (int i = 0; i < 3; ++i)
        if (*targets[i].second) spots[i] = (*targets[i].second)->worldPosition();
    for (int i = 0; i < 3; ++i) show(*targets[i].first, true);
    // The receiver's own height is dropped: each circle lies at a fixed 0.1.
    for (std::size_t i = 0; i < 3; ++i)
        if (*targets[i].first)
            (*targets[i].first)
                ->setWorldPosition({spots[i].x + offsets[i].x, 0.1f, spots[i].z + offsets[i].z});
}

// --- The operations by name ----------------------------------------------------------------
// Buttons and scripts pass each spot as x, z and each name on its own.

void gameScript::setPlayerFormationOffense(float LTx, float LTz, float LGx, float LGz, float Cx, float Cz,
                                           float RGx, float RGz, float RTx, float RTz, float QBx, float QBz,
                                           float TBx, float TBz, float FBx, float FBz, float WR1x, float WR1z,
                                           float WR2x, float WR2z, float WR3x, float WR3z) {
    // The order inside the braces is what ties a coordinate to a player: x before z, line first,
    // then backs, then receivers. Swapping two entries still compiles and silently moves the wrong
    // man.
    placeUserOffense(spotsOf<11>({LTx, LTz, LGx, LGz, Cx,  Cz,   RGx,  RGz,  RTx,  RTz,  QBx,
                                  QBz, TBx, TBz, FBx, FBz, WR1x, WR1z, WR2x, WR2z, WR3x, WR3z}));
}

void gameScript::setPlayerFormationDefense(float DL1x, float DL1z, float DL2x, float DL2z, float DL3x,
                                           float DL3z, float LB1x, float LB1z, float LB2x, float LB2z,
                                           float LB3x, float LB3z, float LB4x, float LB4z, float SSx,
                                           float SSz, float FSx, float FSz, float DB1x, float DB1z,
                                           float DB2x, float DB2z) {
    placeUserDefense(spotsOf<11>({DL1x, DL1z, DL2x, DL2z, DL3x, DL3z, LB1x, LB1z, LB2x, LB2z, LB3x,
                                  LB3z, LB4x, LB4z, SSx,  SSz,  FSx,  FSz,  DB1x, DB1z, DB2x, DB2z}));
}

// Four pairs rather than eleven, in the order of the last four defensive slots.
void gameScript::setPlayerDefenseCov(float SSx, float SSz, float FSx, float FSz, float DB1x, float DB1z,
                                     float DB2x, float DB2z) {
    placeUserCoverage(spotsOf<4>({SSx, SSz, FSx, FSz, DB1x, DB1z, DB2x, DB2z}));
}

void gameScript::setComputerFormationOffense(float LTx, float LTz, float LGx, float LGz, float Cx, float Cz,
                                             float RGx, float RGz, float RTx, float RTz, float QBx, float QBz,
                                             float TBx, float TBz, float FBx, float FBz, float WR1x,
                                             float WR1z, float WR2x, float WR2z, float WR3x, float WR3z) {
    placeComputerOffense(spotsOf<11>({LTx, LTz, LGx, LGz, Cx,  Cz,   RGx,  RGz,  RTx,  RTz,  QBx,
                                      QBz, TBx, TBz, FBx, FBz, WR1x, WR1z, WR2x, WR2z, WR3x, WR3z}));
}

void gameScript::setComputerFormationDefense(float DL1x, float DL1z, float DL2x, float DL2z, float DL3x,
                                             float DL3z, float LB1x, float LB1z, float LB2x, float LB2z,
                                             float LB3x, float LB3z, float LB4x, float LB4z, float SSx,
                                             float SSz, float FSx, float FSz, float DB1x, float DB1z,
                                             float DB2x, float DB2z) {
    placeComputerDefense(spotsOf<11>({DL1x, DL1z, DL2x, DL2z, DL3x, DL3z, LB1x, LB1z, LB2x, LB2z, LB3x,
                                      LB3z, LB4x, LB4z, SSx,  SSz,  FSx,  FSz,  DB1x, DB1z, DB2x, DB2z}));
}

void gameScript::setComputerDefenseCov(float SSx, float SSz, float FSx, float FSz, float DB1x, float DB1z,
                                       float DB2x, float DB2z) {
    placeComputerCoverage(spotsOf<4>({SSx, SSz, FSx, FSz, DB1x, DB1z, DB2x, DB2z}));
}

void gameScript::setPlayerPlay(std::string LTplay, std::string LGplay, std::string Cplay, std::string RGplay,
                               std::string RTplay, std::string QBplay, std::string TBplay, std::string FBplay,
                               std::string WR1play, std::string WR2play, std::string WR3play) {
    // The strings are parameters of this function, so they stay alive until assignUserPlay has
    // returned.
    assignUserPlay(
        {LTplay, LGplay, Cplay, RGplay, RTplay, QBplay, TBplay, FBplay, WR1play, WR2play, WR3play});
}

void gameScript::setPlayerScheme(std::string DL1play, std::string DL2play, std::string DL3play,
                                 std::string LB1play, std::string LB2play, std::string LB3play,
                                 std::string LB4play, std::string SSplay, std::string FSplay,
                                 std::string DB1play, std::string DB2play) {
    assignUserScheme(
        {DL1play, DL2play, DL3play, LB1play, LB2play, LB3play, LB4play, SSplay, FSplay, DB1play, DB2play});
}

void gameScript::setComputerPlay(std::string LTplay, std::string LGplay, std::string Cplay,
                                 std::string RGplay, std::string RTplay, std::string QBplay,
                                 std::string TBplay, std::string FBplay, std::string WR1play,
                                 std::string WR2play, std::string WR3play) {
    assignComputerPlay(
        {LTplay, LGplay, Cplay, RGplay, RTplay, QBplay, TBplay, FBplay, WR1play, WR2play, WR3play});
}

void gameScript::setComputerScheme(std::string DL1play, std::string DL2play, std::string DL3play,
                                   std::string LB1play, std::string LB2play, std::string LB3play,
                                   std::string LB4play, std::string SSplay, std::string FSplay,
                                   std::string DB1play, std::string DB2play) {
    assignComputerScheme(
        {DL1play, DL2play, DL3play, LB1play, LB2play, LB3play, LB4play, SSplay, FSplay, DB1play, DB2play});
}

void gameScript::setPassPlayOffense(float cXx, float cXz, float cYx, float cYz, float cZx, float cZz) {
    // These pairs are offsets from the receivers, not places on the field, though they pass
    // through the same conversion as formation spots.
    placePassCircles(spotsOf<3>({cXx, cXz, cYx, cYz, cZx, cZz}));
}

// --- Possession ------------------------------------------------------------------------------

void gameScript::changeToDefense() {
    // Only the computer's offense and the user's defense stay active; the other two units are
    // switched off, not destroyed.
    showUnit(computerOffense(), true);
    showUnit(computerDefense(), false);
    showUnit(userOffense(), false);
    showUnit(userDefense(), true);
    placeBall(0.0f, 1.0f, G::lineOfScrimmage);
    // computerFourthDown acts only while this is false, and overtimeFrame compares it with
    // G::overtimeUser to notice that the ball has gone over.
    G::onOffense = false;
    suitUpDefense();
    focusLB2();
    // Brings the full reset with it, so G::punt, G::kickOff and the pause can only be set up by
    // the caller after changeToDefense returns.
    huddlePlayerOffense(G::lineOfScrimmage);
    show(buttonBigHit, true);
    show(buttonSpin, false);
}

void gameScript::changeToOffense() {
    showUnit(computerOffense(), false);
    showUnit(computerDefense(), true);
    showUnit(userOffense(), true);
    showUnit(userDefense(), false);
    placeBall(0.0f, 1.0f, G::lineOfScrimmage);
    // The same switch as in changeToDefense, turned round. startComputerPunt uses it to field the
    // user's return unit and sets G::punt afterwards, because the huddle below clears it.
    G::onOffense = true;
    huddleComputerOffense(G::lineOfScrimmage);
    show(buttonBigHit, false);
    show(buttonSpin, true);
}

// --- Dressing and speeds -----------------------------------------------------------------------

void gameScript::suitUpOffense() {
    forUnit(computerDefense(), playerLink::suitUp);
    forUnit(userOffense(), playerLink::suitUp);
    // Dressing is repeated on every call, while the speeds are guarded by a flag and set only when
    // it is clear.
    setSpeedOffense();
}

void gameScript::suitUpDefense() {
    forUnit(computerOffense(), playerLink::suitUp);
    forUnit(userDefense(), playerLink::suitUp);
    setSpeedDefense();
}

void gameScript::setSpeedOffense() {
    // To have speeds worked out again, for example after a change of players, G::speedSetOffense
    // must be cleared first; otherwise this returns at once.
    if (G::speedSetOffense) return;
    forUnit(computerDefense(), playerLink::setSpeed);
    forUnit(userOffense(), playerLink::setSpeed);
    G::speedSetOffense = true;
}

void gameScript::setSpeedDefense() {
    // The defense has a flag of its own, because it covers the other two units: the computer's
    // offense and the user's defense.
    if (G::speedSetDefense) return;
    forUnit(computerOffense(), playerLink::setSpeed);
    forUnit(userDefense(), playerLink::setSpeed);
    G::speedSetDefense = true;
}
