// The "Stadium" scene: the match. Builds the field and its set pieces, the
// ball, the 44 players, the controller on "GAME_SCRIPT" with every reference
// it holds, the screen interface and the camera.
#include "scenes/stadium.h"

#include "assets/asset_paths.h"
#include "frontend/uniformScript.h"
#include "match/bigHitCollider.h"
#include "match/cameraScript.h"
#include "match/crowdAmbience.h"
#include "match/extraPointSlider.h"
#include "match/fieldEffects.h"
#include "match/fieldMarkers.h"
#include "match/gameScript.h"
#include "match/menus.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world_label.h"
#include "playcalling/playCalls.h"
#include "scenes/figures.h"
#include "scenes/menu_parts.h"
#include "scenes/stadium_art.h"
#include "scenes/stadium_parts.h"
#include "scenes/stadium_playbook.h"
#include "state/globalScript.h"

using platform::Mesh;
using platform::SceneObject;

namespace scenes {
namespace stadium {
namespace {

// The camera waits high over the user's goal line for the opening flight,
// which ends 20 yards up behind the kick-off spot.
constexpr glm::vec3 kCameraScenePosition{0.0f, 60.0f, -10.0f};
constexpr glm::vec3 kCameraStartPosition{0.0f, 20.0f, 60.0f};
// The camera follows from 20 up and 5 behind the ball; looking 63 degrees down
// with a 75-degree field of view it sees the ground from about 4 yards behind
// itself (the deepest backs) to about 42 yards ahead (the deep pass targets).
constexpr float kCameraPitch = 63.0f;
constexpr float kCameraFieldOfView = 75.0f;

void addSounds(platform::Resources& res, gameScript& g) {
    auto clip = [&res](std::string_view path) { return res.clip(std::string(path)); };
    g.crowdCheer = clip(assets::kSoundCrowdCheer);
    g.footballKick = clip(assets::kSoundFootballKick);
    g.qbHut = clip(assets::kSoundQbHut);
    g.tackledSound1 = clip(assets::kSoundTackled);
    g.tackledSound2 = clip(assets::kSoundTackled);
    g.soundWhistle = clip(assets::kSoundWhistle);
    g.soundCatch = clip(assets::kSoundCatch);
    g.soundBlock = clip(assets::kSoundBlock);
    g.bigHitSound = clip(assets::kSoundBigHit);
    g.buttonSound = clip(assets::kSoundButton);
}

void addCrowd(platform::Resources& res, crowdAmbience& crowd) {
    auto clip = [&res](std::string_view path) { return res.clip(std::string(path)); };
    crowd.loop = clip(assets::kSoundCrowdAmbience);
    crowd.groan = clip(assets::kSoundCrowdGroan);
    crowd.stingTouchdown = clip(assets::kSoundStingTouchdown);
    crowd.stingFinal = clip(assets::kSoundStingFinal);
}

SceneObject& addEmpty(platform::Scene& scene, const std::string& name, bool active) {
    SceneObject& o = scene.create(name);
    o.setActive(active);
    return o;
}

}  // namespace

SceneObject& buildGround(platform::Scene& scene) {
    SceneObject& ground = scene.create("field");
    ground.position = {0.0f, 0.0f, (assets::kFieldMinZ + assets::kFieldMaxZ) * 0.5f};
    auto& gr = ground.add<platform::Renderer>();
    gr.mesh = Mesh::Quad;
    gr.size = {assets::kFieldMaxX - assets::kFieldMinX, 0.0f, assets::kFieldMaxZ - assets::kFieldMinZ};
    gr.material.color = {0.25f, 0.55f, 0.22f, 1.0f};
    gr.material.setTexture("_MainTex",
                           scene.engine().resources().texture(std::string(assets::kFieldTexture)));
    return ground;
}

void buildField(platform::Scene& scene, gameScript& g) {
    platform::Resources& res = scene.engine().resources();
    const float L = globalScript::lineOfScrimmage;

    buildGround(scene);

    // End-zone art for the user's team at both ends (painted by their components later).
    const struct {
        const char* name;
        float z;
    } endzones[] = {{"endzoneHome", -5.0f}, {"endzoneVisitors", 105.0f}};
    const glm::vec2 endzoneArt{2.0f * assets::kSidelineX, 10.0f};
    for (const auto& e : endzones) {
        SceneObject& o = scene.create(e.name);
        o.position = {0.0f, 0.02f, e.z};
        if (e.z > 50.0f) o.euler.y = 180.0f;
        // The end-zone components load the art of the user's team at start.
        o.add<platform::SpriteRenderer>().size = endzoneArt;
        // The user's own team name in the art's clear band by the goal line
        // (the franchise name runs across the back), within the border and the
        // striped ends; both read from the match camera, on the low-z side.
        SceneObject& name = scene.create(std::string(e.name) + "Text", &o);
        name.position = {0.0f, 0.01f, 0.27f * endzoneArt.y};
        if (e.z < 50.0f) name.euler.y = 180.0f;
        auto& text = name.add<platform::RichText>();
        text.fontSize = 2.6f;
        auto& label = name.add<platform::WorldLabel>();
        label.box = {0.8f * endzoneArt.x, 0.28f * endzoneArt.y};
        label.bold = true;
        endzoneBase& zone = e.z < 50.0f ? static_cast<endzoneBase&>(o.add<endzoneHome>())
                                        : static_cast<endzoneBase&>(o.add<endzoneVisitors>());
        zone.endzoneText = &name;
    }

    // The stands carry the stadium shake of a touchdown.
    SceneObject& stadium = scene.create("stadium");
    buildStands(scene, stadium);
    stadium.add<stadiumShake>();
    g.stadium = &stadium;

    SceneObject& confetti = scene.create("particlesTouchdown");
    confetti.position = {0.0f, 6.0f, 100.0f};
    confetti.add<platform::ParticleSystem>();
    confetti.add<particlesTouchdown>();

    SceneObject& flashes = scene.create("flashes1");
    flashes.position = {0.0f, 8.0f, 50.0f};
    flashes.add<platform::ParticleSystem>().color = {1.0f, 1.0f, 1.0f, 1.0f};
    g.flashes1 = &flashes;

    // Poles on the line to gain and on the line of scrimmage, on the near sideline.
    SceneObject& marker = addMesh(scene, "firstDownMarker", nullptr, Mesh::Cylinder, {0.15f, 3.0f, 0.15f},
                                  {-25.5f, 0.0f, globalScript::lineToGain}, {1.0f, 0.55f, 0.0f, 1.0f});
    marker.get<platform::Renderer>()->offset = {0.0f, 1.5f, 0.0f};
    marker.add<firstDownPole>();
    g.firstDownMarker = &marker;
    SceneObject& yardline = addMesh(scene, "yardlinePole", nullptr, Mesh::Cylinder, {0.15f, 3.0f, 0.15f},
                                    {-25.5f, 0.0f, L}, {1.0f, 1.0f, 0.2f, 1.0f});
    yardline.get<platform::Renderer>()->offset = {0.0f, 1.5f, 0.0f};
    yardline.add<yardlinePole>();

    // The ball, spotted for the opening kick.
    SceneObject& ball = scene.create("FOOTBALL");
    ball.position = {0.0f, 1.0f, L};
    auto& br = ball.add<platform::Renderer>();
    br.mesh = Mesh::Ball;
    br.size = {0.18f, 0.18f, 0.3f};
    br.material.color = {0.55f, 0.3f, 0.12f, 1.0f};
    br.material.setTexture("_MainTex", res.texture(std::string(assets::kFootball)));
    ball.add<platform::Carried>().airScale = 1.7f;
    auto& anim = ball.add<platform::Animator>();
    anim.initialState = "Idle";
    anim.play("Idle");
    g.ball = &ball;
    g.ballAnim = &anim;

    SceneObject& shadow = scene.create("footballShadow");
    auto& sr = shadow.add<platform::SpriteRenderer>();
    sr.sprite = res.sprite(std::string(assets::kShadow));
    sr.size = {0.6f, 0.6f};
    shadow.add<footballShadow>().ball = &ball;

    // Pass-target circles on the ground.
    auto ring = res.sprite(std::string(assets::kCircleTarget));
    const std::pair<platform::ObjectRef gameScript::*, const char*> targets[] = {
        {&gameScript::circleTargetX, "circleTargetX"},
        {&gameScript::circleTargetY, "circleTargetY"},
        {&gameScript::circleTargetZ, "circleTargetZ"}};
    for (auto [field, name] : targets) {
        SceneObject& c = scene.create(name);
        c.position = {0.0f, 0.1f, L};
        auto& s = c.add<platform::SpriteRenderer>();
        s.sprite = ring;
        s.size = {3.0f, 3.0f};
        s.color = {1.0f, 0.9f, 0.1f, 0.9f};
        c.setActive(false);
        g.*field = &c;
    }

    // The big-hit window: shown by the control, closes itself after 1.5 s.
    SceneObject& bigHit = addEmpty(scene, "bigHitCollider", false);
    bigHit.add<bigHitCollider>();
    g.bigHitCollider = &bigHit;

    // Celebration camera and the model it films, off the field behind the
    // computer's end zone, to one side of the goalposts' pole; he stands to
    // the right of the picture, clear of the touchdown window in the middle.
    SceneObject& cameraTD = addEmpty(scene, "cameraTD", false);
    cameraTD.position = {-3.7f, 2.0f, 118.0f};
    cameraTD.euler.y = 180.0f;
    cameraTD.euler.x = 8.0f;
    // A main camera made before "MainCamera": while it is shown it is the
    // first active one, so the cut scene takes the screen, and hidden again
    // it hands back.
    cameraTD.add<platform::Camera>().isMain = true;
    g.cameraTD = &cameraTD;
    SceneObject& celebrant = scene.create("cameraTDplayer");
    celebrant.position = {-7.0f, 0.0f, 112.5f};
    celebrant.euler.y = 31.0f;  // facing the camera
    celebrant.add<platform::Animator>();
    celebrant.add<tdCelebrationPlayer>();
    addMesh(scene, "Legs", &celebrant, Mesh::Box, {0.46f, 0.78f, 0.30f}, {0.0f, 0.39f, 0.0f},
            {0.9f, 0.9f, 0.9f, 1.0f});
    addMesh(scene, "Jersey", &celebrant, Mesh::Box, {0.80f, 0.62f, 0.40f}, {0.0f, 1.36f, 0.0f},
            {0.72f, 0.08f, 0.14f, 1.0f});
    addMesh(scene, "helmet", &celebrant, Mesh::Sphere, {0.34f, 0.34f, 0.34f}, {0.0f, 1.86f, 0.0f},
            {0.72f, 0.08f, 0.14f, 1.0f});
    // With pants it is drawn as a posed figure, dressed in the user's uniform.
    addMesh(scene, "Pants", &celebrant, Mesh::Box, {0.52f, 0.34f, 0.34f}, {0.0f, 0.92f, 0.0f},
            {0.95f, 0.78f, 0.25f, 1.0f});
    celebrant.add<menuPlayer>();
    addFigure(celebrant, celebrationRig(), 1);
    g.cameraTDplayer = &celebrant;

    g.promoAdsObject = &scene.create("promoAdsObject");

    // Declared by the controller, used by nothing: present so every reference resolves.
    SceneObject& camera2 = addEmpty(scene, "camera2", false);
    camera2.add<platform::Camera>().isMain = false;
    g.camera2 = &camera2;
    g.scoreboardWindow = &addEmpty(scene, "scoreboardWindow", true);
    g.menuDifficulty = &addEmpty(scene, "menuDifficulty", false);
    g.menuTeams = &addEmpty(scene, "menuTeams", false);
    g.menuTime = &addEmpty(scene, "menuTime", false);
}

}  // namespace stadium

void buildStadium(platform::Scene& scene) {
    using namespace stadium;
    SceneObject& controllerObject = scene.create("GAME_SCRIPT");
    controllerObject.add<platform::AudioSource>();
    gameScript& g = controllerObject.add<gameScript>();
    addSounds(scene.engine().resources(), g);
    addCrowd(scene.engine().resources(), controllerObject.add<crowdAmbience>());

    buildField(scene, g);
    buildPlayers(scene, g);
    buildCarrierCircles(scene, g);
    buildInterface(scene, g);

    // The opening panel's start control.
    SceneObject& menuObject = scene.create("menus");
    auto& m = menuObject.add<menus>();
    m.menuMain = g.menuMain;
    SceneObject& startButton = scene.create("buttonStart", g.menuMain.get());
    auto& sr = startButton.add<platform::UiRect>();
    sr.offset = {0.0f, -90.0f};
    sr.size = {220.0f, 80.0f};
    sr.layer = 32;
    auto& sb = startButton.add<platform::Button>();
    sb.target = &menuObject;
    sb.binding = "menus.closeMenuMain";
    sb.label = "PLAY";
    sb.hotkey = "Enter";

    // The playbook screens and the play calls behind their buttons.
    SceneObject& playBook = scene.create("playBook");
    playBook.add<platform::UiRect>().size = {platform::kCanvasWidth, platform::kCanvasHeight};
    g.playBook = &playBook;
    buildPlaybook(scene, playBook);
    playBook.setActive(false);
    buildWindowBehaviour(scene, g);
    buildPresentation(scene, g);
    buildGameOverWindow(scene, g);
    buildPauseControls(scene, g);
    buildAds(scene, g);

    // The extra-point accuracy slider: a bar, the sliding glow ball and the
    // two posts of the good zone, in slider units (canvas units).
    SceneObject& slider = scene.create("extraPointSlider");
    auto& slr = slider.add<platform::UiRect>();
    slr.anchor = {0.5f, 0.0f};
    slr.offset = {0.0f, 120.0f};
    slr.size = {512.0f, 64.0f};
    slr.layer = 12;
    slider.add<platform::Image>().sprite = scene.engine().resources().sprite(std::string(assets::kSliderBar));
    const struct {
        platform::ObjectRef gameScript::*field;
        const char* name;
        float x;
        std::string_view sprite;
    } sliderParts[] = {
        {&gameScript::extraPointSliderGlowball, "extraPointSliderGlowball", 0.0f, assets::kGlowball},
        {&gameScript::extraPointSliderMarkerLt, "extraPointSliderMarkerLt", -60.0f, assets::kSliderMarker},
        {&gameScript::extraPointSliderMarkerRt, "extraPointSliderMarkerRt", 60.0f, assets::kSliderMarker},
    };
    for (const auto& part : sliderParts) {
        SceneObject& o = scene.create(part.name, &slider);
        o.position = {part.x, 0.0f, 0.0f};
        auto& r = o.add<platform::UiRect>();
        r.offset = {part.x, 0.0f};
        r.size = {32.0f, 64.0f};
        r.layer = 13;
        o.add<platform::Image>().sprite = scene.engine().resources().sprite(std::string(part.sprite));
        g.*part.field = &o;
    }
    auto& sliding = slider.add<extraPointSlider>();
    sliding.glowBall = g.extraPointSliderGlowball;
    for (float x : {-240.0f, 240.0f}) {
        SceneObject& side = scene.create(x < 0 ? "sideLt" : "sideRt", &slider);
        side.position = {x, 0.0f, 0.0f};
        (x < 0 ? sliding.sideLt : sliding.sideRt) = &side;
    }
    slider.setActive(false);
    g.extraPointSlider = &slider;

    // The play calls show the snap control and the slider; the target circles are theirs too.
    playCalls& calls = *scene.findAny("playCalls")->get<playCalls>();
    calls.buttonSnap = g.buttonSnap;
    calls.extraPointSlider = g.extraPointSlider;
    calls.circleTargetX = g.circleTargetX;
    calls.circleTargetY = g.circleTargetY;
    calls.circleTargetZ = g.circleTargetZ;

    // The main camera.
    SceneObject& cam = scene.create("MainCamera");
    cam.position = kCameraScenePosition;
    cam.euler.x = kCameraPitch;
    auto& camera = cam.add<platform::Camera>();
    camera.isMain = true;
    camera.fieldOfView = kCameraFieldOfView;
    auto& follow = cam.add<cameraScript>();
    follow.ball = g.ball;
    follow.flashes1 = g.flashes1;
    follow.lb2 = g.playerLB2;
    follow.playBook = g.playBook;
    follow.startPosition = kCameraStartPosition;

    // The match fades in from the menus and out to them as they do.
    menu::addFade(scene);
    buildReplayWatchBar(scene);
    buildInstantReplay(scene, g);
}

}  // namespace scenes
