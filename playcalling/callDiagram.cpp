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

std::optional<Diagram> diagramFor(std::string_view call) {
    // The call tables are fixed, so a name always fits to the same picture:
    // each is fitted once and the windows that show it again get a copy.
    static std::map<std::string, std::optional<Diagram>, std::less<>> fitted;
    auto it = fitted.find(call);
    if (it == fitted.end()) it = fitted.emplace(std::string(call), buildDiagram(call)).first;
    return it->second;
}

}  // namespace playcalling

void callDiagram::paint() {
    dropped_ = false;
    platform::Image* image = object().get<platform::Image>();
    if (!image) return;
    if (auto d = playcalling::diagramFor(call)) {
        if (!painted_) blank_ = image->color;
        painted_ = true;
        image->sprite = playcalling::renderDiagram(*d, width, height, "diagram:" + call);
        image->color = glm::vec4(1.0f);
    }
}

void callDiagram::onDisable() {
    platform::Image* image = object().get<platform::Image>();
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
