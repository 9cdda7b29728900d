/*
 * Shows a card with a game tip while the engine's local ad provider reports an ad running. The
 * provider holds the real state: update() polls it, and shown_ remembers the last answer so that a
 * new ad is noticed once. dismiss() ends the ad early and leaves dismissed_ set, which update()
 * clears when the provider stops reporting the ad.
 */
#include "ads/houseAdCard.h"

#include <array>

#include "platform/ads_local.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

void houseAdCard::describe(platform::ClassBuilder<houseAdCard>& c) {
    c.field("card", &houseAdCard::card).field("tip", &houseAdCard::tip).op("dismiss", &houseAdCard::dismiss);
}
GRIDIRON_DEFINE_COMPONENT(houseAdCard, platform::Component)

namespace {

// A tip in the words of each input: keys, touch, gamepad.
struct adTip {
    const char* keys;
    const char* touch;
    const char* gamepad;
};

// clang-format off
constexpr std::array<adTip, 6> kTips{{
    {"Throw to a receiver: press X, Y or Z while he is open.",
     "Throw to a receiver: tap the X, Y or Z ring around his circle while he is open.",
     "Throw to a receiver: press X, Y or B (circle Z) while he is open."},
    {"Hold Shift to run faster; stamina comes back when you ease off.",
     "Hold SPRINT to run faster; stamina comes back when you ease off.",
     "Hold RB to run faster; stamina comes back when you ease off."},
    {"On defense, press Q for a big hit when a carrier comes near: it can jar the ball loose.",
     "On defense, tap BIG HIT when a carrier comes near: it can jar the ball loose.",
     "On defense, press Back for a big hit when a carrier comes near: it can jar the ball loose."},
    {"Press E for a spin move to slip past a tackler.",
     "Tap SPIN for a spin move to slip past a tackler.",
     "Press LB for a spin move to slip past a tackler."},
    {"After a touchdown, Go For Two lets you call any formation and play from the 3.",
     "After a touchdown, Go For Two lets you call any formation and play from the 3.",
     "After a touchdown, Go For Two lets you call any formation and play from the 3."},
    {"Escape or P pauses the match; so does leaving the window.",
     "The II control at the top right pauses the match; so does leaving the page.",
     "Start pauses the match; so does leaving the window."},
}};
// clang-format on

platform::LocalAds* localAds(platform::Engine& engine) { return engine.ads().asLocal(); }

}  // namespace

void houseAdCard::start() {
    if (card) card->setActive(false);
}

void houseAdCard::update() {
    // Null when the engine's ads have no local provider; the card then stays hidden.
    platform::LocalAds* ads = localAds(engine());
    bool showing = ads && ads->showing();
    if (dismissed_) {
        // After a dismissal the provider may still report the old ad. Holding the flag until it
        // stops keeps the card from reopening and using up another tip.
        dismissed_ = showing;
        showing = false;
    }
    // True only on the update where an ad begins, so the wording follows the device in use then
    // and stays put if the player switches mid-ad.
    if (showing && !shown_) {
        if (tip)
            if (auto* t = tip->get<platform::Text>()) {
                const adTip& row = kTips[std::size_t(tipIndex_)];
                const platform::Input::Device device = engine().input().device;
                t->text = device == platform::Input::Device::Touch     ? row.touch
                          : device == platform::Input::Device::Gamepad ? row.gamepad
                                                                       : row.keys;
            }
        // Wraps within the table: after index 5, (5 + 1) % 6 gives 0. It advances even when no tip
        // object is set.
        tipIndex_ = (tipIndex_ + 1) % int(kTips.size());
    }
    shown_ = showing;
    if (card) card->setActive(showing);
}

void houseAdCard::dismiss() {
    if (platform::LocalAds* ads = localAds(engine())) ads->dismiss();
    // Hides the card at once instead of waiting for the next update().
    if (card) card->setActive(false);
    shown_ = false;
    dismissed_ = true;
}
