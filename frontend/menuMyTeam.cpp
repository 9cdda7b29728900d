/*
 * Edits the player's team: picker windows, celebration, jersey numbers, name, and export or import
 * of the whole team. Edits go into globalScript first; the uniforms are then told to check their
 * numbers and setPlayerPrefs writes the state to the settings. The typed name is the exception,
 * staying in its input field until takeName copies it on the way to the next scene or the bracket.
 * An import is done in two steps, with planned_ carrying the plan from importTeam to applyImport.
 * choiceMark and previewLabel are separate components that poll this state every frame, so the
 * editor does not have to notify them.
 */
#include "frontend/menuMyTeam.h"

#include <utility>

#include "frontend/playerPrefs.h"
#include "frontend/sceneNames.h"
#include "frontend/uniformScript.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/reflect.h"
#include "platform/render.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "players/roster.h"
#include "state/globalScript.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

using G = globalScript;

// Registers setNumber1 to setNumber22 by folding over N from 0 to 21. The slot is a template
// argument because an operation is a plain member function without parameters.
template <int... N>
void menuMyTeam::describeNumbers(platform::ClassBuilder<menuMyTeam>& c, std::integer_sequence<int, N...>) {
    (c.op("setNumber" + std::to_string(N + 1), &menuMyTeam::setNumberOp<N + 1>), ...);
}

// Takes the operation names from kCelebrations, so a row added to that table gets its operation
// here without another edit.
template <std::size_t... I>
void menuMyTeam::describeCelebrations(platform::ClassBuilder<menuMyTeam>& c, std::index_sequence<I...>) {
    (c.op(frontend::kCelebrations[I].operation, &menuMyTeam::celebrationOp<I>), ...);
}

void menuMyTeam::describe(platform::ClassBuilder<menuMyTeam>& c) {
    c.field("buttonCelebrationAd", &menuMyTeam::buttonCelebrationAd)
        .field("buttonCelebrationAd1", &menuMyTeam::buttonCelebrationAd1)
        .field("buttonCelebrationAd2", &menuMyTeam::buttonCelebrationAd2)
        .field("buttonClose", &menuMyTeam::buttonClose)
        .field("buttonStart", &menuMyTeam::buttonStart)
        .field("buttonSetName", &menuMyTeam::buttonSetName)
        .readOnly("animCelebration", platform::ValueType::Object,
                  [](const menuMyTeam& m) {
                      // The member is a pointer to an Animator, so what is shown to reflection is
                      // the object that carries it, or an empty value when there is none.
                      return m.animCelebration
                                 ? platform::Value(platform::ObjectRef(&m.animCelebration->object()))
                                 : platform::Value();
                  })
        .field("celebrationName", &menuMyTeam::celebrationName)
        .field("windowCelebrations", &menuMyTeam::windowCelebrations)
        .field("windowHelmets", &menuMyTeam::windowHelmets)
        .field("windowJerseys", &menuMyTeam::windowJerseys)
        .field("windowJerseyNumbers", &menuMyTeam::windowJerseyNumbers)
        .field("windowPlay", &menuMyTeam::windowPlay)
        .field("windowSkins", &menuMyTeam::windowSkins)
        .field("numberText", &menuMyTeam::numberText);
    // The array is indexed by slot, and the published names match the index: player1 reads
    // player[1]. Element 0 is not published.
    for (int i = 1; i <= 22; ++i) {
        c.readOnly("player" + std::to_string(i), platform::ValueType::Object, [i](const menuMyTeam& m) {
            return frontend::objectOrAbsent(m.player[static_cast<std::size_t>(i)]);
        });
    }
    c.field("teamNameText", &menuMyTeam::teamNameText);
    frontend::describeLoadingGuard(c, &menuMyTeam::sceneChange);
    c.op("closeWindows", &menuMyTeam::closeWindows)
        .op("pickCelebrations", &menuMyTeam::pickCelebrations)
        .op("pickHelmet", &menuMyTeam::pickHelmet)
        .op("pickJersey", &menuMyTeam::pickJersey)
        .op("pickJerseyNumbers", &menuMyTeam::pickJerseyNumbers)
        .op("pickSkinTone", &menuMyTeam::pickSkinTone)
        .op("openPlayWindow", &menuMyTeam::openPlayWindow)
        .op("closePlayWindow", &menuMyTeam::closePlayWindow)
        .op("setName", &menuMyTeam::setName)
        .op("unlockCelebrations", &menuMyTeam::unlockCelebrations)
        .op("setNumbers", &menuMyTeam::setNumbers)
        .op("getPlayerPrefs", &menuMyTeam::getPlayerPrefs)
        .op("setPlayerPrefs", &menuMyTeam::setPlayerPrefs)
        .op("nextScene", &menuMyTeam::nextScene)
        .op("loadPlayoffBracket", &menuMyTeam::loadPlayoffBracket)
        .op("back", &menuMyTeam::back)
        .field("windowTransfer", &menuMyTeam::windowTransfer)
        .field("transferText", &menuMyTeam::transferText)
        .field("buttonImportApply", &menuMyTeam::buttonImportApply)
        .op("exportTeam", &menuMyTeam::exportTeam)
        .op("importTeam", &menuMyTeam::importTeam)
        .op("applyImport", &menuMyTeam::applyImport)
        .op("closeTransfer", &menuMyTeam::closeTransfer);
    // Both sequences are built from sizes known at compile time: the length of the table, and the
    // 22 slots.
    describeCelebrations(c, std::make_index_sequence<frontend::kCelebrations.size()>{});
    describeNumbers(c, std::make_integer_sequence<int, 22>{});
}
GRIDIRON_DEFINE_COMPONENT(menuMyTeam, platform::Component)

