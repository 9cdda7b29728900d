/*
 * Moves the camera through two phases, split by the shared flag cameraSet. Until it is set,
 * fixedUpdate flies the camera in by fixed steps; afterwards the camera eases toward a point
 * behind the play. A kicked return on offense is followed in update, and fixedUpdate leaves that
 * case out of its own ball tracking.
 */
#include "match/cameraScript.h"

#include "platform/scene_object.h"
#include "platform/vecmath.h"
#include "playcalling/playBook.h"
#include "state/globalScript.h"

using G = globalScript;

void cameraScript::describe(platform::ClassBuilder<cameraScript>& c){
    CAMERA_SCRIPT_FIELDS(GRIDIRON_REGISTER_FIELD)} GRIDIRON_DEFINE_COMPONENT(cameraScript,
                                                                             platform::Component)

    void cameraScript::start() {
    target = ball;
}

void cameraScript::smoothToward(const glm::vec3& point) {
    // velocity carries over between calls, which keeps the motion continuous when the followed
    // point changes.
    object().position = platform::smoothDamp(object().position, point, velocity, smoothTime, deltaTime());
}

void cameraScript::update() {
    if (G::onOffense && G::kickReturnKicked && ball) {
        glm::vec3 b = ball->worldPosition();
        smoothToward({b.x, 20.0f, b.z - 5.0f});
    }
}

void cameraScript::fixedUpdate() {
    platform::SceneObject& cam = object();
    if (G::gameStarted && !G::cameraSet) {
        if (cam.position.y > startPosition.y) cam.position.y -= 0.4f;
        if (cam.position.z < startPosition.z) cam.position.z += 0.3f;
        // The flight ends before startPosition.z is reached: past z 30 and, with the default
        // height of 20, below 22.
        if (cam.position.z > 30.0f && cam.position.y < startPosition.y + 2.0f) {
            G::cameraSet = true;
            if (flashes1) flashes1->setActive(false);
            if (flashes2) flashes2->setActive(false);
            if (playBook) playBook->setActive(true);
            if (::playBook* b = playBookLink_.of(playBook)) b->openKickReturn();
        }
    }
    if (!G::gameStarted || !G::cameraSet) return;
    if (G::onOffense && !G::kickReturnKicked && ball) {
        glm::vec3 b = ball->worldPosition();
        if (!G::extraPoint)
            smoothToward({b.x, 20.0f, b.z - 5.0f});
        else
            cam.position = {0.0f, 20.0f, 85.0f};
    }
    if (!G::onOffense && !G::gamePaused && lb2) {
        glm::vec3 l = lb2->worldPosition();
        smoothToward({l.x, 20.0f, l.z - (G::extraPoint ? 4.0f : 5.0f)});
    }
    // Between plays the view returns to midfield across, 5 behind the line of scrimmage.
    if (G::gamePaused) smoothToward({0.0f, 20.0f, G::lineOfScrimmage - 5.0f});
}
