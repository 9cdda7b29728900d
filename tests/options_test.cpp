// The player's options: their stored values and repairs, the sound levels
// beside the master switch, the joystick's side, the vibrations, the colour
// measure behind colour-safe uniforms, and the options screen driven by keys.
#include <gtest/gtest.h>

#include <string>

#include "assets/asset_paths.h"
#include "assets/team_colors.h"
#include "frontend/playerPrefs.h"
#include "match/hapticEvents.h"
#include "match/soundSwitch.h"
#include "match/touchLayout.h"
#include "platform/audio.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "state/gameOptions.h"
#include "tests/case_names.h"
#include "tests/frontend_fixture.h"

using options::Option;

namespace {

// --- The table and its store ---------------------------------------------------

TEST(OptionTable, RowsFollowTheOptionsAndEachHasItsScriptField) {
    // The reflected fields of the script class, so a row whose name has no matching field is found
    // here.
    const platform::ClassInfo& fields = gameOptions::staticClass();
    for (std::size_t i = 0; i < options::rows().size(); ++i) {
        const options::OptionRow& r = options::rows()[i];
        // The enumerator's value must equal the row's position. Inserting an option in the enum or
        // in the table alone shifts one against the other and fails from that row on.
        EXPECT_EQ(static_cast<std::size_t>(r.id), i) << r.name;
        EXPECT_NE(fields.findField(r.name), nullptr) << r.name;
        // Compares addresses: find() must hand out the table's own row, not an equal copy.
        EXPECT_EQ(options::find(r.name), &r);
        // A default that its own row refused would count as damaged as soon as it was stored.
        EXPECT_TRUE(options::accepts(r, r.start)) << r.name;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(std::string(r.key).rfind("gridiron", 0), 0u) << r.key;
    }
    EXPECT_EQ(options::find("noSuchOption"), nullptr);
}

// A value put in the store and what must come of it. Where stored and read are equal the value is
// valid; otherwise read is the option's default, not the nearest valid value: a text size of 110
// becomes 100, and a master level of -5 becomes 100 rather than 0.
struct storedCase {
    const char* key;
    int stored;
    Option option;
    int read;  // what the game reads, and what the check leaves stored
};
// clang-format off
constexpr storedCase kStored[] = {
    {"gridironTextSize",      150, Option::TextSize,      150},
    {"gridironTextSize",      125, Option::TextSize,      125},
    {"gridironTextSize",      110, Option::TextSize,      100},  // between the steps
    {"gridironTextSize",      175, Option::TextSize,      100},
    {"gridironMasterLevel",    55, Option::MasterLevel,    55},  // levels take any whole percent
    {"gridironMasterLevel",    -5, Option::MasterLevel,   100},
    {"gridironCrowdLevel",    101, Option::CrowdLevel,    100},
    {"gridironCrowdLevel",      0, Option::CrowdLevel,      0},
    {"gridironLeftHanded",      2, Option::LeftHanded,      0},
    {"gridironHelpPanel",       0, Option::HelpPanel,       0},
    {"gridironHelpPanel",      -1, Option::HelpPanel,       1},
    {"gridironHaptics",         7, Option::Haptics,         1},
    {"gridironColourSafe",      1, Option::ColourSafe,      1},
};
// clang-format on
void PrintTo(const storedCase& c, std::ostream* os) { *os << c.key << "=" << c.stored; }

class StoredOption : public ::testing::TestWithParam<storedCase> {};

TEST_P(StoredOption, ADamagedValueReadsAsItsDefaultAndTheCheckRepairsIt) {
    const storedCase& c = GetParam();
    platform::Settings store;
    store.setInt(c.key, c.stored);
    // Read before the check runs, so get() has to replace a bad value by itself and may not rely
    // on an earlier repair.
    EXPECT_EQ(options::get(store, c.option), c.read);
    frontend::checkStoredSettings(store);
    // No row expects -99, so that result would mean the check had removed the key instead of
    // writing the repaired value.
    EXPECT_EQ(store.getInt(c.key, -99), c.read);
    const std::string notice = store.takeNotice();
    // The player is told only when something was changed, and the notice must contain the option's
    // own wording from its row.
    if (c.read == c.stored)
        EXPECT_EQ(notice, "");
    else
        EXPECT_NE(notice.find(options::row(c.option).what), std::string::npos) << notice;
}

INSTANTIATE_TEST_SUITE_P(Values, StoredOption, ::testing::ValuesIn(kStored),
                         [](const ::testing::TestParamInfo<storedCase>& param) {
                             std::string name;
                             // The key alone would repeat, as four rows use gridironTextSize, and
                             // test names within a suite must differ. Adding the stored number
                             // separates them.
                             casenames::appendWords(name, param.param.key);
                             casenames::appendNumber(name, std::to_string(param.param.stored));
                             return name;
                         });

// Absent is not the same as damaged: the default is read, but neither reading nor checking writes
// it. The second loop runs after both, so a write by either would show.
TEST(OptionTable, AnAbsentKeyReadsAsTheDefaultAndStaysAbsent) {
    platform::Settings store;
    for (const options::OptionRow& r : options::rows())
        EXPECT_EQ(options::get(store, r.id), r.start) << r.name;
    frontend::checkStoredSettings(store);
    for (const options::OptionRow& r : options::rows()) EXPECT_FALSE(store.hasKey(r.key)) << r.key;
}

struct stepCase {
    Option option;
    int from, to;
};
// clang-format off
constexpr stepCase kSteps[] = {
    {Option::TextSize, 100, 125}, {Option::TextSize, 125, 150}, {Option::TextSize, 150, 100},
    {Option::LeftHanded, 0, 1},   {Option::LeftHanded, 1, 0},
    {Option::MasterLevel, 0, 10}, {Option::MasterLevel, 55, 60}, {Option::MasterLevel, 100, 0},
};
// clang-format on

TEST(OptionTable, APressStepsToTheNextValueAndWrapsAfterTheLast) {
    // Levels go up to the next multiple of ten instead of adding ten: 55 gives 60, not 65. The
    // last value wraps to the first, 100 to 0 for a level and 150 to 100 for the text size.
    for (const stepCase& s : kSteps)
        EXPECT_EQ(options::next(s.option, s.from), s.to) << options::row(s.option).name << " from " << s.from;
    EXPECT_EQ(options::shown(Option::TextSize, 125), "125%");
    EXPECT_EQ(options::shown(Option::Haptics, 0), "Off");
    EXPECT_EQ(options::shown(Option::CrowdLevel, 40), "40%");
}

// --- Engine services ---------------------------------------------------------------

struct Options : FrontEnd {
    void SetUp() override { launch(); }
};

// The switch and the level are two views of one setting. Level 0 turns the switch off and mutes
// the engine, and a level above 0 turns it on again.
TEST_F(Options, TheMasterLevelAndTheSoundSwitchMoveTogether) {
    options::set(*engine, Option::MasterLevel, 0);
    EXPECT_FALSE(soundSwitch::storedOn(*engine));
    EXPECT_TRUE(engine->audio().muted());
    options::set(*engine, Option::MasterLevel, 30);
    EXPECT_TRUE(soundSwitch::storedOn(*engine));
    EXPECT_FALSE(engine->audio().muted());
    // The switch off reads as a level of 0, and on again gives the level back.
    soundSwitch::store(*engine, false);
    EXPECT_EQ(options::get(engine->settings(), Option::MasterLevel), 0);
    soundSwitch::store(*engine, true);
    EXPECT_EQ(options::get(engine->settings(), Option::MasterLevel), 30);
    // Turned on from a level of 0, it comes back at full.
    options::set(*engine, Option::MasterLevel, 0);
    soundSwitch::store(*engine, true);
    // The earlier 30 does not return here. Turning the switch off keeps the level for later, but
    // setting the level itself to 0 replaces it, which leaves full volume as the fallback.
    EXPECT_EQ(options::get(engine->settings(), Option::MasterLevel), 100);
}

// The heard volume is the master times the clip's own level, both as percentages: 50 and 40 give
// 0.5 x 0.4 = 0.2 for the whistle, and 50 and 20 give 0.1 for the crowd.
struct levelCase {
    int master, effects, crowd;
    float effectVolume, crowdVolume;  // for a clip played at volume 1
};
// clang-format off
constexpr levelCase kLevels[] = {
    {100, 100, 100, 1.0f,  1.0f},
    {50,  100, 100, 0.5f,  0.5f},
    {100, 40,  100, 0.4f,  1.0f},
    {100, 100, 20,  1.0f,  0.2f},
    {50,  40,  20,  0.2f,  0.1f},
    {100, 0,   100, 0.0f,  1.0f},
};
// clang-format on

TEST_F(Options, EachClipPlaysAtItsLevelUnderTheMaster) {
    engine->loadSceneNow("menuMain");
    platform::SceneObject& o = scene().create("speaker");
    auto& source = o.add<platform::AudioSource>();
    // The two clips differ only in their name, so it is the name that decides between the crowd
    // level and the effects level.
    const auto crowd = std::make_shared<platform::AudioClip>(
        platform::AudioClip{std::string(assets::kSoundCrowdCheer), 22050, {1, 2, 3}});
    const auto whistle = std::make_shared<platform::AudioClip>(
        platform::AudioClip{std::string(assets::kSoundWhistle), 22050, {1, 2, 3}});
    for (const levelCase& c : kLevels) {
        options::set(*engine, Option::MasterLevel, c.master);
        options::set(*engine, Option::EffectsLevel, c.effects);
        options::set(*engine, Option::CrowdLevel, c.crowd);
        // Without this the indices 0 and 1 below would still point at the first row's entries.
        engine->audio().played.clear();
        source.playOneShot(whistle, 1.0f);
        source.playOneShot(crowd, 1.0f);
        // Two entries are expected even when a level is 0: a silent clip is still recorded, with
        // volume 0.
        ASSERT_EQ(engine->audio().played.size(), 2u);
        EXPECT_NEAR(engine->audio().played[0].second, c.effectVolume, 1e-5f) << c.master << "/" << c.effects;
        EXPECT_NEAR(engine->audio().played[1].second, c.crowdVolume, 1e-5f) << c.master << "/" << c.crowd;
    }
}

// On a screen 1000 wide, 100 lies in the left half and 900 in the right. The stick belongs to the
// left half, or to the right one when mirrored.
struct touchCase {
    bool mirrored;
    float x;  // of a 1000-pixel-wide screen
    bool stick;
};
constexpr touchCase kTouches[] = {
    {false, 100.0f, true},
    {false, 900.0f, false},
    {true, 100.0f, false},
    {true, 900.0f, true},
};

TEST(LeftHanded, TheJoystickTakesTheOtherHalfOfTheScreen) {
    for (const touchCase& c : kTouches) {
        // A new Input for each row, so no finger or stick from the row before is still held down.
        platform::Input in;
        in.mirrored = c.mirrored;
        EXPECT_EQ(in.touchBegin(1, {c.x, 200.0f}, 1000), c.stick) << c.mirrored << " at " << c.x;
        EXPECT_EQ(in.joystick.active, c.stick);
    }
}

TEST_F(Options, LeftHandedButtonsStandInTheOtherCornerAndTheTouchHelpNamesTheRightThumb) {
    engine->input().device = platform::Input::Device::Touch;
    // Written straight to the store, not through options::set, so the mirrored state has to come
    // from loading the scene and running its frames.
    engine->settings().setInt("gridironLeftHanded", 1);
    engine->loadSceneNow("StadiumFormation");
    frames(2);
    EXPECT_TRUE(engine->input().mirrored);
    platform::UiSystem ui(*engine);
    const platform::ScreenRect snap = ui.screenRect(object("buttonSnap"));
    // Tests the button's right edge, so the whole button must lie in the left half. The later
    // check on its left edge asks the same of the right half.
    EXPECT_LT(snap.max().x, engine->screenWidth() / 2.0f);
    // Held by reference on purpose: the scene is not loaded again, so the same component shows the
    // new wording after the option changes.
    const platform::Text& help = *object("helpPanel").get<platform::Text>();
    EXPECT_EQ(help.touchText.rfind("Right thumb: steer", 0), 0u) << help.touchText;
    // And back, at once, when the option is turned off.
    options::set(*engine, Option::LeftHanded, 0);
    frames(1);
    EXPECT_FALSE(engine->input().mirrored);
    EXPECT_GT(ui.screenRect(object("buttonSnap")).min.x, engine->screenWidth() / 2.0f);
    EXPECT_EQ(help.touchText.rfind("Left thumb: steer", 0), 0u);
}

TEST_F(Options, LargerButtonsGrowOnlyOnATouchScreen) {
    for (auto device : {platform::Input::Device::Keys, platform::Input::Device::Touch}) {
        // Launched anew for each device, because the usual size must be measured while the large
        // buttons are still off.
        launch();
        engine->input().device = device;
        engine->loadSceneNow("StadiumFormation");
        frames(1);
        // A copy, since a reference would follow the component and the two sizes would always
        // compare equal.
        const glm::vec2 usual = object("buttonSnap").get<platform::UiRect>()->size;
        options::set(*engine, Option::LargeButtons, 1);
        frames(1);
        const glm::vec2 now = object("buttonSnap").get<platform::UiRect>()->size;
        if (device == platform::Input::Device::Touch)
            EXPECT_GT(now.x, usual.x);
        else
            EXPECT_EQ(now.x, usual.x);
    }
}

// --- Vibrations ---------------------------------------------------------------------

struct pulseCase {
    const char* what;
    bool tackle, bigHit;
    int score;  // points added
    bool enabled;
    // Pulses expected over the single frame after the events are raised.
    int pulses;
};
// clang-format off
constexpr pulseCase kPulses[] = {
    {"a tackle",              true,  false, 0, true,  1},
    {"a big hit",             false, true,  0, true,  1},
    {"a touchdown",           false, false, 6, true,  1},
    {"a quiet frame",         false, false, 0, true,  0},
    {"all with the switch off", true, true, 7, false, 0},
};
// clang-format on

TEST_F(Options, TacklesBigHitsAndScoresVibrateUnlessSwitchedOff) {
    engine->loadSceneNow("StadiumFormation");
    frames(1);
    for (const pulseCase& c : kPulses) {
        options::set(*engine, Option::Haptics, c.enabled ? 1 : 0);
        // The pulse counter belongs to the process and keeps running, so only the difference
        // across the frame means anything.
        const auto before = platform::haptics::pulses();
        // A tackle is reported by a call, while the big hit and the score are plain globalScript
        // values that have to be noticed during the next frame.
        if (c.tackle) hapticEvents::tackled();
        globalScript::bigHit = c.bigHit;
        globalScript::scoreHome += c.score;
        frames(1);
        EXPECT_EQ(platform::haptics::pulses() - before, std::uint64_t(c.pulses)) << c.what;
        // Clearing the flag and stepping once more ends this event, so the next row starts from a
        // quiet state and its pulses are its own.
        globalScript::bigHit = false;
        frames(1);
    }
    // The last row leaves the vibrations off in process-wide state, which would silence later
    // tests.
    platform::haptics::setEnabled(true);
}

// --- Colour measure -------------------------------------------------------------------

struct labPair {
    gen::Lab x, y;
    float delta;
};
// Published CIEDE2000 test pairs.
constexpr labPair kLabPairs[] = {
    {{50.0f, 2.6772f, -79.7751f}, {50.0f, 0.0f, -82.7485f}, 2.0425f},
    {{50.0f, 0.0f, 0.0f}, {50.0f, -1.0f, 2.0f}, 2.3669f},
    {{50.0f, 2.5f, 0.0f}, {73.0f, 25.0f, -18.0f}, 27.1492f},
    {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644f},
    {{50.0f, 2.5f, 0.0f}, {50.0f, 0.0f, -2.5f}, 4.3065f},
};

TEST(ColourMeasure, DeltaE2000MatchesThePublishedPairs) {
    for (const labPair& p : kLabPairs) {
        // Both orders are tried because the difference must be symmetric. The tolerance of 0.001
        // leaves room for float arithmetic and for the expected values having four decimals.
        EXPECT_NEAR(gen::deltaE2000(p.x, p.y), p.delta, 1e-3f);
        EXPECT_NEAR(gen::deltaE2000(p.y, p.x), p.delta, 1e-3f);
    }
}

TEST(ColourMeasure, DeficienciesKeepGreysAndMergeWhatTheyConfuse) {
    const gen::Color grey = gen::Color::rgb(128, 128, 128);
    const gen::Color red = gen::Color::rgb(200, 40, 40), green = gen::Color::rgb(90, 110, 30);
    // The Eagles' teal and the Packers' green, which a tritanope sees alike.
    const gen::Color teal = gen::Color::rgb(0, 76, 84), darkGreen = gen::Color::rgb(32, 70, 52);
    // A grey has no hue to lose, so each kind of vision must leave it within a difference of 1 of
    // itself.
    for (gen::Vision v : gen::kVisions)
        EXPECT_LT(gen::deltaE2000(gen::toLab(gen::seenWith(grey, v)), gen::toLab(grey)), 1.0f)
            << gen::visionName(v);
    // Both colours pass through the same vision before they are measured, which gives the
    // difference as that viewer sees it.
    auto apart = [](const gen::Color& a, const gen::Color& b, gen::Vision v) {
        return gen::deltaE2000(gen::toLab(gen::seenWith(a, v)), gen::toLab(gen::seenWith(b, v)));
    };
    EXPECT_LT(apart(red, green, gen::Vision::Deutan), apart(red, green, gen::Vision::Normal) / 2.0f);
    EXPECT_LT(apart(red, green, gen::Vision::Protan), apart(red, green, gen::Vision::Normal) / 2.0f);
    EXPECT_LT(apart(teal, darkGreen, gen::Vision::Tritan),
              apart(teal, darkGreen, gen::Vision::Normal) / 2.0f);
}

TEST(ColourSafeUniforms, EveryPairingTheComputerChangesForEndsFartherApart) {
    int changed = 0;
    // Ordered pairs: user against computer and the reverse are separate cases, because only the
    // computer's side ever changes its jersey.
    for (const assets::Team& u : assets::kTeams)
        for (const assets::Team& c : assets::kTeams) {
            if (u.name == c.name) continue;
            // Dereferenced unchecked, so every team in kTeams needs an entry in the colour table.
            const gen::TeamColors& user = *gen::findTeamColors(u.name);
            const gen::TeamColors& computer = *gen::findTeamColors(c.name);
            const float home = gen::leastDifference(user.jersey, computer.jersey);
            const float away = gen::leastDifference(user.jersey, gen::kAwayJersey);
            const bool changes = gen::computerWearsAway(u.name, c.name);
            // The rule worked out from its parts: the home jerseys are too close, and the away
            // jersey lies farther from the user's than the computer's home one does.
            EXPECT_EQ(changes, home < gen::kTooClose && away > home) << u.name << " v " << c.name;
            if (changes) {
                // Asks for more than the rule does. Being farther apart than before is not enough;
                // the new pairing must also reach the threshold.
                EXPECT_GE(away, gen::kTooClose) << u.name << " v " << c.name;
                ++changed;
            }
        }
    // Keeps the checks inside the branch from passing only because no pairing ever got there.
    EXPECT_GT(changed, 0);
    // The closest pairs of all: black against black, and blues a protan cannot split.
    EXPECT_TRUE(gen::computerWearsAway("Saints", "Steelers"));
    EXPECT_TRUE(gen::computerWearsAway("Bills", "Ravens"));
    // The white jerseys of the Buccaneers need no change against a dark one.
    EXPECT_FALSE(gen::computerWearsAway("Steelers", "Buccaneers"));
}

// --- The options screen by keys -------------------------------------------------------------

TEST_F(Options, TheScreenIsUsableByKeysAndItsBackReturnsToTheMainMenu) {
    engine->loadSceneNow("menuMain");
    frames(1);
    platform::UiSystem ui(*engine);
    // The main menu's last choice leads there.
    ui.refreshFocus(scene());
    // Bounded, so a button that the focus never reaches ends in the assertion below and not in an
    // endless loop.
    for (int i = 0; i < 8 && ui.focusedButton() != object("buttonOptions").get<platform::Button>(); ++i)
        ASSERT_TRUE(ui.key(scene(), "Down"));
    ASSERT_EQ(ui.focusedButton(), object("buttonOptions").get<platform::Button>());
    ASSERT_TRUE(ui.key(scene(), "Enter"));
    // A second of frames for the change of scene to finish; the press alone does not mean that the
    // new scene is there.
    frames(60);
    ASSERT_EQ(engine->sceneName(), "menuOptions");
    frames(1);
    EXPECT_EQ(engine->statusLine(), "Options");
    // The focus walks the rows; Enter presses the focused control.
    ui.refreshFocus(scene());
    ASSERT_NE(ui.focusedButton(), nullptr);
    int steps = 0;
    while (ui.focusedButton() != object("optionTextSize").get<platform::Button>() && steps++ < 20)
        ASSERT_TRUE(ui.key(scene(), "Down"));
    // If the button is found after n presses, steps is n. If the loop runs out, the last failed
    // test still increments and leaves 21, so both outcomes can be told apart here.
    ASSERT_LT(steps, 20);
    ASSERT_TRUE(ui.key(scene(), "Enter"));
    // One press steps from 100 to 125, and the button's label must follow the stored value.
    EXPECT_EQ(options::get(engine->settings(), Option::TextSize), 125);
    EXPECT_EQ(object("optionTextSize").get<platform::Button>()->label, "125%");
    ASSERT_TRUE(ui.key(scene(), "Escape"));
    frames(60);
    EXPECT_EQ(engine->sceneName(), "menuMain");
}

}  // namespace
