/*
 * Walks the character's collider through the physics world and stores the outcome. Each move
 * starts from the ground state that the last one left. The new state and position are written
 * before the listeners are told, so a listener reads the finished move, and may itself call `Move`
 * as deep as the nesting limit lets it.
 */
#include "platform/physics/character_controller.h"

#include "platform/base/log.h"
#include "platform/base/nesting_limit.h"
#include "platform/object/fields.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/internal/walk.h"
#include "platform/scene/game_time.h"

namespace Platform {

using namespace Physics;

namespace {

constinit NestingLimit moveNesting{8, "Character moves"};

}  // namespace

void CharacterController::Move(Vector3 motion) {
    if (!std::isfinite(SquaredLength(motion))) return Log::Error("A move that is not finite was refused", Path());
    const ColliderProxy* self = Placed();
    // While the game is paused every move is zero, and the character must stay as it was.
    if (!self || (IsZero(motion) && Time::Delta() == 0)) return;

    const auto level = moveNesting.Enter();
    Walk walk(PhysicsWorld::Current().Colliders(), *self, *this);
    walk.Go(motion, grounded);

    grounded = walk.IsGrounded();
    // `Escape` shifts the object but does not count as speed. A travel of 0.1 in a frame of 0.02
    // seconds gives 5, and a frame of no length gives 0.
    velocity = walk.Travel() * DivideOr(1, Time::Delta(), 0);
    const Vector3 shift = walk.Escape() + walk.Travel();
    if (!IsZero(shift)) GetTransform().SetPosition(GetTransform().Position() + shift);

    for (const ControllerHit& hit : walk.Hits()) {
        Owner().Notify<ControllerListener>([&](ControllerListener& listener) { listener.ControllerTouched(hit); });
    }
}

void CharacterController::Describe(Fields& fields) {
    CapsuleShapedCollider::Describe(fields);
    fields("slopeLimit", slopeLimit);
    fields("stepOffset", stepOffset);
    fields("skinWidth", skinWidth);
    fields("detectCollisions", detectCollisions);
}

// What the last move found before the switch-off no longer holds, so the next one starts
// ungrounded.
void CharacterController::Enabled() {
    Collider::Enabled();
    grounded = false;
    velocity = {};
}

}  // namespace Platform
