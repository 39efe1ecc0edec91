/*
 * Supplies the defaults that let an action override nothing: `InstantExecute` answers false, so
 * the list runs `Execute`, whose yielded 0 sends it on to the next action.
 */
#include "core/runtime/action.h"

namespace Tessera::Core {

bool IAction::InstantExecute(Ref<SceneObject>, ActionSpan, int) { return false; }

bool IAction::InstantExecute(Ref<SceneObject> target, ActionSpan actions, int index, Parameters) {
    return InstantExecute(target, actions, index);
}

Routine IAction::Execute(Ref<SceneObject>, ActionSpan, int) { return Routine::Yielding(0); }

Routine IAction::Execute(Ref<SceneObject> target, ActionSpan actions, int index, Parameters) {
    return Execute(target, actions, index);
}

bool InstantAction::InstantExecute(Ref<SceneObject> target, ActionSpan, int, Parameters) {
    Perform(target);
    return true;
}

}  // namespace Tessera::Core
