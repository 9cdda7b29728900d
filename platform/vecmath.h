// Vector helpers the game's movement uses.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace platform {

inline float distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(b - a); }

// Move from current toward target by at most maxDelta, never past it.
inline glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    glm::vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

// Critically damped smoothing toward target over roughly smoothTime seconds;
// velocity is kept between calls by the caller.
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = 1e30f);

}  // namespace platform
