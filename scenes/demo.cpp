// "demo": the field, a few players in their stances and on the run, the
// ball, and UI text, rich text and a control, so that the renderer, the
// font, input and the asset folder can be seen working end to end.
#include <cmath>
#include <string>

#include "assets/asset_paths.h"
#include "frontend/sceneNames.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/figures.h"
#include "scenes/registry.h"

namespace scenes {

namespace {

using platform::Mesh;
using platform::SceneObject;

// Runs the demo's ball carrier up and down the field; the control starts and
// stops him.
class demoDirector : public platform::Component {
    GRIDIRON_COMPONENT(demoDirector)
public:
    // Set by buildDemo; update() does nothing while this refers to no object.
    platform::ObjectRef runner;
    bool running = true;
    // Scene units per second, since update() multiplies it by deltaTime(): at 7, the first leg
    // from z = 14 to 40 takes about 3.7 seconds.
    float speed = 7.0f;
    void toggleRun() { running = !running; }
    // The runner's yaw is the only record of his direction: exactly 0 means toward +z, anything
    // else toward -z. The exact float comparison holds because buildDemo starts him at 0 and the
    // turns below assign only 0 or 180.
    void update() override {
        SceneObject* r = runner.get();
        if (!r) return;
        // Set before the early return, so that stopping also clears the animator's flag; after it,
        // a halted runner would keep his running motion.
        if (auto* a = r->get<platform::Animator>()) a->setBool("running", running);
        if (!running) return;
        float dz = speed * deltaTime() * (r->euler.y == 0.0f ? 1.0f : -1.0f);
        r->position.z += dz;
        // The position may overshoot a limit by one step, but the turn can't flip back and forth:
        // at z = 40.1 the yaw becomes 180 and stays so until z falls below 12.
        if (r->position.z > 40.0f) r->euler.y = 180.0f;
        if (r->position.z < 12.0f) r->euler.y = 0.0f;
        // Placed after the runner has moved, so the ball doesn't trail him by a frame. The 0.2
        // along z changes sign with his direction to keep the ball in front of him, while the 0.35
        // along x stays on the same side of the field.
        if (SceneObject* ball = scene().find("FOOTBALL"))
            ball->position = r->position + glm::vec3(0.35f, 1.0f, r->euler.y == 0.0f ? 0.2f : -0.2f);
    }
};
void demoDirector::describe(platform::ClassBuilder<demoDirector>& c) {
    // These strings are what other code refers to: the button's binding in buildDemo names
    // toggleRun, so renaming one means renaming both.
    c.field("running", &demoDirector::running).op("toggleRun", &demoDirector::toggleRun);
}
GRIDIRON_DEFINE_COMPONENT(demoDirector, platform::Component)

SceneObject& part(platform::Scene& s, SceneObject& parent, const char* name, Mesh mesh, glm::vec4 color,
                  platform::TextureRef tex) {
    // Created as a child of the player because addFigure looks the parts up with findChild, by
    // these names.
    SceneObject& o = s.create(name, &parent);
    auto& r = o.add<platform::Renderer>();
    r.mesh = mesh;
    r.material.color = color;
    if (tex) r.material.setTexture("_MainTex", tex);
    return o;
}

// The stance string serves as both an animator parameter and a state name, and has to match a cue
// in playerRig() to get its pose.
SceneObject& player(platform::Scene& s, const std::string& name, const std::string& team, glm::vec3 at,
                    float yaw, const char* stance) {
    platform::Resources& res = s.engine().resources();
    SceneObject& p = s.create(name);
    p.position = at;
    p.euler.y = yaw;
    auto& anim = p.add<platform::Animator>();
    anim.setBool(stance, true);
    // playerRig() names this parameter as its speedParameter.
    anim.setFloat("speedNum", 6.0f);
    anim.play(stance);
    const glm::vec4 white(1.0f);
    part(s, p, "helmet", Mesh::Sphere, white, res.texture(assets::teamPath(assets::kHelmetTexture, team)));
    part(s, p, "Jersey", Mesh::Box, white, res.texture(assets::teamPath(assets::kJerseyTexture, team)));
    part(s, p, "Legs", Mesh::Box, white, res.texture(assets::teamPath(assets::kLegsTexture, team)));
    part(s, p, "Pants", Mesh::Box, white, res.texture(assets::teamPath(assets::kPantsTexture, team)));
    // Has to follow the four part() calls, since addFigure finds the parts at the moment it is
    // called. Tone 1 is the middle of the three skin tones.
    addFigure(p, playerRig(), 1);
    return p;
}

SceneObject& label(platform::Scene& s, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                   glm::vec2 size, const std::string& text, float fontSize, bool rich) {
    SceneObject& o = s.create(name);
    auto& r = o.add<platform::UiRect>();
    r.anchor = anchor;
    r.offset = offset;
    r.size = size;
    platform::Text& t = rich ? o.add<platform::RichText>() : o.add<platform::Text>();
    t.text = text;
    t.fontSize = fontSize;
    return o;
}

void buildDemo(platform::Scene& s) {
    platform::Resources& res = s.engine().resources();

    SceneObject& field = s.create("field");
    field.position = {0.0f, 0.0f, 50.0f};
    auto& fr = field.add<platform::Renderer>();
    fr.mesh = Mesh::Quad;
    fr.size = {assets::kFieldMaxX - assets::kFieldMinX, 0.0f, assets::kFieldMaxZ - assets::kFieldMinZ};
    fr.material.setTexture("_MainTex", res.texture(std::string(assets::kFieldTexture)));
    // Without the texture the quad is painted plain green, so the scene still shows a field when
    // the asset is absent.
    if (!fr.material.mainTexture()) fr.material.color = {0.2f, 0.5f, 0.2f, 1.0f};

    SceneObject& cam = s.create("MainCamera");
    cam.position = {-6.5f, 3.6f, 11.5f};
    cam.euler = {14.0f, 28.0f, 0.0f};
    cam.add<platform::Camera>();

    // One team in each stance, the other facing it, and a carrier on the run.
    const char* stances[] = {"preSnapRB", "preSnapQB", "preSnapWR", "preSnapDB"};
    // Spaced 3 apart and centred on x = 0: -4.5, -1.5, 1.5 and 4.5.
    for (int i = 0; i < 4; ++i)
        player(s, std::string("home") + stances[i], "Chiefs", {-4.5f + 3.0f * i, 0.0f, 18.0f}, 0.0f,
               stances[i]);
    // The animator can be used below without a null check because player() adds one to every
    // model.
    SceneObject& lineman = player(s, "awayBlocker", "Packers", {-3.0f, 0.0f, 21.0f}, 180.0f, "preSnapDB");
    lineman.get<platform::Animator>()->setBool("blocking", true);
    SceneObject& down = player(s, "awayDown", "Packers", {4.0f, 0.0f, 23.0f}, 200.0f, "preSnapDB");
    down.get<platform::Animator>()->setBool("isDead", true);
    // Starts at yaw 0 and between the turning limits of 12 and 40, as demoDirector::update()
    // expects.
    SceneObject& runner = player(s, "runner", "Chiefs", {1.5f, 0.0f, 14.0f}, 0.0f, "preSnapRB");

    // demoDirector::update() finds the ball by this name each frame and sets its position, so none
    // is given here.
    SceneObject& ball = s.create("FOOTBALL");
    ball.add<platform::Carried>();
    auto& br = ball.add<platform::Renderer>();
    br.mesh = Mesh::Ball;
    br.size = {0.2f, 0.2f, 0.33f};
    br.material.color = {1.0f, 1.0f, 1.0f, 1.0f};
    br.material.setTexture("_MainTex", res.texture(std::string(assets::kFootball)));
    if (!br.material.mainTexture()) br.material.color = {0.55f, 0.3f, 0.12f, 1.0f};

    // Camera flashes in the distance, as the stands show after a touchdown.
    SceneObject& flashes = s.create("flashes");
    flashes.position = {2.0f, 3.0f, 30.0f};
    auto& ps = flashes.add<platform::ParticleSystem>();
    ps.color = {1.0f, 0.95f, 0.6f, 1.0f};
    ps.setEmission(true);

    SceneObject& director = s.create("demo");
    auto& d = director.add<demoDirector>();
    d.runner = &runner;

    // Anchored to the top middle; the negative y offset brings the text down into view.
    label(s, "title", {0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 70.0f}, "GRIDIRON", 56.0f, false);
    label(s, "subtitle", {0.5f, 1.0f}, {0.0f, -105.0f}, {900.0f, 40.0f},
          "<b>Field</b>, <color=#ffd23c>players</color> and <size=22>text</size> from the generated assets",
          26.0f, true);

    SceneObject& button = s.create("buttonRun");
    auto& r = button.add<platform::UiRect>();
    r.anchor = {1.0f, 0.0f};
    r.offset = {-150.0f, 80.0f};
    r.size = {220.0f, 84.0f};
    auto& b = button.add<platform::Button>();
    b.target = &director;
    // Component class, then the operation registered in describe(), looked up on the target
    // object; the object's own name, "demo", plays no part.
    b.binding = "demoDirector.toggleRun";
    b.label = "RUN / STOP";
    b.hotkey = "Space";

    // A name box, as the team editor has: typing, the limit and the phone keyboard.
    SceneObject& nameBox = s.create("teamName");
    auto& nr = nameBox.add<platform::UiRect>();
    nr.anchor = {0.0f, 0.0f};
    nr.offset = {190.0f, 80.0f};
    nr.size = {300.0f, 64.0f};
    nameBox.add<platform::InputField>().characterLimit = 12;
    SceneObject& nameLabel = label(s, "teamNameLabel", {0.0f, 0.0f}, {190.0f, 134.0f}, {300.0f, 36.0f},
                                   "Team name (tap or click to type)", 20.0f, false);
    // The label was made with rich set to false, so it carries a plain Text for this lookup to
    // find.
    nameLabel.get<platform::Text>()->align = platform::TextAlign::Left;
}

}  // namespace

void registerDemo(platform::Engine& engine) { engine.registerScene(frontend::sceneNames::kDemo, buildDemo); }

}  // namespace scenes
