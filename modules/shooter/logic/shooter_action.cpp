/*
 * Finds the shooter that an action works on, starting from the action's invoker. The instant kind
 * looks it up once, logs if there is none, and otherwise passes it to `Perform`.
 */
#include "modules/shooter/logic/shooter_action.h"

#include "platform/base/log.h"

namespace Tessera::Shooter {

Ref<CharacterShooter> ShooterAction::FindShooter(Ref<SceneObject> invoker) const {
    return shooter.GetComponent<CharacterShooter>(invoker);
}

Ref<CharacterShooter> ShooterAction::RequireShooter(Ref<SceneObject> invoker) const {
    const Ref<CharacterShooter> found = FindShooter(invoker);
    if (!found) Log::Error("Target Game Object does not have a CharacterShooter component", Path());
    return found;
}

bool InstantShooterAction::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (const Ref<CharacterShooter> subject = RequireShooter(invoker)) Perform(*subject, invoker);
    // True with or without a shooter, so a missing one is logged but reported as done.
    return true;
}

}  // namespace Tessera::Shooter
