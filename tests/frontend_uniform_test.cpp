// Jersey numbers and skin tones on the player models: the decal table, what
// a number keeps, the user's models reading the store, the computer's
// models, and the match players' slots, numbers and parts.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>

#include "frontend/uniformScript.h"
#include "frontend_fixture.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "players/roster.h"
#include "scenes/uniform_parts.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;
using frontend::DigitSet;

namespace {

// Pins planJerseyNumber at the edges of its ranges. Zero uses the ones set on the first decal, 1
// to 9 the single set there, and 10 to 99 split over the second and third, so 54 gives tens 5 and
// ones 4. From 100 up the pair stays shown with its old textures, and below zero the first decal
// does.
TEST(JerseyNumber, TheDecalTable) {
    struct Case {
        int n;
        // Per decal: '-' hidden, 'k' shown keeping its texture, else the set
        // (s single, t tens, o ones) and the digit.
        const char* d1;
        const char* d2;
        const char* d3;
    };
    const Case cases[] = {
        {0, "o0", "-", "-"},   {1, "s1", "-", "-"},      {7, "s7", "-", "-"},      {9, "s9", "-", "-"},
        {10, "-", "t1", "o0"}, {54, "-", "t5", "o4"},    {73, "-", "t7", "o3"},    {99, "-", "t9", "o9"},
        {100, "-", "k", "k"},  {150, "-", "k", "k"},     {INT_MAX, "-", "k", "k"}, {-1, "k", "-", "-"},
        {-100, "k", "-", "-"}, {INT_MIN, "k", "-", "-"},
    };
    // Packs a decal into the table's short code. Hidden is tested first, and the digit is left out
    // for hidden and kept decals, so the table makes no demand on its value there.
    auto spell = [](const frontend::DecalLook& d) -> std::string {
        if (!d.shown) return "-";
        switch (d.set) {
            case DigitSet::Keep:
                return "k";
            case DigitSet::Single:
                return "s" + std::to_string(d.digit);
            case DigitSet::Tens:
                return "t" + std::to_string(d.digit);
            case DigitSet::Ones:
                return "o" + std::to_string(d.digit);
        }
        return "?";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto plan = frontend::planJerseyNumber(c.n);
        EXPECT_EQ(spell(plan[0]), c.d1);
        EXPECT_EQ(spell(plan[1]), c.d2);
        EXPECT_EQ(spell(plan[2]), c.d3);
    }
}

// One user model (slot 7) and one computer model on an otherwise empty scene.
struct Models : FrontEnd {
    // The scene builder reads this through the captured fixture each time it runs, so a test that
    // changes it must load the scene again to see the effect.
    int computerTone = 3;
    void SetUp() override {
        launch();
        engine->registerScene("models", [this](Scene& scene) {
            SceneObject& user = scene.create("user");
            scenes::addFigureParts(scene, user);
            scenes::addUserUniform(scene, user, 7);
            SceneObject& cpu = scene.create("cpu");
            scenes::addFigureParts(scene, cpu);
            scenes::addComputerUniform(scene, cpu, "computerTB").skinToneNum = computerTone;
            SceneObject& preview = scene.create("preview");
            scenes::addFigureParts(scene, preview);
            // The preview gets its parts but no uniform script; menuPlayer alone dresses it.
            preview.add<menuPlayer>();
        });
    }
    // A missing renderer and a material without a texture both read as "none", so callers can
    // compare strings without checking for null.
    static std::string tex(const Renderer* r) {
        auto t = r ? r->material.mainTexture() : nullptr;
        return t ? t->path : "none";
    }
    // Takes the last character of the path, so "Textures/Numbers/number7" gives "7". "none" is
    // passed through whole, since its last letter would look like a digit's result.
    static std::string digitOf(const Renderer* r) {
        std::string p = tex(r);
        return p == "none" ? p : p.substr(p.size() - 1);
    }
    // "7", or "5|4" for the two-digit decals, from what is shown.
    static std::string shows(const frontend::UniformLook& u) {
        // Exactly two states pass: the first decal alone, or the second and third together. A mix,
        // or no decal at all, fails the expectations here even if the returned text happens to
        // match.
        if (u.rend1Object->activeSelf()) {
            EXPECT_FALSE(u.rend2Object->activeSelf());
            EXPECT_FALSE(u.rend3Object->activeSelf());
            return digitOf(u.rend1);
        }
        EXPECT_TRUE(u.rend2Object->activeSelf());
        EXPECT_TRUE(u.rend3Object->activeSelf());
        return digitOf(u.rend2) + "|" + digitOf(u.rend3);
    }
    uniformScript& user() { return *scene().findAny("user")->get<uniformScript>(); }
    menuPlayer& preview() { return *scene().findAny("preview")->get<menuPlayer>(); }
    // The four parts' textures: "helmetChiefs jerseyChiefs legsChiefs pantsChiefs".
    std::string wears() {
        std::string out;
        for (Renderer* r : {preview().helmetRenderer, preview().jerseyRenderer, preview().legsRenderer,
                            preview().pantsRenderer}) {
            std::string path = tex(r);
            // For "none" there is no slash: find_last_of returns npos, adding 1 wraps to 0, and
            // substr keeps the whole word.
            out += (out.empty() ? "" : " ") + path.substr(path.find_last_of('/') + 1);
        }
        return out;
    }
    uniformScriptComputer& cpu() { return *scene().findAny("cpu")->get<uniformScriptComputer>(); }
};

TEST_F(Models, AUserModelReadsItsSlotFromTheStoreAndCreatesTheArrays) {
    // The keys must be stored before the scene loads, because the models read them as they start.
    engine->settings().setInt("savedNum7", 73);
    engine->settings().setInt("savedSkinTone7", 3);
    engine->settings().setInt("savedNum8", 12);
    // No array may exist yet, or the test could not show that the first user model creates them.
    ASSERT_FALSE(G::numbers);
    ASSERT_FALSE(G::skins);
    engine->loadSceneNow("models");
    ASSERT_TRUE(G::numbers && G::skins);
    EXPECT_EQ(G::numPlayer[7], 73);
    // The scene's model has slot 7, yet slot 8 is filled too: creating the arrays reads the other
    // slots' keys as well.
    EXPECT_EQ((*G::numbers)[8], 12);
    EXPECT_EQ((*G::skins)[7], 3);
    EXPECT_EQ((*G::skins)[1], 1) << "a key never written leaves the start value";
    EXPECT_EQ(shows(user()), "7|3");
    EXPECT_EQ(tex(user().rend2), "Textures/Numbers/number7");
    EXPECT_EQ(tex(user().rend3), "Textures/Numbers/number3");
    for (const Renderer* r : {user().rendArms, user().rendFace, user().rendHands})
        EXPECT_EQ(tex(r), "Textures/Arms/SkinTone3");
}

TEST_F(Models, ANumberTouchesOnlyTheDecalsAndKeepsWhatTheTableKeeps) {
    engine->loadSceneNow("models");
    const std::string skin = tex(user().rendArms);
    // In order: each number starts from what the one before left.
    const std::pair<int, const char*> steps[] = {{0, "0"},     {9, "9"},  {10, "1|0"}, {54, "5|4"},
                                                 {123, "5|4"}, {-5, "9"}, {99, "9|9"}, {3, "3"}};
    // 123 keeps the pair that 54 left, so "5|4" stays. For -5 the first decal returns with the 9
    // it was given three steps earlier, because hiding a decal leaves its texture in place.
    for (auto [n, want] : steps) {
        SCOPED_TRACE(n);
        (*G::numbers)[7] = n;
        // Called directly, so the new number is applied without running a frame.
        user().checkJerseyNumber();
        EXPECT_EQ(shows(user()), want);
        // The field holds the raw number, even 123 or -5, which the decals do not spell out.
        EXPECT_EQ(std::get<int>(user().classInfo().findField("jersyNumber")->get(&user())), n);
        EXPECT_EQ(tex(user().rendArms), skin);
    }
}

TEST_F(Models, AComputerModelWearsItsPositionsNumberAndTone) {
    engine->loadSceneNow("models");
    // The number 28 comes with the name computerTB; the tone below is the fixture's 3.
    EXPECT_EQ(cpu().jersyNumber, 28);
    EXPECT_EQ(shows(cpu()), "2|8");
    EXPECT_EQ(tex(cpu().rendFace), "Textures/Arms/SkinTone3");
    // Tone 0 keeps the scene's material.
    computerTone = 0;
    // Loading again builds a new model with tone 0, whose material never had a texture, hence
    // "none".
    engine->loadSceneNow("models");
    EXPECT_EQ(tex(cpu().rendFace), "none");
}

TEST_F(Models, SkinIsReappliedEveryFrameOnlyInTheTeamEditor) {
    engine->loadSceneNow("models");
    (*G::skins)[7] = 2;
    // The array now says 2, but this scene is not the editor, so a frame leaves the tone 1 applied
    // at the start.
    engine->stepFrame();
    EXPECT_EQ(tex(user().rendArms), "Textures/Arms/SkinTone1")
        << "outside the editor the tone is applied at start";
    // The direct call reads the array afresh and brings the model to tone 2.
    user().checkSkinTone();
    EXPECT_EQ(tex(user().rendHands), "Textures/Arms/SkinTone2");
}

// The preview dresses only when something it shows changed, and then looks
// as a preview dressed every frame would.
TEST_F(Models, ThePreviewFollowsItsTeamItsNameAndItsParts) {
    G::teamNamePlayer = "Chiefs";
    G::teamNameComputer = "Buccaneers";
    engine->loadSceneNow("models");
    engine->stepFrame();
    EXPECT_EQ(wears(), "helmetChiefs jerseyChiefs legsChiefs pantsChiefs");
    G::teamNamePlayer = "Packers";
    engine->stepFrame();
    EXPECT_EQ(wears(), "helmetPackers jerseyPackers legsPackers pantsPackers");
    // Another hand changes a part: the next frame puts the uniform back.
    preview().jerseyRenderer->material.setMainTexture(nullptr);
    // The team name is the same as in the last frame, so the preview has to notice the missing
    // jersey texture itself and not only a change of name.
    engine->stepFrame();
    EXPECT_EQ(wears(), "helmetPackers jerseyPackers legsPackers pantsPackers");
    // Team 2 dresses from teamNameComputer; until now the preview followed teamNamePlayer.
    preview().team = 2;
    engine->stepFrame();
    EXPECT_EQ(wears(), "helmetBuccaneers jerseyBuccaneers legsBuccaneers pantsBuccaneers");
    // A part that goes away is looked for again, as a dressing would.
    scene().destroy(*preview().helmet);
    engine->stepFrame();
    // The renderer went with the destroyed helmet, so the stored pointer has to be cleared and not
    // left pointing at a dead object.
    EXPECT_EQ(preview().helmetRenderer, nullptr);
    EXPECT_FALSE(preview().helmet);
    G::teamNameComputer.reset();
    engine->stepFrame();
    // The helmet reads "none" because its renderer is gone, the other three because their
    // materials hold no texture.
    EXPECT_EQ(wears(), "none none none none") << "no team name: paths that hold no texture";
}

using StadiumUniforms = FrontEnd;

TEST_F(StadiumUniforms, EveryPlayerCarriesItsSlotOrItsNumberAndTheFourUniformParts) {
    launch();
    // Slot 6 is the quarterback's, and the number has to be stored before the stadium loads; the
    // check on playerQB further down expects it as "1|2".
    engine->settings().setInt("savedNum6", 12);
    engine->loadSceneNow("Stadium");
    engine->stepFrame();
    EXPECT_EQ(scenes::userSlotOf("playerQB"), 6);
    // Slots count from 1, so 0 is the answer for a name that is no user player.
    EXPECT_EQ(scenes::userSlotOf("computerQB"), 0);
    EXPECT_EQ(scenes::userSlotOf("menuMain"), 0);
    // The result is used as a plain C string, so the roster's class names have to end in a null
    // character.
    auto user = [](int slot) { return players::userSlot(slot).className.data(); };
    std::set<int> computerNumbers;
    for (int slot = 1; slot <= 22; ++slot) {
        SCOPED_TRACE(user(slot));
        SceneObject* p = engine->scene()->findAny(user(slot));
        ASSERT_NE(p, nullptr);
        auto* u = p->get<uniformScript>();
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->slotInArray, slot);
        EXPECT_EQ(scenes::userSlotOf(user(slot)), slot);
        for (const char* part : {"helmet", "Jersey", "Legs", "Pants"})
            EXPECT_NE(p->findChild(part), nullptr) << part;

        // Adding 6 skips the letters of "player", so "playerQB" becomes "computerQB": each user
        // slot has a computer player at the same position.
        std::string name = std::string("computer") + (user(slot) + 6);
        SceneObject* c = engine->scene()->findAny(name);
        ASSERT_NE(c, nullptr) << name;
        auto* uc = c->get<uniformScriptComputer>();
        ASSERT_NE(uc, nullptr) << name;
        // A tone of 0 would leave the scene's material showing, so a computer player needs a real
        // tone from 1 to 3.
        EXPECT_GE(uc->skinToneNum, 1);
        EXPECT_LE(uc->skinToneNum, 3);
        computerNumbers.insert(uc->jersyNumber);
        for (const char* part : {"helmet", "Jersey", "Legs", "Pants"})
            EXPECT_NE(c->findChild(part), nullptr) << part;
    }
    // A set drops duplicates, so 22 entries from 22 players mean that all the numbers differ.
    EXPECT_EQ(computerNumbers.size(), 22u) << "no two computer players share a number";
    auto* qb = engine->scene()->findAny("playerQB")->get<uniformScript>();
    EXPECT_EQ(Models::shows(*qb), "1|2");

    // The touchdown cut scene's figure: the four parts, dressed as the user's
    // team, playing the chosen celebration.
    SceneObject* celebrant = engine->scene()->findAny("cameraTDplayer");
    ASSERT_NE(celebrant, nullptr);
    for (const char* part : {"helmet", "Jersey", "Legs", "Pants"})
        EXPECT_NE(celebrant->findChild(part), nullptr) << part;
    G::teamNamePlayer = "Eagles";
    G::celebrationName = "celebrationSalsa";
    // The team changes after the scene has loaded, so the figure needs a frame to put on the new
    // jersey.
    engine->stepFrame();
    EXPECT_EQ(celebrant->findChild("Jersey")->get<Renderer>()->material.mainTexture()->path,
              "Textures/jerseys/jerseyEagles");
    // The operation is looked up by name and invoked without arguments; it takes the celebration
    // from celebrationName, which therefore has to be set first.
    const OpInfo* play = celebrant->getByClass("tdCelebrationPlayer")->classInfo().findOp("playAnimation");
    invoke(*play, celebrant->getByClass("tdCelebrationPlayer"), {});
    EXPECT_EQ(celebrant->get<Animator>()->state(), "celebrationSalsa");
}

}  // namespace
