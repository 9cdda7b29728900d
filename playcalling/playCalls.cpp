/*
 * Turns a playbook button into changes on the field. Each operation picks its table row by a
 * compile-time index, has a plan function build a CallPlan from it, and hands that to apply, which
 * writes globalScript, moves players through the ControllerLink and then runs the plan's
 * follow-up. A follow-up may draw the computer's answer, which builds a second plan and enters
 * apply again inside the first. Calls also share state: los carries a spot over to the coverage
 * call, and history_ carries the user's calls over to the computer's draw.
 */
#include "playcalling/playCalls.h"

#include "platform/assert.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "playcalling/computerCalling.h"
#include "playcalling/fourthDown.h"
#include "playcalling/gameScriptLink.h"
#include "playcalling/playBook.h"
#include "state/globalScript.h"
#include "state/rules.h"

using namespace playcalling;

namespace {
// True once the scene's game-over window is up: no call places anyone then.
bool matchOver(const platform::Scene& scene) {
    const platform::SceneObject* window = scene.findAny("windowGameOver");
    // A scene without this window counts as a match still running.
    return window && window->activeInHierarchy();
}
}  // namespace

playCalls::playCalls() = default;
playCalls::~playCalls() = default;

// The old link is destroyed here, so this must not be called while apply runs, which holds a
// reference to it. After a null, link() builds the default on its next use.
void playCalls::setLink(std::unique_ptr<ControllerLink> link) { link_ = std::move(link); }

// The callers in this class that use the object test the pointer again, since a release build goes
// on past the assertion.
platform::SceneObject* playCalls::resolve(platform::ObjectRef& field, const char* objectName) {
    GRIDIRON_ASSERT(field, std::string("playCalls: the scene left ") + objectName + " unset");
    return field.get();
}

ControllerLink& playCalls::link() {
    // Capturing this is sound because link_ belongs to the component and does not outlive it.
    if (!link_) link_ = makeGameScriptLink([this] { return resolve(game, "GAME_SCRIPT"); });
    return *link_;
}

::playBook* playCalls::book() {
    // Inside the class the name playBook means the field, which hides the type; hence ::playBook
    // for the component.
    platform::SceneObject* o = resolve(playBook, "playBook");
    return o ? o->get<::playBook>() : nullptr;
}

// --- The one routine's driver ---------------------------------------------------