namespace {

// An empty reference is skipped, so a scene may leave out any of these windows or buttons.
void show(const platform::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}

uniformScript* uniformOf(const platform::ObjectRef& o) { return o ? o->get<uniformScript>() : nullptr; }

}  // namespace

// --- Start and every frame -------------------------------------------------------

void menuMyTeam::start() {
    // An array that already exists is kept with its numbers; only a scene entered without one gets
    // zeros. setNumber updates the array only if it is there.
    if (!G::numbers) G::numbers.emplace().fill(0);
    celebrationName = G::celebrationName.value_or("");
    // Slot 6's model performs the celebrations. Without that model or its Animator the pointer is
    // null and playCelebration does nothing, though a choice is still recorded.
    animCelebration = player[6] ? player[6]->get<platform::Animator>() : nullptr;
    for (auto* w : {&buttonClose, &buttonStart, &windowCelebrations, &windowHelmets, &windowJerseyNumbers,
                    &windowSkins, &windowPlay})
        show(*w, false);
    show(windowTransfer, false);
    // The settings are read before the uniforms check their numbers, so the models are dressed
    // from the loaded state.
    getPlayerPrefs();
    setNumbers();
}

void menuMyTeam::update() {
    // These lines only hide. unlockCelebrations and chooseCelebration just set a flag, and the
    // matching button goes at the next update.
    if (G::unlockedCelebrations) show(buttonCelebrationAd, false);
    if (G::unlockedCelebrations1) show(buttonCelebrationAd1, false);
    if (G::unlockedCelebrations2) show(buttonCelebrationAd2, false);
}

void menuMyTeam::setNumbers() {
    for (int i = 1; i <= 22; ++i)
        if (uniformScript* u = uniformOf(player[static_cast<std::size_t>(i)])) u->checkJerseyNumber();
}

// --- Windows -------------------------------------------------------------------------

void menuMyTeam::closeWindows() {
    // Leaves windowPlay and windowTransfer alone; closePlayWindow and closeTransfer close those.
    // buttonStart is hidden too, until setName shows it again.
    for (auto* w : {&buttonStart, &windowCelebrations, &windowHelmets, &windowJerseyNumbers, &buttonClose,
                    &windowSkins})
        show(*w, false);
}

