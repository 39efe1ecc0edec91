#include "modules/behavior/sight/tracker.h"

#include "platform/scene/transform.h"

namespace Tessera::Behavior {

Tracker::Tracker(SceneObject& target)
    : reference(target), characterController(target.GetComponent<CharacterController>()) {
    UpdateMemory();
}

void Tracker::UpdateMemory() {
    if (!reference) return;
    memorizedPosition = reference->GetTransform().Position();
    if (characterController) memorizedPosition += characterController->Center();
}

void Tracker::SetState(bool sensed) {
    // A listener that fails must not be told the same news again at every step.
    if (sensed != state) Guarded(reference.Get(), [&] { eventSense.Invoke(sensed, reference); });
    state = sensed;
}

}  // namespace Tessera::Behavior
