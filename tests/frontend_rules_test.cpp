// The rules choice on the difficulty screen, the playoff bracket and the
// options screen: what the control shows, what a press switches and stores,
// how a stored value that is not a rule set's name reads, and that a choice
// made during a match waits for the next one.
#include "case_names.h"
#include "frontend_fixture.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "state/gameOptions.h"
#include "state/rules.h"

using platform::Button;
using platform::Text;

namespace {

struct Rules : FrontEnd {
    void SetUp() override { launch(); }
    void load(const std::string& name) {
        engine->loadSceneNow(name);
        frames(1);
    }
    std::string label() { return object("buttonRules").get<Button>()->label; }
    std::string line() { return object("rulesLine").get<Text>()->text; }
    std::string stored() { return engine->settings().getString(rules::kSettingsKey, "(none)"); }
    std::string optionLabel() { return object("optionRules").get<Button>()->label; }
    std::string optionLine() { return object("optionRulesLine").get<Text>()->text; }
    gameOptions& fields() {
        auto* g = static_cast<gameOptions*>(component("gameOptions"));
        if (!g) throw std::runtime_error("no gameOptions");
        return *g;
    }
};

const char* const kScreens[] = {"menuDifficulty", "menuPlayoffBracket"};

}  // namespace

class RulesOnEachScreen : public Rules, public ::testing::WithParamInterface<const char*> {};

TEST_P(RulesOnEachScreen, APressSwitchesShowsAndStoresTheRules) {
    load(GetParam());
    EXPECT_EQ(globalScript::rules, rules::Classic);
    EXPECT_EQ(label(), "Rules: Classic");
    EXPECT_EQ(line(), rules::row(rules::Classic).summary);
    ASSERT_TRUE(object("buttonRules").get<Button>()->press());
    EXPECT_EQ(globalScript::rules, rules::Pro);
    EXPECT_EQ(label(), "Rules: Pro");
    EXPECT_EQ(line(), rules::row(rules::Pro).summary);
    EXPECT_EQ(stored(), "Pro");
    // The choice outlives the screen: the next visit reads it back.
    load(GetParam());
    EXPECT_EQ(label(), "Rules: Pro");
    globalScript::rules = rules::Classic;
    load(GetParam());
    EXPECT_EQ(globalScript::rules, rules::Pro) << "the screen takes the stored choice";
    ASSERT_TRUE(object("buttonRules").get<Button>()->press());
    EXPECT_EQ(globalScript::rules, rules::Classic);
    EXPECT_EQ(stored(), "Classic");
}

INSTANTIATE_TEST_SUITE_P(Screens, RulesOnEachScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return caseName(p.param); });

namespace {
struct storedCase {
    const char* value;
    rules::Set reads;
};
const storedCase kStoredCases[] = {
    {"Classic", rules::Classic}, {"Pro", rules::Pro},   {"pro", rules::Pro},      {"", rules::Classic},
    {"PRO", rules::Classic},     {"1", rules::Classic}, {"Pro ", rules::Classic}, {"Legend", rules::Classic},
};
}  // namespace

class RulesStoredValue : public Rules, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RulesStoredValue, ADamagedValueReadsAsClassic) {
    const storedCase& c = kStoredCases[GetParam()];
    engine->settings().setString(rules::kSettingsKey, c.value);
    globalScript::rules = rules::Pro + rules::Pro;  // neither: the screen must set it
    load("menuDifficulty");
    EXPECT_EQ(globalScript::rules, c.reads) << "'" << c.value << "'";
    EXPECT_EQ(label(), std::string("Rules: ") + rules::row(c.reads).name);
}

INSTANTIATE_TEST_SUITE_P(Values, RulesStoredValue, ::testing::Range<std::size_t>(0, std::size(kStoredCases)),
                         [](const auto& p) {
                             return caseName("case", int(p.index), std::string(kStoredCases[p.param].value));
                         });

// One choice, one stored name: the options screen's row and the difficulty
// screen's control each show what the other picked.
TEST_F(Rules, TheOptionsRowAndTheDifficultyScreenShareOneStoredChoice) {
    load("menuOptions");
    EXPECT_EQ(optionLabel(), "Classic");
    EXPECT_EQ(optionLine(), rules::row(rules::Classic).summary);
    EXPECT_EQ(fields().rules, rules::Classic);
    // Reached and pressed by keys, as every other row.
    platform::UiSystem ui(*engine);
    ui.refreshFocus(scene());
    const Button* row = object("optionRules").get<Button>();
    for (int i = 0; i < 30 && ui.focusedButton() != row; ++i) ASSERT_TRUE(ui.key(scene(), "Down"));
    ASSERT_EQ(ui.focusedButton(), row);
    ASSERT_TRUE(ui.key(scene(), "Enter"));
    frames(1);
    EXPECT_EQ(optionLabel(), "Pro");
    EXPECT_EQ(optionLine(), rules::row(rules::Pro).summary);
    EXPECT_EQ(stored(), "Pro");
    EXPECT_FALSE(engine->settings().hasInt(rules::kSettingsKey)) << "stored as a name only";
    EXPECT_EQ(fields().rules, rules::Pro);
    const std::string shownInOptions = optionLine();

    load("menuDifficulty");
    EXPECT_EQ(label(), "Rules: Pro");
    EXPECT_EQ(line(), shownInOptions) << "both screens explain the rules in the same words";
    ASSERT_TRUE(object("buttonRules").get<Button>()->press());
    load("menuOptions");
    EXPECT_EQ(optionLabel(), "Classic");
    EXPECT_EQ(optionLine(), rules::row(rules::Classic).summary);
    // A script's write of the field is stored as the row's press is.
    fields().rules = rules::Pro;
    frames(1);
    EXPECT_EQ(stored(), "Pro");
    EXPECT_EQ(optionLabel(), "Pro");
}

// The match plays on under the rules it began with: its options page has no
// rules row, only a word on where they are chosen, and a write of the stored
// choice reaches the next match, not this one.
TEST_F(Rules, AChoiceMadeDuringAMatchWaitsForTheNextMatch) {
    load("StadiumPaused");
    EXPECT_EQ(scene().findAny("optionRules"), nullptr);
    const std::string note = object("optionRulesNote").get<Text>()->text;
    EXPECT_NE(note.find("main menu"), std::string::npos) << note;
    EXPECT_NE(scene().findAny("optionTextSize"), nullptr) << "the other rows stay";

    globalScript::rules = rules::Classic;
    load("Stadium");
    fields().rules = rules::Pro;
    frames(2);
    EXPECT_EQ(stored(), "Pro");
    EXPECT_EQ(globalScript::rules, rules::Classic);
    load("menuDifficulty");
    EXPECT_EQ(globalScript::rules, rules::Pro);
}

// A script may write any number into the field: anything but Pro plays Classic.
TEST(RuleSets, ANumberNoRowHasIsClassic) {
    for (int v : {-1, 2, 99}) {
        EXPECT_EQ(rules::row(v).id, rules::Classic) << v;
        EXPECT_EQ(rules::next(v), rules::Pro) << v;
    }
    EXPECT_EQ(rules::next(rules::Pro), rules::Classic);
    EXPECT_EQ(rules::fromName("classic"), rules::Classic);
    EXPECT_EQ(rules::fromName("pro"), rules::Pro);
    EXPECT_FALSE(rules::fromName("amateur").has_value());
}
