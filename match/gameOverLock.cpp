#include "match/gameOverLock.h"

#include "platform/scene_object.h"
#include "playcalling/playBook.h"

void gameOverLock::describe(platform::ClassBuilder<gameOverLock>& c) {
    c.field("playBook", &gameOverLock::playBook).field("buttonSnap", &gameOverLock::buttonSnap);
}
GRIDIRON_DEFINE_COMPONENT(gameOverLock, platform::Component)

void gameOverLock::lock() {
    // A try window that closes after the whistle still opens its page; it is
    // closed again on the same frame.
    if (playBook && playBook->activeSelf())
        if (auto* book = playBook->get<::playBook>()) book->closePlayBook();
    if (buttonSnap) buttonSnap->setActive(false);
}
