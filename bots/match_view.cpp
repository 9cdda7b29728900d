/*
 * Answers the bots' questions about the stadium scene and carries out their presses. load() comes
 * first: it fills the squad references that onField() filters, and steered() builds on that
 * filtered list. Scene searches are kept between frames, and the lists of players and controls are
 * rebuilt when the scene instance or one of its epochs differs from the one they were made for.
 * Those lists hold raw pointers, so they are good only until the next such change.
 */
#include "bots/match_view.h"

#include <cmath>
#include <stdexcept>

#include "frontend/sceneNames.h"
#include "platform/controller.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "players/roster.h"

using platform::Button;
using platform::Component;
using platform::SceneObject;
using platform::Value;

namespace gridiron::bots {

bool MatchView::load() {
    if (!engine_.hasScene(frontend::sceneNames::kStadium)) return false;
    engine_.loadSceneNow(frontend::sceneNames::kStadium);
    // Whatever was remembered from the previous scene is dropped before the new squads are looked
    // up. The field table stays, since it hangs on classes and not on scene objects.
    cache_.clear();
    recent_ = {};
    camera_ = nullptr;
    teams_ = {};
    for (std::size_t i = 0; i < players::kRosterSize; ++i) {
        const players::RosterEntry& e = players::kRoster[i];
        // Row 1 is the user's squad and row 0 the computer's, the same indexing as teams_. The
        // remainder gives the slot within the team, so kTeamSize may not exceed the 22 slots of a
        // row.
        players_[e.team == players::kUserTeam ? 1 : 0][i % players::kTeamSize] =
            engine_.scene()->findAny(std::string(e.className));
    }
    return true;
}

platform::Scene& MatchView::scene() const { return *engine_.scene(); }

SceneObject* MatchView::object(std::string_view name) const {
    if (!engine_.scene()) return nullptr;
    // A buffer made afresh for each name (a player's, say) holds many: its
    // last characters spread them.
    std::uintptr_t slot = reinterpret_cast<std::uintptr_t>(name.data()) >> 3;
    if (!name.empty()) slot ^= std::uintptr_t(name.back()) * 7u ^ std::uintptr_t(name[name.size() / 2]) * 3u;
    Recent& r = recent_[slot % recent_.size()];
    // The address alone is not enough, because a reused buffer can hold another name, so the text
    // is compared as well. An entry whose object is gone falls through to the slower lookup.
    if (r.at == name.data() && r.name == name)
        if (SceneObject* o = r.object.get()) return o;
    SceneObject* o = nullptr;
    auto it = cache_.find(name);
    if (it != cache_.end()) o = it->second.get();
    if (!o) {
        std::string key(name);
        o = engine_.scene()->findAny(key);
        // Only a hit is stored. A name that is not found is searched for again on the next call,
        // so an object created later still turns up.
        if (o) cache_[key] = o;
    }
    // Only a living object goes in front: one gone is looked for afresh.
    if (o) {
        r.at = name.data();
        r.name.assign(name);
        r.object = o;
    }
    return o;
}

SceneObject* MatchView::player(bool user, const char* position) const {
    // The joined string dies after this call. That is enough, because object() copies the text and
    // later only compares the old address, without reading through it.
    return object(std::string(user ? "player" : "computer") + position);
}

const std::vector<SceneObject*>& MatchView::onField(bool user) const {
    Team& t = teams_[user ? 1 : 0];
    const platform::Scene* s = engine_.scene();
    const std::uint64_t scene = s ? s->instance() : 0, epoch = s ? s->structureEpoch() : 0;
    // Without a scene both numbers are 0, which matches a freshly reset Team, so the list stays
    // empty.
    if (t.scene != scene || t.epoch != epoch) {
        t.onField.clear();
        for (const platform::ObjectRef& r : players_[user ? 1 : 0])
            if (SceneObject* o = r.get(); o && o->activeInHierarchy()) t.onField.push_back(o);
        t.scene = scene;
        t.epoch = epoch;
    }
    return t.onField;
}

void MatchView::call(const std::string& objectName, const std::string& op, const std::vector<Value>& args) {
    SceneObject* o = object(objectName);
    if (!o) throw std::runtime_error("no object named '" + objectName + "'");
    // The first component that has the operation takes the call, and later ones with the same name
    // are not reached. A wrong object or operation name throws instead of passing unnoticed.
    for (auto& c : o->components())
        if (const platform::OpInfo* info = c->classInfo().findOp(op))
            return platform::invoke(*info, c.get(), args);
    throw std::runtime_error("'" + objectName + "' has no operation '" + op + "'");
}

void MatchView::callGame(const std::string& op, const std::vector<Value>& args) {
    call("GAME_SCRIPT", op, args);
}

void MatchView::callPlayBook(const std::string& op) { call("playBook", op, {}); }

Value MatchView::field(const SceneObject& o, const std::string& name) const {
    for (auto& c : o.components()) {
        const platform::ClassInfo* info = &c->classInfo();
        auto it = fields_.find(std::pair<const platform::ClassInfo*, std::string_view>(info, name));
        // A class without the field is stored with a null entry, so that answer is remembered too
        // and the loop moves on to the next component.
        if (it == fields_.end())
            it = fields_.emplace(std::make_pair(info, name), info->findField(name)).first;
        if (it->second) return it->second->get(c.get());
    }
    return Value();
}

Button* MatchView::visibleButton(const std::string& objectName) const {
    SceneObject* o = object(objectName);
    if (!o || !o->activeInHierarchy()) return nullptr;
    Button* b = o->get<Button>();
    return b && b->interactable ? b : nullptr;
}

std::vector<Button*> MatchView::visibleButtons(const std::string& bindingPrefix) const {
    std::vector<Button*> out;
    const platform::Scene* s = engine_.scene();
    if (!s) return out;
    // Which objects carry a control changes only with the membership; which
    // of them are active, with the structure. Both in creation order.
    if (buttonsScene_ != s->instance() || withButtonAt_ != s->membershipEpoch()) {
        withButton_.clear();
        for (SceneObject* o : s->objects())
            if (Button* b = o->get<Button>()) withButton_.push_back({o, b});
        withButtonAt_ = s->membershipEpoch();
        // buttons_ still points into the old membership here. Resetting its epoch makes the next
        // block filter the new pairs even when the structure epoch itself has not moved.
        buttonsEpoch_ = 0;
    }
    if (buttonsScene_ != s->instance() || buttonsEpoch_ != s->structureEpoch()) {
        buttons_.clear();
        for (const auto& [o, b] : withButton_)
            if (o->activeInHierarchy()) buttons_.push_back(b);
        buttonsScene_ = s->instance();
        buttonsEpoch_ = s->structureEpoch();
    }
    // Interactable and binding are tested on each call because the epochs do not stand for them.
    // rfind from position 0 is a starts-with test, so an empty prefix lets every binding through.
    for (Button* b : buttons_)
        if (b->interactable && b->binding.rfind(bindingPrefix, 0) == 0) out.push_back(b);
    return out;
}

bool MatchView::press(Button& button) { return button.press(); }

SceneObject* MatchView::steered() const {
    // This call must come first: it brings the scene and epoch in teams_[1] up to date, and the
    // test below compares against them. steering then runs parallel to players, index for index.
    const std::vector<SceneObject*>& players = onField(true);
    Team& t = teams_[1];
    // Which components a player has changes only with the structure, as the list does.
    if (t.steering.size() != players.size() || t.steeringEpoch != t.epoch || t.steeringScene != t.scene) {
        t.steering.clear();
        for (SceneObject* o : players)
            t.steering.push_back(
                {o->get<platform::ControllerInput>(), o->get<platform::CharacterController>()});
        t.steeringEpoch = t.epoch;
        t.steeringScene = t.scene;
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& [in, cc] = t.steering[i];
        if (in && cc && in->enabled() && cc->enabled()) return players[i];
    }
    return nullptr;
}

glm::vec2 MatchView::stickFor(const glm::vec2& dir) const {
    // The controller steers relative to the main camera's yaw.
    float yaw = 0.0f;
    SceneObject* camera = camera_.get();
    if (!camera || !camera->activeInHierarchy()) {
        const platform::Camera* cam = engine_.scene() ? platform::mainCamera(*engine_.scene()) : nullptr;
        camera_ = cam ? &cam->object() : nullptr;
        camera = camera_.get();
    }
    // Adds the camera's own y angle to those of its parents, which treats each of them as turning
    // about the vertical. With no camera the yaw stays 0 and the stick equals the direction.
    for (const SceneObject* o = camera; o; o = o->parent()) yaw += o->euler.y;
    const float r = yaw * 3.14159265f / 180.0f;
    float s, c;
    dmath::sincos(r, s, c);
    const glm::vec2 forward(s, c);
    const glm::vec2 right(c, -s);
    // Projects the direction on the camera's right and forward axes. At a yaw of 90 degrees
    // forward is (1, 0) and right is (0, -1), so the world direction (1, 0) becomes the stick (0,
    // 1), a full push ahead.
    glm::vec2 stick(dir.x * right.x + dir.y * right.y, dir.x * forward.x + dir.y * forward.y);
    float len = dmath::sqrt(stick.x * stick.x + stick.y * stick.y);
    // Only a push longer than 1 is scaled back, so a gentle one keeps its strength.
    return len > 1.0f ? stick / len : stick;
}

}  // namespace gridiron::bots
