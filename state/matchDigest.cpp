/*
 * Folds the captured match state, then the scene's objects, then the random generator's state into
 * one running 64-bit hash. The order counts: the same fields, objects or values visited in another
 * order give another digest. Nothing in the state is changed by taking it.
 */
#include "state/matchDigest.h"

#include <cstdio>
#include <cstring>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "state/matchSetup.h"

namespace matchSetup {

namespace {

struct Fnv {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void bytes(const void* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            h ^= static_cast<const unsigned char*>(p)[i];
            h *= 0x100000001b3ull;
        }
    }
    // The length goes in first, so "ab" then "c" hashes different bytes from "a" then "bc".
    void text(const std::string& s) {
        std::uint64_t n = s.size();
        bytes(&n, sizeof n);
        bytes(s.data(), s.size());
    }
    // Hashes the bytes as they lie in memory, so T must have no padding.
    template <class T>
    void value(T v) {
        bytes(&v, sizeof v);
    }
};

}  // namespace

std::uint64_t digest(platform::Engine& engine) {
    Fnv f;
    for (const auto& [name, value] : capture()) {
        f.text(name);
        f.text(value);
    }
    if (const platform::Scene* scene = engine.scene())
        for (const platform::SceneObject* o : scene->objects()) {
            f.text(o->name);
            f.value(o->activeInHierarchy());
            const glm::vec3 p = o->worldPosition();
            // By bits, 0.0 and -0.0 differ.
            for (float c : {p.x, p.y, p.z}) {
                std::uint32_t bits;
                std::memcpy(&bits, &c, sizeof bits);
                f.value(bits);
            }
        }
    const platform::Random::State r = engine.random().saved();
    f.value(r.state);
    f.value(r.inc);
    f.value(r.draws);
    return f.h;
}

std::string digestText(std::uint64_t digest) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(digest));
    return buf;
}

}  // namespace matchSetup
