/*
 * Collects the igniters under a hit object into one shared list and tells each of the shot. The
 * list works as a stack: every delivery uses the part above the size it found and cuts it back
 * when it ends, so a delivery started from within another leaves the outer one's entries in place.
 */
#include "modules/shooter/shot_delivery.h"

#include "modules/shooter/logic/igniter_on_receive_shot.h"
#include "platform/base/engine_local.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace Tessera::Shooter {
namespace {

/// The igniters still to be told, kept so that a hit allocates nothing. A hit that causes another stacks on top.
EngineLocal<std::vector<Ref<IgniterOnReceiveShot>>> receivers;

}  // namespace

void DeliverShot(SceneObject& object, Ref<CharacterShooter> shooter, CharacterShooter::ShotType shotType,
                 std::optional<Vector3> impact) {
    const std::size_t first = receivers->size();
    const ScopeExit drop([first] { receivers->resize(first); });
    object.FindInTree(Inactive::Skip, [](SceneObject& part) {
        part.CollectComponents(*receivers);
        // False means "not found", which keeps the search going through the whole tree.
        return false;
    });

    // An index is used because a nested hit can grow the list and move its storage, which would
    // break iterators. With 2 igniters, the first may set off a hit on 3 more in places 2 to 4;
    // the size is back to 2 before the second is told.
    for (std::size_t i = first; i < receivers->size(); ++i) {
        IgniterOnReceiveShot& igniter = *(*receivers)[i];
        igniter.OnReceiveShot(shooter, shotType, impact.value_or(igniter.GetTransform().Position()));
    }
}

void DeliverAreaShot(Vector3 center, float radius, Ref<CharacterShooter> shooter, CharacterShooter::ShotType shotType,
                     LayerMask layers, FunctionRef<void(Collider&)> afterEach) {
    for (const Ref<Collider> collider : Physics::OverlapSphere(center, radius, {layers, TriggerRule::Collide})) {
        DeliverShot(collider->Owner(), shooter, shotType);
        afterEach(*collider);
    }
}

}  // namespace Tessera::Shooter