// Plays the current celebration as its window opens. Like the other pickers it hides its rivals
// one by one instead of calling closeWindows, which would also hide buttonStart.
void menuMyTeam::pickCelebrations() {
    playCelebration();
    show(windowCelebrations, true);
    show(windowHelmets, false);
    show(windowJerseyNumbers, false);
    show(buttonClose, true);
    show(windowSkins, false);
    if (G::unlockedCelebrations2) show(buttonCelebrationAd, false);
}

void menuMyTeam::pickHelmet() {
    show(windowCelebrations, false);
    show(windowHelmets, true);
    show(windowJerseyNumbers, false);
    show(buttonClose, true);
    show(windowSkins, false);
}

void menuMyTeam::pickJersey() {
    show(windowCelebrations, false);
    show(windowHelmets, false);
    show(windowJerseyNumbers, false);
    show(buttonClose, true);
    show(windowSkins, false);
}

void menuMyTeam::pickJerseyNumbers() {
    show(windowCelebrations, false);
    show(windowHelmets, false);
    show(windowJerseyNumbers, true);
    show(buttonClose, true);
    show(windowSkins, false);
}

void menuMyTeam::pickSkinTone() {
    show(windowCelebrations, false);
    // This picker also takes buttonStart away, which the others leave as it was.
    show(buttonStart, false);
    show(windowHelmets, false);
    show(windowJerseyNumbers, false);
    show(buttonClose, true);
    show(windowSkins, true);
}

void menuMyTeam::openPlayWindow() {
    // Clears the pickers first, so the play window does not open over one of them.
    closeWindows();
    show(windowPlay, true);
}

void menuMyTeam::closePlayWindow() {
    closeWindows();
    show(windowPlay, false);
}

// --- Name, celebrations, numbers ------------------------------------------------------

void menuMyTeam::setName() {
    show(buttonStart, true);
    setPlayerPrefs();
}

void menuMyTeam::unlockCelebrations() { G::unlockedCelebrations = true; }

void menuMyTeam::playCelebration() {
    if (animCelebration) animCelebration->play(celebrationName);
}

// The index comes from a template argument made from the table's size, so it is in range. A gated
// celebration returns before anything changes, leaving the earlier choice in place.
void menuMyTeam::chooseCelebration(std::size_t i) {
    const frontend::Celebration& c = frontend::kCelebrations[i];
    if (c.gated && !G::unlockedCelebrations2) return;
    G::unlockedCelebrations = true;
    G::celebrationName = c.name;
    // Set before the call below, because playCelebration plays whatever this member names.
    celebrationName = c.name;
    playCelebration();
}

// The typed text: the number field's input, or its plain label.
static const std::string* typedNumber(const platform::ObjectRef& o) {
    if (!o) return nullptr;
    // The input field wins if the object has both components. The pointer leads into the component
    // itself, so it must be read before the text or the object changes.
    if (const auto* f = o->get<platform::InputField>()) return &f->text;
    if (const auto* t = o->get<platform::Text>()) return &t->text;
    return nullptr;
}

void menuMyTeam::setNumber(int slot) {
    const std::string* text = typedNumber(numberText);
    // A missing object and text that does not parse both end as nullopt, so one test covers them.
    std::optional<int> n = text ? platform::parseInt(*text) : std::nullopt;
    if (!n) return;  // not a number: nothing changes and nothing is written
    const auto s = static_cast<std::size_t>(slot);
    // The number goes into both arrays, since previewLabel reads G::numbers when it exists and
    // numPlayer otherwise. With "12" typed and slot 7, both hold 12 at index 7 before the uniform
    // checks its number and the settings are written.
    G::numPlayer[s] = *n;
    if (G::numbers) (*G::numbers)[s] = *n;
    if (uniformScript* u = uniformOf(player[s])) u->checkJerseyNumber();
    setPlayerPrefs();
}

