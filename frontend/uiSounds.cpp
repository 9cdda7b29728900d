/*
 * Maps a UI event to at most one clip and plays it at full level unless sound effects are off, the
 * device is muted or the clip does not resolve.
 */
#include "frontend/uiSounds.h"

#include <string>

#include "assets/asset_paths.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui_system.h"
#include "state/globalScript.h"

namespace frontend {

namespace {

bool isStart(const platform::UiEvent& e) {
    return e.name == "buttonStart" || e.name == "buttonPlay" || e.label == "PLAY";
}

}  // namespace

std::string_view uiSoundFor(const platform::UiEvent& e) {
    if (e.kind == platform::UiEvent::Kind::Focus) return assets::kSoundUiFocus;
    // Tested before the menu rule, so a start control gets its clip even outside a menu or when
    // its press already sounded.
    if (isStart(e)) return assets::kSoundUiStart;
    if (e.inMenu && !e.sounded) return assets::kSoundUiPick;
    return {};
}

void uiSounds(platform::Engine& engine, const platform::UiEvent& e) {
    const std::string_view path = uiSoundFor(e);
    if (path.empty() || !globalScript::soundFX || engine.audio().muted()) return;
    if (platform::ClipRef clip = engine.resources().clip(std::string(path)))
        engine.audio().playAtLevel(*clip, 1.0f);
}

}  // namespace frontend
