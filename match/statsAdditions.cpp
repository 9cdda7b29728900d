/*
 * Turns each finished play into statistics: the user's yards allowed and safeties go to
 * globalScript, while the computer's figures and the user's return yards stay in the component.
 * Each frame the component steps a play watcher, copies the match state when a play goes live,
 * notes throws and catches while it lasts, and on the frame it ends passes the result and those
 * facts to free functions that do the counting. These functions read nothing but their arguments,
 * so the facts have to be gathered before the result arrives. A second component copies the totals
 * into the texts of the stats window every frame.
 */
#include "match/statsAdditions.h"

#include <cmath>

#include "platform/format.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;

// The table pairs an exposed name with a pointer to a teamFigures member, so a figure added to
// that struct needs a row here to become readable.
void statsAdditions::describe(platform::ClassBuilder<statsAdditions>& c) {
    // Read-only for scripted sessions and dumps.
    const std::pair<const char*, int teamFigures::*> rows[] = {
        {"computerAttempts", &teamFigures::attempts},
        {"computerCompletions", &teamFigures::completions},
        {"computerPassYards", &teamFigures::passYards},
        {"computerRushYards", &teamFigures::rushYards},
        {"computerTotalYards", &teamFigures::totalYards},
        {"computerTouchdowns", &teamFigures::touchdowns},
        {"computerTackles", &teamFigures::tackles},
        {"computerInterceptions", &teamFigures::interceptions},
        {"computerFumbleRecoveries", &teamFigures::fumbleRecoveries},
        {"computerSafeties", &teamFigures::safeties},
        {"computerYardsAllowed", &teamFigures::yardsAllowed},
        {"computerReturnYards", &teamFigures::returnYards}};
    // The member pointer is copied into the lambda by value, because rows is a local array and is
    // gone when describe returns.
    for (auto [name, member] : rows)
        c.readOnly(name, platform::ValueType::Int,
                   [m = member](const statsAdditions& s) { return platform::Value(s.computer.*m); });
    c.readOnly("userReturnYards", platform::ValueType::Int,
               [](const statsAdditions& s) { return platform::Value(s.userReturnYards); });
}
GRIDIRON_DEFINE_COMPONENT(statsAdditions, platform::Component)

statsAddition statsAdditionFor(const playResult& r) {
    statsAddition a;
    // The user's own plays add nothing, since both figures describe what his defense gave up or
    // won.
    if (r.user) return a;
    switch (r.kind) {
        // A safety also counts its yards: a computer down that ends in one with r.yards = -3 adds
        // 1 safety and -3 yards allowed.
        case resultKind::Safety:
            a.safeties = 1;
            [[fallthrough]];
        case resultKind::FirstDown:
        case resultKind::Gain:
        case resultKind::TurnoverOnDowns:
        case resultKind::Touchdown:
        case resultKind::Fumble:
            a.yardsAllowed = r.yards;
            break;
        default:
            break;
    }
    return a;
}

