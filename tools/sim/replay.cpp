/*
 * Stores match replays on disk and plays them back headless. Reading decodes the tape and refuses
 * one that doesn't start in the stadium scene; playback then applies the recorded setup, loads the
 * scene and steps the engine until the tape is done. The score and snap flags are read from the
 * static state in globalScript, and ad requests are counted from the engine's log, so the result
 * line has to be built before anything else touches either.
 */
#include "tools/sim/replay.h"

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"
#include "state/matchDigest.h"
#include "state/matchSetup.h"
#include "tools/sim/sim.h"

using G = globalScript;

namespace gridiron::sim {

namespace {

// The log line of every ad request, as the match runner counts them.
constexpr const char* kAdLine = "Interstitial ad trying to show!";

}  // namespace

std::uint64_t matchDigest(platform::Engine& engine) { return matchSetup::digest(engine); }

std::string digestText(std::uint64_t digest) { return matchSetup::digestText(digest); }

std::string replayFileName(std::uint64_t seed, int match) {
    return "seed" + std::to_string(seed) + "-match" + std::to_string(match) +
           std::string(platform::kReplayExtension);
}

// Replaces a file already at that path. Binary mode keeps the encoded bytes from newline
// translation.
std::optional<std::string> writeReplay(const std::string& path, const platform::Replay& replay) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = platform::encodeReplay(replay);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a write that fails only at that point, as on a full disk, is
    // still caught by the check below.
    file.close();
    if (!file) return "cannot write " + path;
    return std::nullopt;
}

// On an error the caller must not use out: it is already filled when the scene check refuses it.
std::optional<std::string> readReplay(const std::string& path, platform::Replay& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot read " + path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (auto error = platform::decodeReplay(bytes.str(), out)) return path + ": " + *error;
    if (out.scene != frontend::sceneNames::kStadium)
        return path + ": the replay starts in the scene '" + out.scene + "', not in a match";
    return std::nullopt;
}

ReplayResult playReplay(platform::Engine& engine, const platform::Replay& replay) {
    ReplayResult result;
    // Every early exit goes through here, leaving the line empty and the digest 0 beside the
    // error.
    auto fail = [&](const std::string& e) {
        result.error = e;
        return result;
    };
    if (!engine.hasScene(replay.scene)) return fail("this build has no scene '" + replay.scene + "'");
    if (auto error = matchSetup::apply(replay.setup)) return fail(*error);
    platform::ReplayPlayer player(replay);
    // Start state and settings go in before the scene loads, so its loading code already runs
    // under them.
    player.applyStart(engine);
    player.applySettings(engine);
    engine.log().echo = false;
    // A scrimmage down starts with a snap outside a try; a kick's snap is a try.
    int plays = 0;
    // The flags are read at each press: of three snap presses, one during a try and one with the
    // ball already snapped, only the third counts.
    player.onPress = [&](platform::Button& b) {
        if (b.object().name == "buttonSnap" && !G::ballSnapped && !G::extraPoint && !G::conversionAttempt)
            ++plays;
    };
    engine.loadSceneNow(replay.scene);
    // Drops what was logged up to and during loading, so the ad count covers only the replayed
    // frames.
    engine.log().clear();
    while (!player.done()) {
        // Runs ahead of each step; an error ends playback before that frame is simulated.
        if (auto error = player.beforeFrame(engine)) return fail(*error);
        engine.stepFrame();
    }
    if (auto error = player.finish(engine)) return fail(*error);
    int ads = 0;
    for (const std::string& line : engine.log().lines()) ads += line == kAdLine;
    const platform::SceneObject* over = engine.scene() ? engine.scene()->findAny("windowGameOver") : nullptr;
    const bool finished = over && over->activeInHierarchy();
    // The score decides only once the game-over window is showing: 14 to 7 without it is
    // "unfinished", with it a "win", as home is the user's side.
    const char* outcome = !finished                        ? "unfinished"
                          : G::scoreHome > G::scoreVisitor ? "win"
                          : G::scoreHome < G::scoreVisitor ? "loss"
                                                           : "tie";
    result.line = "match " + std::to_string(replay.match) + ": user " + std::to_string(G::scoreHome) +
                  ", computer " + std::to_string(G::scoreVisitor) + ", " + outcome + ", " +
                  std::to_string(plays) + " plays, " + std::to_string(ads) + " ad requests";
    result.digest = matchDigest(engine);
    return result;
}

int runReplay(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err) {
    platform::Replay replay;
    if (auto error = readReplay(options.replay, replay)) {
        err << "gridiron-sim: cannot play " << *error << "\n";
        return 2;
    }
    ReplayResult r = playReplay(engine, replay);
    if (r.error) {
        err << "gridiron-sim: " << options.replay << ": " << *r.error << "\n";
        return 1;
    }
    out << r.line << "\ndigest: " << digestText(r.digest) << "\n";
    return 0;
}

}  // namespace gridiron::sim
