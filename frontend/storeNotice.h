// storeNotice: the main menu's one line about the stored settings (values that
// could not be read and were reset, a restored backup, a file whose changes
// will not be kept). It takes the store's notice at start, so the player sees
// it once; with none the line stays hidden.
#pragma once

#include <string>

#include "platform/component.h"

class storeNotice : public platform::Component {
    GRIDIRON_COMPONENT(storeNotice)
public:
    std::string text;  // what is shown; empty: nothing
    void start() override;
};