// --- Stored settings and leaving ---------------------------------------------------------

void menuMyTeam::getPlayerPrefs() {
    // The check comes before the read, so the values taken into the state have already been
    // through it.
    frontend::checkStoredSettings(engine().settings());
    frontend::readPlayerPrefs(engine().settings());
    // A team without a name gives an empty field, not a stale one.
    if (teamNameText)
        if (auto* field = teamNameText->get<platform::InputField>()) field->setText(G::teamName.value_or(""));
}

void menuMyTeam::setPlayerPrefs() { frontend::writePlayerPrefs(engine().settings()); }

void menuMyTeam::takeName() {
    // Without a name field the name already in the state is kept, and the settings are written all
    // the same. back() does not come through here, so a name typed before leaving that way is not
    // taken.
    if (teamNameText)
        if (auto* field = teamNameText->get<platform::InputField>()) G::teamName = field->text;
    setPlayerPrefs();
}

void menuMyTeam::nextScene() {
    // The name has to be taken while this scene and its input field still exist, so it comes
    // before the load is asked for.
    takeName();
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kMenuMyTeam, MenuMove::Next));
}

void menuMyTeam::loadPlayoffBracket() {
    takeName();
    frontend::guardedSceneLoad(*this, sceneChange,
                               frontend::menuMoveTarget(kMenuMyTeam, MenuMove::PlayoffBracket));
}

void menuMyTeam::back() { frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine())); }

// --- Export and import ------------------------------------------------------------------

void menuMyTeam::showTransfer(const std::string& text, bool canApply) {
    // The one way the transfer window opens: export, a failed import and a finished plan all come
    // here. Setting the apply button on every call keeps one plan's button from showing beside a
    // later message.
    if (transferText)
        if (auto* t = transferText->get<platform::Text>()) t->text = text;
    show(buttonImportApply, canApply);
    show(windowTransfer, true);
}

void menuMyTeam::exportTeam() {
    // The name as typed, though it enters the match state only on leaving.
    std::optional<std::string> name = G::teamName;
    if (teamNameText)
        if (auto* field = teamNameText->get<platform::InputField>()) name = field->text;
    std::string where;
    // Called in a statement of its own because it fills `where`, which both messages below then
    // use.
    const bool ok =
        engine().settings().exportDocument(frontend::kTeamDocument, frontend::teamDocument(name), where);
    showTransfer(
        ok ? "Your team was exported to " + where + "." : "Your team could not be exported to " + where + ".",
        false);
}

void menuMyTeam::importTeam() {
    std::string text, error;
    // Dropped before anything can fail, so that an import that cannot be read does not leave an
    // earlier plan for applyImport to carry out. Nothing in the team changes in this method; it
    // only plans and reports.
    planned_ = {};
    if (!engine().settings().importDocument(frontend::kTeamDocument, text, error)) {
        showTransfer(error, false);
        return;
    }
    planned_ = frontend::planImport(text);
    if (!planned_.readable) {
        showTransfer(planned_.error, false);
        return;
    }
    // A plan with no changes shows its summary alone; with 3 changes the question is added and the
    // apply button appears.
    showTransfer(planned_.summary + (planned_.changes ? " Apply it?" : ""), planned_.changes > 0);
}

void menuMyTeam::applyImport() {
    if (!planned_.readable) return;
    // From here the order matters: the state changes first, and the field, uniforms and settings
    // are then brought into line with it.
    frontend::applyImport(planned_);
    planned_ = {};
    // The field must take the imported name now. takeName copies the field into the state on
    // leaving, and would otherwise put the old name back over the imported one.
    if (teamNameText)
        if (auto* field = teamNameText->get<platform::InputField>()) field->setText(G::teamName.value_or(""));
    setNumbers();
    setPlayerPrefs();
    closeTransfer();
}

