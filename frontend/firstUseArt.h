#pragma once

namespace platform {
class Resources;
}

namespace frontend {

// The browser build downloads no art and no sounds: it draws each picture
// and synthesises each clip when the game first asks for it (the game, and
// the simulator built for Node.js, whose scenes must hold the same objects
// as the desktop's). Desktop builds find the files instead. The fonts are
// read with the first picture: a desktop build may never draw one.
void drawArtOnFirstUse(platform::Resources& res);

}  // namespace frontend
