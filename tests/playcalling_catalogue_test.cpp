// The call catalogue the simulator sets downs up from.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "playcalling/catalogue.h"
#include "playcalling/playCalls.h"

using namespace playcalling;

// Sweeps the whole catalogue for unique names, names that resolve to playCalls ops and a fixed
// count per kind, then looks up sample calls by name and compares their fields.
TEST(PlaycallingCatalogue, ListsEveryCallOnceWithWhatComesBeforeIt) {
    const auto all = catalogue();
    std::set<std::string_view> names;
    std::map<CallKind, int> perKind;
    for (const CatalogueEntry& e : all) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name << " listed twice";
        EXPECT_NE(playCalls::staticClass().findOp(std::string(e.name)), nullptr) << e.name;
        // An entry such as kickOff has nothing called before it, so there is no op to find.
        if (!e.before.empty())
            EXPECT_NE(playCalls::staticClass().findOp(std::string(e.before)), nullptr) << e.name;
        ++perKind[e.kind];
    }
    // Adding or removing a call of these kinds means changing its count here; a kind with no
    // entries reads as 0 and fails.
    EXPECT_EQ(perKind[CallKind::Formation], 9);
    EXPECT_EQ(perKind[CallKind::Play], 54);
    EXPECT_EQ(perKind[CallKind::Front], 7);
    EXPECT_EQ(perKind[CallKind::Coverage], 7);
    EXPECT_EQ(perKind[CallKind::SpecialTeams], 14);

    struct Case {
        const char* name;
        const char* formation;
        const char* before;
        bool pass, onOffense;
    };
    // The coverage cov2 follows a front but has no formation, and a kick return counts as offense
    // while a kickoff does not.
    const Case cases[] = {
        {"pass78cornerDrag", "spreadRt", "formationSpread", true, true},
        {"counterLt", "powerILt", "formationPowerILt", false, true},
        {"QBdrawRt", "shotgun", "formationShotgun", false, true},
        {"cov2", "", "front43", false, false},
        {"kickOff", "", "", false, false},
        {"kickReturnMiddle", "", "", false, true},
    };
    for (const Case& c : cases) {
        const CatalogueEntry* e = findCall(c.name);
        // Stops the test here, since the checks below dereference e.
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->formation, c.formation) << c.name;
        EXPECT_EQ(e->before, c.before) << c.name;
        EXPECT_EQ(e->pass, c.pass) << c.name;
        EXPECT_EQ(e->userOnOffense, c.onOffense) << c.name;
    }
    EXPECT_EQ(findCall("pass100"), nullptr);
}
