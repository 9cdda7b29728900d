#include "playcalling/computerCalling.h"

#include <algorithm>
#include <numeric>

#include "platform/random.h"

namespace playcalling {

namespace {

// The offensive rows by kind: 1-7 runs, 8-9 the long curls and go, 10-15
// slants and screens.
enum Kind { Run, Short, Long, kKinds };
constexpr std::array<Kind, kComputerOffenseCount> kRowKind = {
    Run, Run, Run, Run, Run, Run, Run, Long, Long, Short, Short, Short, Short, Short, Short};

// How much each kind is wanted in a situation; the first row whose test
// holds decides.
struct offenseRow {
    bool (*holds)(const Situation&);
    std::array<int, kKinds> weight;  // run, short pass, long pass
};
// clang-format off
constexpr offenseRow kOffense[] = {
    // Late and behind: throw.
    {[](const Situation& s) { return s.clock < 60.0f && s.margin < 0; },  {1, 4, 5}},
    // Late and ahead: keep the ball on the ground.
    {[](const Situation& s) { return s.clock < 60.0f && s.margin > 0; },  {8, 2, 0}},
    // Near the goal: runs and quick throws.
    {[](const Situation& s) { return s.toGoal <= 10.0f; },                {5, 4, 1}},
    // Third or fourth and long.
    {[](const Situation& s) { return s.down >= 3 && s.toGo > 5.0f; },     {1, 4, 5}},
    {[](const Situation& s) { return s.toGo <= 3.0f; },                   {6, 3, 1}},
    {[](const Situation& s) { return s.toGo <= 7.0f; },                   {4, 4, 2}},
    {[](const Situation&) { return true; },                               {3, 4, 3}},
};
// clang-format on

// One draw among weights (none may be negative, the sum must be positive); 1-based.
template <std::size_t N>
int weightedDraw(const std::array<int, N>& w, platform::Random& random) {
    const int total = std::accumulate(w.begin(), w.end(), 0);
    int r = random.range(0, total);
    for (std::size_t i = 0; i < N; ++i) {
        if (r < w[i]) return int(i) + 1;
        r -= w[i];
    }
    return int(N);
}

}  // namespace

int drawComputerOffense(const Situation& s, platform::Random& random) {
    const offenseRow* row = &kOffense[std::size(kOffense) - 1];
    for (const offenseRow& r : kOffense)
        if (r.holds(s)) {
            row = &r;
            break;
        }
    std::array<int, kKinds> rowsOfKind{};
    for (Kind k : kRowKind) ++rowsOfKind[k];
    // Each row's share of its kind's weight (in sevenths-of-sixths-of-halves).
    constexpr int kCommon = 42;
    std::array<int, kComputerOffenseCount> w{};
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = row->weight[kRowKind[i]] * kCommon / rowsOfKind[kRowKind[i]];
    return weightedDraw(w, random);
}

void CallHistory::userCalls(const std::string& play, float los, int score, bool possessionLost) {
    if (!pending_.play.empty() && pending_.row >= 1) {
        float gained = los - pending_.los;
        if (score >= pending_.score + 6)
            gained = 100.0f - pending_.los;
        else if (possessionLost)
            gained = -10.0f;
        Tally& t = byPlay_[pending_.play];
        t.met[std::size_t(pending_.row - 1)] += 1;
        t.yards[std::size_t(pending_.row - 1)] += gained;
    }
    byPlay_[play].calls += 1;
    pending_ = {play, 0, los, score};
}

int CallHistory::timesCalled(const std::string& play) const {
    auto it = byPlay_.find(play);
    return it == byPlay_.end() ? 0 : std::max(0, it->second.calls - 1);
}

bool CallHistory::averageAgainst(const std::string& play, int row, float& yards) const {
    auto it = byPlay_.find(play);
    if (it == byPlay_.end() || row < 1 || row > int(kComputerDefenseCount)) return false;
    const std::size_t i = std::size_t(row - 1);
    if (it->second.met[i] == 0) return false;
    yards = it->second.yards[i] / float(it->second.met[i]);
    return true;
}

namespace {
// The two-deep rows (2 and 4) guard against long throws, the three-deep rows
// (1 and 3) keep the strong safety near the line.
constexpr std::array<bool, kComputerDefenseCount> kTwoDeep = {false, true, false, true};
// The weight a row the user's play has done worst against gains with each
// repeat of that play, and its most.
constexpr int kLearnStep = 2;
constexpr int kLearnMost = 16;
}  // namespace

float readSpeed(int repeats, bool pass) {
    // A repeated run is read harder: the front needs no coverage to sit on
    // it, only to fill the hole it keeps coming through.
    constexpr int kFree = 2;
    const float step = pass ? 0.12f : 0.2f, most = pass ? 1.2f : 1.6f;
    return std::clamp(step * float(repeats - kFree), 0.0f, most);
}

int drawComputerDefense(const Situation& s, const CallHistory& history, platform::Random& random) {
    std::array<int, kComputerDefenseCount> w{};
    for (std::size_t i = 0; i < w.size(); ++i) {
        w[i] = 2;
        if (s.toGo > 7.0f && kTwoDeep[i]) w[i] += 2;
        if (s.toGo <= 3.0f && !kTwoDeep[i]) w[i] += 2;
    }
    const std::string& play = history.currentPlay();
    const int repeats = play.empty() ? 0 : history.timesCalled(play);
    if (repeats > 0) {
        int best = 0;
        float bestYards = 0.0f;
        for (int row = 1; row <= int(kComputerDefenseCount); ++row) {
            float y = 0.0f;
            if (!history.averageAgainst(play, row, y)) {
                // A row not yet tried against this play: worth a look.
                w[std::size_t(row - 1)] += 1;
                continue;
            }
            if (!best || y < bestYards) {
                best = row;
                bestYards = y;
            }
        }
        if (best) w[std::size_t(best - 1)] += std::min(kLearnMost, kLearnStep * repeats);
    }
    return weightedDraw(w, random);
}

}  // namespace playcalling
