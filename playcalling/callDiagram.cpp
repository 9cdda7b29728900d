#include "playcalling/callDiagram.h"

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "playcalling/callTables.h"

namespace playcalling {

std::optional<Diagram> diagramFor(std::string_view call) {
    if (const FormationRow* f = findFormation(call)) return formationDiagram(*f);
    if (const PlayRow* p = findPlay(call)) return playDiagram(*p);
    if (const FrontRow* f = findFront(call)) return frontDiagram(*f);
    // Coverages are offered after a front; they are drawn behind the even one.
    if (const CoverageRow* c = findCoverage(call)) return coverageDiagram(*c, *findFront("front43"));
    if (const SpecialTeamsRow* s = findSpecialTeams(call))
        if (s->kind != KickCall::Conversion) return specialTeamsDiagram(*s);
    return std::nullopt;
}

}  // namespace playcalling

void callDiagram::paint() {
    platform::Image* image = object().get<platform::Image>();
    if (!image) return;
    if (auto d = playcalling::diagramFor(call)) {
        image->sprite = playcalling::renderDiagram(*d, width, height, "diagram:" + call);
        image->color = glm::vec4(1.0f);
    }
}

void callDiagram::describe(platform::ClassBuilder<callDiagram>& c) {
    c.field("call", &callDiagram::call).op("paint", &callDiagram::paint);
}
GRIDIRON_DEFINE_COMPONENT(callDiagram, platform::Component)
