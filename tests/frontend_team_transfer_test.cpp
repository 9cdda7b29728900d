// Export and import of the user's team in the editor: the document in the
// data folder, an import that shows what it would change before Apply, and
// documents that are damaged or no team at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "frontend/menuMyTeam.h"
#include "frontend/teamTransfer.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "state/globalScript.h"
#include "tests/game_on_store.h"

using G = globalScript;
using namespace platform;
namespace fs = std::filesystem;

namespace {

// Every test starts in the editor scene on a settings path whose folder does not exist yet, so it
// sees start values. Launching again on the same path acts as a new session that knows only what
// reached the disk. The exported document lies in that same folder, beside settings.json.
struct Transfer : GameOnStore {
    void SetUp() override {
        GameOnStore::SetUp();
        std::filesystem::remove_all(dir);  // the first save makes it
        launch(path);
    }
    // Hides the base class's two-argument launch, so a test names only the store: the file path,
    // or an empty string for a session in memory.
    void launch(const std::string& store) { GameOnStore::launch("menuMyTeam", store); }
    menuMyTeam& editor() { return *object("MENU").get<menuMyTeam>(); }
    std::string shownText() { return object("transferText").get<Text>()->text; }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string document() const { return (dir / frontend::kTeamDocument).string(); }
    // SetUp removed the folder, so a document written before any save needs it made first.
    void writeDocument(const std::string& text) const {
        fs::create_directories(dir);
        writeFile(document(), text);
    }
    // A missing file reads as an empty string, so comparing two readings also catches a file that
    // appeared in between.
    std::string storedFile() const { return readFile(path); }
};

}  // namespace

TEST_F(Transfer, AnExportedTeamComesBackOnlyWhenApplied) {
    object("teamNameText").get<InputField>()->setText("Owls");
    G::teamNamePlayer = "Saints";
    G::numPlayer[9] = 42;
    G::skinTone[2] = 3;
    EXPECT_FALSE(shown("windowTransfer"));
    editor().exportTeam();
    EXPECT_TRUE(shown("windowTransfer"));
    EXPECT_FALSE(shown("buttonImportApply"));
    EXPECT_EQ(shownText(), "Your team was exported to " + document() + ".");
    const auto doc = nlohmann::json::parse(std::ifstream(document()));
    EXPECT_EQ(doc["gridiron-settings"], 1);
    EXPECT_EQ(doc["strings"]["savedTeamName"], "Owls");
    EXPECT_EQ(doc["ints"]["savedNum9"], 42);
    // The 22 slots hold one savedNum and one savedSkinTone each, which makes 44; a further whole
    // number in the document would break the count.
    EXPECT_EQ(doc["ints"].size(), 44u);
    EXPECT_FALSE(doc["ints"].contains("savedPlayoffRound"));
    editor().closeTransfer();

    // Another team in the editor, then the import.
    launch(path);
    // Differs from the document's 42, so the check for 5 after importTeam can tell a plan from a
    // change already made.
    G::numPlayer[9] = 5;
    const std::string before = storedFile();
    editor().importTeam();
    EXPECT_EQ(
        shownText(),
        "Team name Enter Name becomes Owls; Helmet Chiefs becomes Saints; 1 jersey number changes; 1 skin "
        "tone changes. Apply it?");
    EXPECT_TRUE(shown("buttonImportApply"));
    EXPECT_EQ(G::numPlayer[9], 5) << "nothing changes before Apply";
    EXPECT_EQ(storedFile(), before);
    editor().applyImport();
    EXPECT_FALSE(shown("windowTransfer"));
    EXPECT_EQ(G::numPlayer[9], 42);
    // A jersey number is held twice, in numPlayer and in the array behind numbers that the models
    // read; Apply has to bring both to 42.
    EXPECT_EQ((*G::numbers)[9], 42);
    EXPECT_EQ(G::skinTone[2], 3);
    EXPECT_EQ(G::teamName.value_or(""), "Owls");
    EXPECT_EQ(G::teamNamePlayer.value_or(""), "Saints");
    EXPECT_EQ(object("teamNameText").get<InputField>()->text, "Owls");
    // A second Settings object reads the file itself, so this passes only if Apply has saved to
    // disk.
    EXPECT_EQ(Settings(path).getInt("savedNum9", 0), 42);
    // Applying again does nothing: the plan is spent.
    G::numPlayer[9] = 6;
    editor().applyImport();
    EXPECT_EQ(G::numPlayer[9], 6);
}

TEST_F(Transfer, AnImportIsCheckedKeyByKey) {
    struct Case {
        const char* document;  // "" : no file
        std::string shown;
        bool canApply;
    };
    // In the first case 4.5 is no whole number and tone 9 is refused, so slot 3 and slot 4 fall
    // back to 1, which the editor already holds; only slot 5, now 77, counts as a change. In the
    // second the name is cut to 20 characters, ending in "Te".
    const Case cases[] = {
        {R"({"gridiron-settings": 1, "ints": {"savedNum3": 4.5, "savedSkinTone4": 9, "savedNum5": 77}})",
         "1 jersey number changes. Its jersey numbers and skin tones could not be read and take start "
         "values. "
         "Apply it?",
         true},
        {R"({"gridiron-settings": 1, "strings": {"savedTeamName": "An Extremely Long Team Name"}})",
         "Team name Enter Name becomes An Extremely Long Te. Its team name is shortened to what the game "
         "shows. "
         "Apply it?",
         true},
        {R"({"gridiron-settings": 1, "ints": {"savedNum1": 1, "savedPlayoffRound": 4}})",
         "The imported team is the same as yours.", false},
        {R"({"gridiron-settings": 1, "ints": {"savedPlayoffRound": 4}})", "That document holds no team.",
         false},
        {"not a team", "That is not an exported team.", false},
        {"", "There is no " + (std::string) "{doc}" + " to import.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // Clears the document of the case before, so that the last case really finds no file.
        fs::remove(document());
        if (*c.document) writeDocument(c.document);
        std::string want = c.shown;
        // The folder is named per test at run time, so the table holds a five-character marker
        // that is swapped for the real path here.
        if (auto at = want.find("{doc}"); at != std::string::npos) want.replace(at, 5, document());
        const auto numbers = G::numPlayer;
        editor().importTeam();
        EXPECT_EQ(shownText(), want);
        EXPECT_EQ(shown("buttonImportApply"), c.canApply);
        EXPECT_EQ(G::numPlayer, numbers);
        EXPECT_EQ(G::playoffRound, 1) << "an import is a team, not a playoff run";
    }
    // The first case applied: the unreadable number takes its start value.
    writeDocument(cases[0].document);
    // Slot 3 must leave its start value first, or the fall back from 4.5 to 1 would not show.
    G::numPlayer[3] = 12;
    // The loop ended on an import with nothing to apply, so a new plan is needed before
    // applyImport can act.
    editor().importTeam();
    editor().applyImport();
    EXPECT_EQ(G::numPlayer[3], 1);
    EXPECT_EQ(G::numPlayer[5], 77);
    EXPECT_EQ(G::skinTone[4], 1);
}

TEST_F(Transfer, ASessionWithoutFilesSaysSo) {
    // Replaces the engine SetUp made on a file; with an empty store there is no folder to write to
    // or read from.
    launch("");
    editor().exportTeam();
    EXPECT_EQ(shownText(), "Your team could not be exported to nowhere: this session keeps no files.");
    editor().importTeam();
    EXPECT_EQ(shownText(), "This session keeps no files to import from.");
    EXPECT_FALSE(shown("buttonImportApply"));
}