void menuMyTeam::closeTransfer() {
    // Closing the window is also the refusal: the plan goes with it, and a new import is needed to
    // apply anything.
    planned_ = {};
    show(windowTransfer, false);
}

void choiceMark::describe(platform::ClassBuilder<choiceMark>& c) {
    c.field("mark", &choiceMark::mark).field("field", &choiceMark::field).field("value", &choiceMark::value);
}
GRIDIRON_DEFINE_COMPONENT(choiceMark, platform::Component)

void choiceMark::update() {
    if (!mark) return;
    // Looks the field up by name in globalScript's reflection. The fields are static, so get needs
    // no instance and is given null.
    const platform::FieldInfo* f = G::info().findField(field);
    const platform::Value v = f ? f->get(nullptr) : platform::Value();
    // Only a string equal to `value` counts. An unknown field, an unset one or one of another type
    // leaves the mark off.
    const bool chosen = std::holds_alternative<std::string>(v) && std::get<std::string>(v) == value;
    if (mark->activeSelf() != chosen) mark->setActive(chosen);
}

void previewLabel::describe(platform::ClassBuilder<previewLabel>& c) {
    c.field("model", &previewLabel::model)
        .field("slot", &previewLabel::slot)
        .field("below", &previewLabel::below);
}
GRIDIRON_DEFINE_COMPONENT(previewLabel, platform::Component)

namespace {
// Above the helmet and below the boots of a standing model, in yards.
constexpr float kOverHead = 2.0f;
constexpr float kUnderFeet = -0.15f;
// The standing pose's boots are a little ahead of the model's root, toward
// the camera: under them, not under the root, as the eye reads it.
constexpr float kBootsAhead = 0.4f;
}  // namespace

void previewLabel::update() {
    // Also guards the indexing below: a label with a slot outside 1 to 22 is left as the scene
    // made it.
    if (slot < 1 || slot > 22) return;
    // With no editor found the label counts as uncovered and stays visible.
    bool covered = false;
    if (const menuMyTeam* m = editor_.of(editor))
        for (const platform::ObjectRef* w :
             {&m->windowCelebrations, &m->windowHelmets, &m->windowJerseyNumbers, &m->windowSkins,
              &m->windowPlay, &m->windowTransfer})
            covered = covered || (*w && (*w)->activeSelf());
    // Hidden by alpha while its object stays active, so this update can bring it back once the
    // windows are closed.
    if (auto* t = object().get<platform::Text>()) t->color.a = covered ? 0.0f : 1.0f;
    if (covered) return;
    const auto s = static_cast<std::size_t>(slot);
    // Read afresh each frame, so a number just typed or imported appears without a call to this
    // label.
    const int number = G::numbers ? (*G::numbers)[s] : G::numPlayer[s];
    if (auto* t = object().get<platform::Text>())
        t->text = std::string(players::userSlot(slot).position) + "\n" + platform::formatInt(number);
    platform::Camera* cam = platform::mainCamera(scene());
    auto* r = object().get<platform::UiRect>();
    if (!cam || !model || !r) return;
    // For a model at (0, 0, 10) the point is (0, 2, 10) over the head, or (0, -0.15, 9.6) below
    // the feet once the shift toward the camera is made.
    glm::vec3 at = model->worldPosition() + glm::vec3(0.0f, below ? kUnderFeet : kOverHead, 0.0f);
    if (below) at.z -= kBootsAhead;
    const glm::vec3 screen = cam->worldToScreen(at);
    // A point behind the camera has no usable place on the screen; the label keeps its last one.
    if (screen.z <= 0.0f) return;
    const platform::UiSystem ui(engine());
    // Its pivot on the point: the caption's foot over a head, its top under the feet.
    r->anchor = {0.0f, 0.0f};
    r->pivot = {0.5f, below ? 1.0f : 0.0f};
    // The camera answers in pixels and the offset is in interface units from the corner anchor,
    // hence the division: at a scale of 2, pixel 640 becomes 320.
    r->offset = glm::vec2(screen) / ui.scale();
}
