// gameOverLock: rides on the game-over window. While the window is up the
// playbook stays closed and the snap control hidden, so the window's own
// controls are the only way on; snapBall and the play calls see the window
// up and do nothing.
#pragma once

#include "platform/component.h"
#include "platform/value.h"

class gameOverLock : public platform::Component {
    GRIDIRON_COMPONENT(gameOverLock)
public:
    platform::ObjectRef playBook, buttonSnap;
    void start() override { lock(); }
    void update() override { lock(); }

private:
    void lock();
};