void playCalls::apply(const CallPlan& p) {
    // Stops before any global is written. What a caller noted earlier, such as computerRow, stays
    // noted.
    if (matchOver(scene())) return;
    ControllerLink& c = link();

    // These flags are only raised: a plan that leaves one false does not clear it.
    if (p.kickReturn) globalScript::kickReturn = true;
    // Must come before the field-goal branch, which measures from it: at 70, fieldGoalYards gets
    // 100 - 70 = 30. The computer's answer is planned from it as well.
    if (p.lineOfScrimmage) globalScript::lineOfScrimmage = *p.lineOfScrimmage;
    if (p.kickOff) globalScript::kickOff = true;
    if (p.kickOffOnside) globalScript::kickOffOnside = true;
    if (p.extraPoint) globalScript::extraPoint = true;
    if (p.showExtraPointSlider)
        if (platform::SceneObject* slider = resolve(extraPointSlider, "extraPointSlider"))
            slider->setActive(true);
    if (p.conversionAttempt) globalScript::conversionAttempt = true;
    if (p.fieldGoal) {
        globalScript::fieldGoal = true;
        globalScript::kickYards = fieldGoalYards(100.0f - globalScript::lineOfScrimmage);
    }
    if (p.los) los = *p.los;

    if (p.userOffense) c.placeUserOffense(*p.userOffense);
    if (p.userDefense) c.placeUserDefense(*p.userDefense);
    // Has to be stored before the follow-up, since openPlaybookOffensePlays picks its window by
    // this name.
    if (p.formation) globalScript::formation = std::string(*p.formation);
    if (p.userCoverage) c.placeUserCoverage(*p.userCoverage);
    if (p.userPlay) c.assignUserPlay(*p.userPlay);
    if (p.userScheme) c.assignUserScheme(*p.userScheme);
    if (p.circles) {
        c.placePassCircles(*p.circles);
        globalScript::passPlay = true;
    }

    if (p.computerOffense) c.placeComputerOffense(*p.computerOffense);
    if (p.computerPlay) c.assignComputerPlay(*p.computerPlay);
    if (p.computerDefense) c.placeComputerDefense(*p.computerDefense);
    if (p.computerCoverage) c.placeComputerCoverage(*p.computerCoverage);
    if (p.computerScheme) c.assignComputerScheme(*p.computerScheme);

    // By now both sides' placements are done. The random cases run a whole second apply before
    // this one goes on.
    switch (p.then) {
        case CallPlan::Then::Nothing:
            break;
        case CallPlan::Then::OpenOffensePlays:
            if (auto* b = book()) b->openPlaybookOffensePlays();
            break;
        case CallPlan::Then::OpenDefensePlays:
            if (auto* b = book()) b->openPlaybookDefensePlays();
            break;
        case CallPlan::Then::RandomDefense:
            randomDefense();
            break;
        case CallPlan::Then::RandomOffense:
            randomOffense();
            break;
        case CallPlan::Then::SetPlay:
            setPlay();
            break;
        case CallPlan::Then::Punt:
            c.startUserPunt();
            break;
    }

    // These come after the follow-up, so where a nested plan sets the same value, the outer plan's
    // value stands.
    if (p.shotgun) globalScript::shotgun = true;
    if (p.unpause) globalScript::gamePaused = false;
    if (p.kickOffMiddle) globalScript::kickOffMiddle = *p.kickOffMiddle;
    if (p.kickOffLt) globalScript::kickOffLt = *p.kickOffLt;
    if (p.sprintButton) c.turnOnSprintButton();
    if (p.crowdSound) c.playSoundCrowd();
}

namespace {
// The situation of the side with the ball, as the computer's caller reads it.
Situation situation() {
    using G = globalScript;
    Situation s;
    s.down = G::down;
    const bool user = G::onOffense;
    // The user gains toward 100 and the computer toward 0, so the subtraction flips. With the ball
    // on 60, a user going for 70 and a computer going for 50 both have 10 to go, but 40 and 60 to
    // the goal.
    s.toGo = user ? G::lineToGain - G::lineOfScrimmage : G::lineOfScrimmage - G::lineToGain;
    s.toGoal = user ? 100.0f - G::lineOfScrimmage : G::lineOfScrimmage;
    s.margin = user ? G::scoreHome - G::scoreVisitor : G::scoreVisitor - G::scoreHome;
    s.clock = G::time;
    return s;
}
}  // namespace

void playCalls::randomOffense() {
    // Stays true until the user's next offensive play under Pro rules, where playOp reads and
    // clears it.
    computerCalledOffense_ = true;
    globalScript::proReadSpeed = 0.0f;
    // Rows count from 1 and the range's upper end is excluded, hence the + 1 here and the r - 1
    // below: a draw of 15 takes index 14.
    const int r = rules::pro() ? drawComputerOffense(situation(), engine().random())
                               : engine().random().range(1, static_cast<int>(kComputerOffenseCount) + 1);
    computerRow = r;
    apply(planComputerOffense(computerOffense()[static_cast<std::size_t>(r - 1)],
                              globalScript::lineOfScrimmage));
}

void playCalls::randomDefense() {
    const int r = rules::pro() ? drawComputerDefense(situation(), history_, engine().random())
                               : engine().random().range(1, static_cast<int>(kComputerDefenseCount) + 1);
    computerRow = r;
    // Noted after the draw, so a draw sees only the defenses before it.
    history_.defenseDrawn(r);
    apply(planComputerDefense(computerDefense()[static_cast<std::size_t>(r - 1)],
                              globalScript::lineOfScrimmage));
}

