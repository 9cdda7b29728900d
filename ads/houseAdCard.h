// houseAdCard: what the local house-ad provider shows, drawn as a widget
// tree over the game: a full-screen card with a game tip while the ad runs
// (about two seconds). A tap on it, Enter, Space or Escape ends it early.
// The match goes on underneath; nothing waits for the card.
#pragma once

#include "platform/component.h"
#include "platform/value.h"

class houseAdCard : public platform::Component {
    GRIDIRON_COMPONENT(houseAdCard)
public:
    platform::ObjectRef card, tip;
    void start() override;
    void update() override;
    void dismiss();

private:
    bool shown_ = false;
    bool dismissed_ = false;  // until the provider has ended the ad
    int tipIndex_ = 0;
};