namespace {

// Kicks come down at the goal lines: the user's returner takes them at z = 0,
// the computer's at z = 100.
constexpr float kComputerCatch = 100.0f;

// The default answers false, so a new result kind stays out of the scrimmage figures until it is
// listed here.
bool fromScrimmage(resultKind k) {
    switch (k) {
        case resultKind::FirstDown:
        case resultKind::Gain:
        case resultKind::Sack:
        case resultKind::Incomplete:
        case resultKind::TurnoverOnDowns:
        case resultKind::Touchdown:
        case resultKind::Fumble:
        case resultKind::Interception:
        case resultKind::Safety:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Credits the play in stages: the computer's kick-off return, then its tackles, then the scrimmage
// figures of whichever side had the ball. Tackles come before the scrimmage test because they
// count on kick returns too.
void addComputerFigures(teamFigures& t, const playFacts& f) {
    const playResult& r = f.result;
    // The yards are 100 minus the spot: 73.5 gives 26.5, which rounds to the even 26, and 72.5
    // gives 27.5, which rounds to 28. Onside kicks skip this block and add no return yards.
    if (!r.user && f.kickOff && !f.onside) {
        // The computer's return of the user's kick-off.
        if (r.kind == resultKind::KickOffReturn)
            t.returnYards += platform::roundHalfEvenToInt(kComputerCatch - r.spot);
        // A return for a touchdown covers the full 100 yards. It is counted here because the early
        // return keeps it from the scrimmage code.
        if (r.kind == resultKind::Touchdown) {
            t.returnYards += int(kComputerCatch);
            t.touchdowns += 1;
        }
        return;
    }
    // A stop of the user's carrier, as statsTackles counts the user's stops
    // (out of bounds and in the end zone too).
    const bool lostInTheAir = r.kind == resultKind::TurnoverOnDowns && f.down < 4 && f.userThrew;
    // A ball thrown away to the defense before fourth down earns no tackle. The same result on
    // fourth down does, and so does a ball lost without a throw.
    if (r.user && !lostInTheAir) switch (r.kind) {
            case resultKind::FirstDown:
            case resultKind::Gain:
            case resultKind::Sack:
            case resultKind::TurnoverOnDowns:
            case resultKind::Safety:
            case resultKind::KickReturn:
            case resultKind::Touchback:
                t.tackles += 1;
                break;
            default:
                break;
        }
    // Kick plays leave with at most a tackle, so their yards and scores stay out of the figures
    // below.
    if (f.kickReturn || f.kickOff || !fromScrimmage(r.kind)) return;
    if (r.user) {
        // The computer's defense against the user's down: a ball lost without
        // the downs running out is its interception or its recovered fumble.
        if (r.kind == resultKind::Safety) t.safeties += 1;
        if (r.kind != resultKind::Incomplete) t.yardsAllowed += r.yards;
        // The down at the snap tells the cases apart: a ball lost on down 2 is an interception
        // after a throw and a recovered fumble without one, while on down 4 it is neither.
        if (r.kind == resultKind::TurnoverOnDowns && f.down < 4) {
            if (f.userThrew)
                t.interceptions += 1;
            else
                t.fumbleRecoveries += 1;
        }
        return;
    }
    // The computer's own down; an interception by the user was a throw that
    // gained nothing.
    if (r.kind == resultKind::Interception) {
        // Leaves before the yardage code, so an interception adds an attempt but no completion and
        // no yards.
        t.attempts += 1;
        return;
    }
    if (f.computerThrew) t.attempts += 1;
    if (f.computerCaught) {
        t.completions += 1;
        t.passYards += r.yards;
    } else if (!f.computerThrew) {
        // A down without a throw counts as rushing, sacks included, with r.yards added as it
        // stands.
        t.rushYards += r.yards;
    }
    // Covers the same cases as the two branches above, so the total stays the sum of passing and
    // rushing: a 12-yard catch adds 12 to passing and 12 to the total, and an uncaught throw adds
    // to neither.
    if (!f.computerThrew || f.computerCaught) t.totalYards += r.yards;
    if (r.kind == resultKind::Touchdown) t.touchdowns += 1;
}

// The user's returner starts at z = 0, so the spot itself is the yardage: 31.5 rounds to the even
// 32. Other results of a kick return, a touchback among them, give 0.
int userReturnYards(const playFacts& f) {
    if (!f.kickReturn || !f.result.user) return 0;
    if (f.result.kind == resultKind::KickReturn) return platform::roundHalfEvenToInt(f.result.spot);
    if (f.result.kind == resultKind::Touchdown) return 100;
    return 0;
}

void statsAdditions::update() {
    // Read before step, so that comparing it with the value afterwards finds the frame on which a
    // play goes live.
    const bool wasLive = watch_.live();
    playResult r;
    const bool ended = watch_.step(r);
    if (!wasLive && watch_.live()) {
        // A fresh playFacts clears the throw and catch flags of the previous play. The down and
        // the kick flags are copied now because the match state may have moved on by the time the
        // result is known.
        facts_ = playFacts{};
        facts_.down = G::down;
        facts_.kickReturn = G::kickReturn;
        facts_.kickOff = G::kickOff;
        facts_.onside = G::kickOffOnside;
        facts_.userThrew = false;
        userAttemptsAtSnap_ = G::statsPassAttempts;
    }
    if (watch_.live()) {
        // Once set, these flags hold until the next play starts. A catch needs the throw flag, so
        // the carrier of a running play is not taken for a receiver.
        if (!G::onOffense && G::ballPassed) facts_.computerThrew = true;
        if (facts_.computerThrew && G::ballCarrier) facts_.computerCaught = true;
        // The user's throw shows as a rise in his attempts: 7 at the snap and 8 now means he
        // threw.
        if (G::statsPassAttempts > userAttemptsAtSnap_) facts_.userThrew = true;
    }
    if (!ended) return;
    statsAddition a = statsAdditionFor(r);
    globalScript::statsYardsAllowed += a.yardsAllowed;
    globalScript::statsSafeties += a.safeties;
    // The result must be in facts_ before the two calls below, which read it from there. The
    // leading :: picks the free function over the member of the same name.
    facts_.result = r;
    addComputerFigures(computer, facts_);
    userReturnYards += ::userReturnYards(facts_);
}

// --- The computer's column of the stats window -------------------------------------------------

void windowStatsComputer::describe(platform::ClassBuilder<windowStatsComputer>& c) {
    c.field("additions", &windowStatsComputer::additions)
        .field("userName", &windowStatsComputer::userName)
        .field("computerName", &windowStatsComputer::computerName)
        .field("userReturns", &windowStatsComputer::userReturns)
        .field("computerReturns", &windowStatsComputer::computerReturns);
}
GRIDIRON_DEFINE_COMPONENT(windowStatsComputer, platform::Component)

std::vector<std::string> windowStatsComputer::column(const teamFigures& t) {
    using platform::formatInt;
    // Ten strings come from eleven figures, because completions and attempts share the first, as
    // in 14/22. The order has to match texts, which is filled by index.
    return {formatInt(t.completions) + "/" + formatInt(t.attempts),
            formatInt(t.passYards),
            formatInt(t.rushYards),
            formatInt(t.totalYards),
            formatInt(t.touchdowns),
            formatInt(t.tackles),
            formatInt(t.interceptions),
            formatInt(t.fumbleRecoveries),
            formatInt(t.safeties),
            formatInt(t.yardsAllowed)};
}

void windowStatsComputer::update() {
    // Skips an unset reference or an object without a Text, so callers need no check for rows the
    // window does not have.
    auto put = [](const platform::ObjectRef& o, const std::string& text) {
        if (o)
            if (auto* t = o->get<platform::Text>()) t->text = text;
    };
    put(userName, G::teamNamePlayer.value_or(""));
    put(computerName, G::teamNameComputer.value_or(""));
    const statsAdditions* s = additions_.of(additions);
    // Without the statistics object the team names are still written, and everything below keeps
    // the text it had.
    if (!s) return;
    const std::vector<std::string> rows = column(s->computer);
    // Stops at the shorter list, so differing lengths are harmless to the indexing.
    for (std::size_t i = 0; i < texts.size() && i < rows.size(); ++i) put(texts[i], rows[i]);
    put(userReturns, platform::formatInt(s->userReturnYards));
    put(computerReturns, platform::formatInt(s->computer.returnYards));
    using platform::formatInt;
    // Field goals and punts come from the match state for both teams, not from statsAdditions.
    put(userFieldGoals, formatInt(G::statsFieldGoalsMade) + "/" + formatInt(G::statsFieldGoalAttempts));
    put(computerFieldGoals,
        formatInt(G::statsComputerFieldGoalsMade) + "/" + formatInt(G::statsComputerFieldGoalAttempts));
    put(userPunts, formatInt(G::statsPunts) + ", " + formatInt(G::statsPuntYards) + " yds");
    put(computerPunts,
        formatInt(G::statsComputerPunts) + ", " + formatInt(G::statsComputerPuntYards) + " yds");
}
