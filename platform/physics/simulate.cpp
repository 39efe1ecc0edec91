/*
 * Passes the engine's physics calls on to the world, and does nothing when `IfUsed` gives null.
 */
#include "platform/physics/simulate.h"

#include "platform/physics/internal/physics_world.h"

namespace Platform {

using namespace Physics;

void SimulatePhysics(float seconds) {
    if (PhysicsWorld* world = PhysicsWorld::IfUsed()) world->Step(seconds);
}

void InterpolateBodies(float progress) {
    if (PhysicsWorld* world = PhysicsWorld::IfUsed()) world->simulation.Interpolate(progress);
}

}  // namespace Platform