void playCalls::setPlay() {
    // Tested again because setPlay is also registered as an operation and can run without apply.
    if (matchOver(scene())) return;
    if (!globalScript::kickOff && !globalScript::kickReturn)
        if (platform::SceneObject* snap = resolve(buttonSnap, "buttonSnap")) snap->setActive(true);
    if (auto* b = book()) b->closePlayBook();
    globalScript::gamePaused = false;
    if (!globalScript::onOffense) link().focusLB2();
}

// --- Thin entries: one operation per table row ------------------------------------

template <std::size_t I>
void playCalls::formationOp() {
    apply(planFormation(formations()[I], globalScript::lineOfScrimmage));
}
template <std::size_t I>
void playCalls::playOp() {
    if (globalScript::onOffense && rules::pro()) {
        // Told before apply, so a defense drawn as this plan's follow-up gets a history that
        // already holds the call.
        history_.userCalls(std::string(plays()[I].op), globalScript::lineOfScrimmage, globalScript::scoreHome,
                           computerCalledOffense_);
        computerCalledOffense_ = false;
        globalScript::proReadSpeed =
            readSpeed(history_.timesCalled(std::string(plays()[I].op)), plays()[I].pass);
    }
    apply(planPlay(plays()[I], globalScript::lineOfScrimmage));
}
template <std::size_t I>
void playCalls::frontOp() {
    apply(planFront(fronts()[I], globalScript::lineOfScrimmage));
}
template <std::size_t I>
void playCalls::coverageOp() {
    // Plans from the spot kept by an earlier apply, not from globalScript::lineOfScrimmage as the
    // other entries do.
    apply(planCoverage(coverages()[I], los));
}
template <std::size_t I>
void playCalls::specialTeamsOp() {
    globalScript::proReadSpeed = 0.0f;
    const CallPlan plan = planSpecialTeams(specialTeams()[I], globalScript::lineOfScrimmage);
    // The return of a punt lines up between the punter and the catch.
    if (globalScript::punt && specialTeams()[I].kind == KickCall::Return)
        apply(forPunt(plan, globalScript::lineOfScrimmage, globalScript::puntLanding));
    else
        apply(plan);
}

namespace {

// The index travels as a type, so the lambda can read it back as a template argument; a plain int
// could not choose an instantiation. Each row thus gets a function of its own, bound to the name
// in that same row.
template <class Rows, class Builder, class Fn, std::size_t... I>
void registerRows(Builder& c, Rows rows, std::index_sequence<I...>, Fn fn) {
    (c.op(std::string(rows[I].op), fn(std::integral_constant<std::size_t, I>{})), ...);
}

}  // namespace

void playCalls::describe(platform::ClassBuilder<playCalls>& c) {
    PLAY_CALLS_FIELDS(GRIDIRON_REGISTER_FIELD)

    registerRows(c, formations(), std::make_index_sequence<kFormationCount>{},
                 [](auto i) { return &playCalls::formationOp<decltype(i)::value>; });
    registerRows(c, plays(), std::make_index_sequence<kPlayCount>{},
                 [](auto i) { return &playCalls::playOp<decltype(i)::value>; });
    registerRows(c, fronts(), std::make_index_sequence<kFrontCount>{},
                 [](auto i) { return &playCalls::frontOp<decltype(i)::value>; });
    registerRows(c, coverages(), std::make_index_sequence<kCoverageCount>{},
                 [](auto i) { return &playCalls::coverageOp<decltype(i)::value>; });
    registerRows(c, specialTeams(), std::make_index_sequence<kSpecialTeamsCount>{},
                 [](auto i) { return &playCalls::specialTeamsOp<decltype(i)::value>; });

    c.op("randomOffense", &playCalls::randomOffense)
        .op("randomDefense", &playCalls::randomDefense)
        .op("setPlay", &playCalls::setPlay);
}
GRIDIRON_DEFINE_COMPONENT(playCalls, platform::Component)
