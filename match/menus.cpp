/*
 * Raises the shared gameStarted flag while hiding the opening panel, and plays a hit sound if the
 * shared sound setting allows it.
 */
#include "match/menus.h"

#include "platform/assert.h"
#include "platform/scene_object.h"
#include "state/globalScript.h"

void menus::describe(platform::ClassBuilder<menus>& c) {
    MENUS_FIELDS(GRIDIRON_REGISTER_FIELD)
    c.op("closeMenuMain", &menus::closeMenuMain).op("playHitSound", &menus::playHitSound);
}
GRIDIRON_DEFINE_COMPONENT(menus, platform::Component)

void menus::closeMenuMain() {
    globalScript::gameStarted = true;
    GRIDIRON_ASSERT(menuMain, "menus: menuMain is not set");
    if (menuMain) menuMain->setActive(false);
}

void menus::playHitSound() {
    if (!globalScript::soundFX) return;
    // Looked up again on each call; an object without an audio source stays silent.
    m_MyAudioSource = object().get<platform::AudioSource>();
    if (m_MyAudioSource) m_MyAudioSource->playOneShot(hitSound, 1.0f);
}
