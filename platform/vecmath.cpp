/*
 * Moves a point one time step along a damped spring, updating the caller's velocity so the next
 * call carries on from it.
 */
#include "platform/vecmath.h"

#include <algorithm>

namespace platform {

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Padé approximation of exp(-x): stable for any step.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    float len = glm::length(change);
    // Shortens the lag, which also pulls goal nearer: with maxSpeed 10 and smoothTime 0.5, a
    // target 20 away is treated as 5 away.
    if (len > maxChange) change = change / len * maxChange;
    glm::vec3 goal = current - change;
    glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    glm::vec3 out = goal + (change + temp) * exp;
    // Never overshoot the target.
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        // out equals target by now, so the velocity becomes zero.
        velocity = (out - target) / deltaTime;
    }
    return out;
}

}  // namespace platform
