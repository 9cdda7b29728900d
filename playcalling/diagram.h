// The small pictures on the playbook's buttons, computed from the same rows
// the calls use: the eleven spots from the line of scrimmage and, for plays
// and coverages, each player's path from the assignment table (routeShapes.h).
// A diagram is plain data in a normalised box (0..1 on both axes, +y
// downfield); renderDiagram rasterises it into an RGBA texture for a UI image.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "playcalling/callTables.h"

namespace playcalling {

// A handful of inks, chosen to stay apart on a small screen.
enum class Ink { Offense, Defense, Route, Carry, Block, Rush, Drop, Quarterback, Target, UserRing, ManRing };

struct DiagramDot {
    glm::vec2 at;
    Ink ink;
    char letter = 0;  // a pass target's control: 'X', 'Y' or 'Z'
};

struct DiagramStroke {
    enum class End { None, Arrow, Bar };
    std::vector<glm::vec2> points;
    Ink ink;
    End end = End::None;
    bool dashed = false;
    bool operator==(const DiagramStroke&) const = default;
};

struct Diagram {
    float aspect = 4.0f / 3.0f;    // width / height of the box
    float lineY = 0.5f;            // the line of scrimmage
    float yardsPerUnit = 1.0f;     // yards across the box at the middle (wide and deep play is squeezed)
    std::vector<float> yardLines;  // every five yards from the line
    std::vector<DiagramStroke> strokes;
    std::vector<DiagramDot> players;
    std::vector<DiagramDot> rings;  // pass targets, the user's man, man coverage
};

Diagram formationDiagram(const FormationRow& row);
// A play drawn from the spots it is run from in its own window.
Diagram playDiagram(const PlayRow& row);
Diagram frontDiagram(const FrontRow& row);
// The backs' spots and every defender's path, with the front shown as `with`.
Diagram coverageDiagram(const CoverageRow& row, const FrontRow& with);
// Kick-offs, returns and tries; the two-point choice shows the try's offense
// at the 3 in the first formation and the ball carried over the goal line.
Diagram specialTeamsDiagram(const SpecialTeamsRow& row);

// Anti-aliased software raster of a diagram: field, line, paths, players.
// The texture has its size at once and its pixels on the first pixels() call.
platform::TextureRef renderDiagram(const Diagram& d, int width, int height, std::string path);
// The same, drawing from a diagram shared with others rather than a copy.
platform::TextureRef renderDiagram(std::shared_ptr<const Diagram> d, int width, int height, std::string path);

}  // namespace playcalling
