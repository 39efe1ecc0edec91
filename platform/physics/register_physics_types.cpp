/*
 * Adds the concrete physics components to the registry it is given: four colliders, the body, the
 * joint and the character controller, but not the base class `Collider`.
 */
#include "platform/physics/register_physics_types.h"

#include "platform/object/registry.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/mesh_collider.h"

namespace Platform {

void RegisterPhysicsTypes(Registry& registry) {
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    registry.Add<Rigidbody, CharacterJoint, CharacterController>();
}

}  // namespace Platform
