// The ads of "Stadium": promoAdsShow on promoAdsObject (its unit chosen from
// the platform), the service's initialisation when the match starts without
// it (a session that opens straight into the match), and the house card.
#include "ads/houseAdCard.h"
#include "ads/promoAds.h"
#include "match/gameScript.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/menu_parts.h"
#include "scenes/stadium_parts.h"

using platform::SceneObject;

namespace scenes::stadium {

void buildAds(platform::Scene& scene, gameScript& game) {
    platform::Engine& engine = scene.engine();
    SceneObject& ads = *game.promoAdsObject;
    ads.add<promoAdsShow>(engine.platformName());
    ads.add<promoAds>();
    if (!engine.ads().isInitialized()) ads.add<promoAdsInitialization>();

    SceneObject& card = scene.create("houseAdCard");
    auto& cr = card.add<platform::UiRect>();
    cr.size = {platform::kCanvasWidth + 400.0f, platform::kCanvasHeight + 400.0f};
    cr.layer = 90;
    card.add<platform::Image>().color = {0.04f, 0.10f, 0.22f, 0.96f};
    auto& c = ads.add<houseAdCard>();
    auto& press = card.add<platform::Button>();
    press.target = &ads;
    press.binding = "houseAdCard.dismiss";
    press.label = " ";
    menu::addLabel(scene, "houseAdTitle", &card, "Gridiron tip", {{0.5f, 0.5f}, {0, 140}, {900, 70}}, 52, 91)
        .get<platform::Text>()
        ->color = {1.0f, 0.85f, 0.25f, 1.0f};
    c.tip = &menu::addLabel(scene, "houseAdTip", &card, "", {{0.5f, 0.5f}, {0, 10}, {1000, 160}}, 36, 91);
    menu::addLabel(scene, "houseAdHint", &card, "Tap or press Enter to go on",
                   {{0.5f, 0.5f}, {0, -150}, {800, 40}}, 26, 91);
    auto& focus = card.add<platform::FocusGroup>();
    focus.back = &card;
    focus.first = &card;
    focus.modal = true;  // the match's hotkeys wait under the card
    c.card = &card;
    card.setActive(false);
}

}  // namespace scenes::stadium
