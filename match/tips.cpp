/*
 * Shows a short instruction the first time each kind of play comes up and remembers which kinds
 * have been seen. Every frame the component either watches for the end of the play whose tip is on
 * screen or asks tipKindNow what the match state calls for. A kind not yet seen is marked in the
 * stored bits, its line is chosen for the input device in use, and the panel is placed and
 * switched on. Nothing new is looked for while a tip is up, so tips do not replace each other.
 */
#include "match/tips.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;
using Device = platform::Input::Device;

void tips::describe(platform::ClassBuilder<tips>& c) {
    c.field("panel", &tips::panel)
        .field("seen", &tips::seen)
        .field("current", &tips::current)
        .field("shown", &tips::shown)
        .field("lowOffset", &tips::lowOffset)
        .field("highOffset", &tips::highOffset)
        .field("sliderOffset", &tips::sliderOffset)
        .op("dismiss", &tips::dismiss)
        .op("forgetSeen", &tips::forgetSeen);
}
GRIDIRON_DEFINE_COMPONENT(tips, platform::Component)

namespace {

// Rows are found by kind, so their order is free. The update method searches the chosen line for
// "left thumb", so rewording that phrase also affects the left-handed text.
struct tipRow {
    tips::Kind kind;
    const char* keys;
    const char* touch;
    const char* gamepad;
};

// clang-format off
constexpr tipRow kTips[] = {
    {tips::KickReturn,
     "Kick return: you steer the returner. Run up the field with WASD or the arrows, hold Shift to sprint.",
     "Kick return: you steer the returner. Put your left thumb down and drag to run up the field; hold SPRINT.",
     "Kick return: you steer the returner. Run up the field with the left stick; hold RB to sprint."},
    {tips::Offense,
     "Press Space to snap, then steer the ball carrier with WASD. Shift sprints, E spins.",
     "Tap SNAP to start the play, then steer the ball carrier with your left thumb.",
     "Press A to snap, then steer the ball carrier with the left stick. RB sprints, LB spins."},
    {tips::Defense,
     "Defense: you steer the linebacker in the magenta ring. Chase the ball carrier with WASD; Q for a big hit.",
     "Defense: you steer the linebacker in the magenta ring. Drag your left thumb to chase the carrier; BIG HIT when close.",
     "Defense: you steer the linebacker in the magenta ring. Chase the carrier with the left stick; Back for a big hit."},
    {tips::PassPlay,
     "Pass play: press Space to snap, then X, Y or Z to throw to that yellow circle.",
     "Pass play: tap SNAP, then tap X, Y or Z on a yellow circle to throw there.",
     "Pass play: press A to snap, then X, Y or B to throw to circle X, Y or Z."},
    {tips::ExtraPoint,
     "Extra point: press Space when the gliding ball is between the two posts.",
     "Extra point: tap SNAP when the gliding ball is between the two posts.",
     "Extra point: press A when the gliding ball is between the two posts."},
    {tips::FieldGoal,
     "Field goal: press Space when the gliding ball is between the two posts. The longer the kick, the harder.",
     "Field goal: tap SNAP when the gliding ball is between the two posts. The longer the kick, the harder.",
     "Field goal: press A when the gliding ball is between the two posts. The longer the kick, the harder."},
};
// clang-format on

}  // namespace

// The order of the tests decides. A kicked return comes first and is reported even while the match
// is paused. Kicks at the posts come before the line that drops the other extra-point states, and
// defense comes before the conversion test, which therefore silences just the two scrimmage
// offense tips.
int tipKindNow() {
    if (G::kickReturn && G::kickReturnKicked) return tips::KickReturn;
    if (G::gamePaused || !G::gameStarted) return -1;
    if (G::onOffense && G::extraPoint) return G::fieldGoal ? tips::FieldGoal : tips::ExtraPoint;
    if (G::kickOff || G::kickReturn || G::extraPoint || G::down < 1) return -1;
    if (!G::onOffense) return tips::Defense;
    if (G::conversionAttempt) return -1;
    return G::passPlay ? tips::PassPlay : tips::Offense;
}

// Falls back to the keyboard line for a device that is neither touch nor gamepad, and to an empty
// string for a kind without a row, such as -1.
std::string tipText(int kind, Device device) {
    for (const tipRow& t : kTips)
        if (t.kind == kind)
            return device == Device::Touch ? t.touch : device == Device::Gamepad ? t.gamepad : t.keys;
    return "";
}

void tips::start() {
    // With nothing stored the value is 0, so every tip is still to come.
    seen = engine().settings().getInt(kSettingsKey, 0);
    setVisible(false);
}

// Keeps shown, the panel and current in step. Hiding clears current, while the code that shows a
// tip sets it.
void tips::setVisible(bool on) {
    shown = on;
    if (panel && panel->activeSelf() != on) panel->setActive(on);
    if (!on) current = -1;
}

// The kind was marked as seen when its tip went up, so a dismissed tip does not come back.
void tips::dismiss() { setVisible(false); }

// Clears the copy in memory as well as the stored one, because update checks the copy. A tip
// already on screen stays up.
void tips::forgetSeen() {
    seen = 0;
    engine().settings().setInt(kSettingsKey, 0);
}

void tips::update() {
    if (shown) {
        // Over the play, gone once the next huddle pauses the match.
        if (!G::gamePaused) playStarted_ = true;
        // A tip raised in the huddle starts with the match paused, so a pause alone does not mean
        // its play is over; play must have run first.
        if (playStarted_ && G::gamePaused) setVisible(false);
        return;
    }
    const int kind = tipKindNow();
    // Kind n owns bit n: Defense is 2, so its bit is 4, and seen = 5 means KickReturn and Defense.
    // The negative test comes first because shifting by -1 is undefined.
    if (kind < 0 || (seen & (1 << kind))) return;
    seen |= 1 << kind;
    engine().settings().setInt(kSettingsKey, seen);
    if (auto* t = panel ? panel->get<platform::Text>() : nullptr) {
        // The line is picked once, so changing device while the tip is up does not reword it.
        t->text = tipText(kind, engine().input().device);
        // Left-handed, the right thumb steers.
        if (const auto at = t->text.find("left thumb"); engine().input().mirrored && at != std::string::npos)
            t->text.replace(at, 4, "right");
    }
    // Already true for a tip raised during a running play, so the next pause ends it.
    playStarted_ = !G::gamePaused;
    if (auto* r = panel ? panel->get<platform::UiRect>() : nullptr) {
        // On defense the panel hangs from the top edge and a negative offset moves it down; the
        // other kinds are measured up from the bottom edge.
        const bool high = kind == Defense;
        r->anchor = {0.5f, high ? 1.0f : 0.0f};
        r->offset = {0.0f, high                                      ? highOffset
                           : kind == ExtraPoint || kind == FieldGoal ? sliderOffset
                                                                     : lowOffset};
    }
    setVisible(true);
    current = kind;
}
