#pragma once

#include <optional>

#include "modules/shooter/character_shooter.h"

namespace Platform {
class Collider;
}

// How a hit reaches game logic: every `IgniterOnReceiveShot` on the object, or on its active children, is told of it.
namespace Tessera::Shooter {

/// Without an `impact`, each igniter is hit at its own position.
void DeliverShot(SceneObject& object, Ref<CharacterShooter> shooter, CharacterShooter::ShotType shotType,
                 std::optional<Vector3> impact = {});

/// A shot at the object of every collider in a sphere, triggers included; so one with two colliders there is hit
/// twice. `afterEach` is called on each collider once its igniters have been told.
void DeliverAreaShot(
    Vector3 center, float radius, Ref<CharacterShooter> shooter, CharacterShooter::ShotType shotType,
    LayerMask layers = ALL_LAYERS, FunctionRef<void(Collider&)> afterEach = [](Collider&) {});

}  // namespace Tessera::Shooter
