// The result windows that stay up until their control closes them.
#pragma once

#include "platform/component.h"

class windowBigHit : public platform::Component {
    GRIDIRON_COMPONENT(windowBigHit)
public:
    void closeWindow();  // hides the window's own object
};

class windowInterception : public platform::Component {
    GRIDIRON_COMPONENT(windowInterception)
public:
    void closeWindow();  // hides the window's own object
};
