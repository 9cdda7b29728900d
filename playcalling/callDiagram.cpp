#include "playcalling/callDiagram.h"

#include <map>

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "playcalling/callTables.h"

namespace playcalling {

namespace {

std::optional<Diagram> buildDiagram(std::string_view call) {
    if (const FormationRow* f = findFormation(call)) return formationDiagram(*f);
    if (const PlayRow* p = findPlay(call)) return playDiagram(*p);
    if (const FrontRow* f = findFront(call)) return frontDiagram(*f);
    // Coverages are offered after a front; they are drawn behind the even one.
    if (const CoverageRow* c = findCoverage(call)) return coverageDiagram(*c, *findFront("front43"));
    if (const SpecialTeamsRow* s = findSpecialTeams(call)) return specialTeamsDiagram(*s);
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const Diagram> fittedDiagram(std::string_view call) {
    // The call tables are fixed, so a name always fits to the same picture:
    // each is fitted once and shared by every window that shows it.
    static std::map<std::string, std::shared_ptr<const Diagram>, std::less<>> fitted;
    auto it = fitted.find(call);
    if (it == fitted.end()) {
        std::shared_ptr<const Diagram> d;
        if (auto built = buildDiagram(call)) d = std::make_shared<const Diagram>(std::move(*built));
        it = fitted.emplace(std::string(call), std::move(d)).first;
    }
    return it->second;
}

std::optional<Diagram> diagramFor(std::string_view call) {
    if (auto d = fittedDiagram(call)) return *d;
    return std::nullopt;
}

}  // namespace playcalling

void callDiagram::paint() {
    dropped_ = false;
    platform::Image* image = object().get<platform::Image>();
    if (!image) return;
    if (auto d = playcalling::fittedDiagram(call)) {
        if (!painted_) blank_ = image->color;
        painted_ = true;
        image->sprite = playcalling::renderDiagram(std::move(d), width, height, "diagram:" + call);
        image->color = glm::vec4(1.0f);
    }
}

void callDiagram::onDisable() {
    platform::Image* image = object().get<platform::Image>();
    // Before the first picture blank_ is only its default, so an image never painted keeps its own
    // colour.
    if (!image || !painted_ || !image->sprite) return;
    // Its texture goes with it; the next showing draws it again.
    image->sprite.reset();
    image->color = blank_;
    dropped_ = true;
}

void callDiagram::describe(platform::ClassBuilder<callDiagram>& c) {
    c.field("call", &callDiagram::call).op("paint", &callDiagram::paint);
}
GRIDIRON_DEFINE_COMPONENT(callDiagram, platform::Component)
