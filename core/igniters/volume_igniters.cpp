/*
 * Fires igniters when colliders enter, leave or stay in a volume, filtered by tag, by collider or
 * by being the player. `StayTimeout` keeps the clock for both timeout igniters, which supply the
 * test for a visitor and the action.
 */
#include "core/igniters/volume_igniters.h"

#include "core/services/hooks.h"
#include "core/targets/carries_tag.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_time.h"

namespace Tessera::Core {

void RequireBody(SceneObject& object) {
    // A body that is already there keeps its settings, so several igniters on one object share one
    // body.
    if (object.GetComponent<Rigidbody>()) return;
    object.AddComponent<Rigidbody>([](Rigidbody& body) {
        // Kinematic, so that gravity and collisions do not move the object.
        body.SetKinematic(true);
        body.forVolumesOnly = true;
    });
}

void VolumeTagIgniter::Describe(Fields& fields) {
    MeetingIgniter::Describe(fields);
    fields("objectWithTag", objectWithTag);
}

bool VolumeTagIgniter::Counts(const SceneObject& other) const { return CarriesTag(other, objectWithTag); }

void IgniterPlayerEnter::VolumeEntered(Collider& other) {
    if (IsColliderPlayer(other)) ExecuteTrigger(other.Owner());
}

void IgniterPlayerExit::VolumeLeft(Collider& other) {
    if (IsColliderPlayer(other)) ExecuteTrigger(other.Owner());
}

void IgniterPlayerEnterPressKey::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("keyCode", keyCode);
}

void IgniterPlayerEnterPressKey::FrameStep() {
    if (!playerInside || !Input::WasPressed(keyCode)) return;
    // The invoker comes from the hook, not from the volume, and without a hooked player the key
    // does nothing.
    if (const Ref<SceneObject> player = HookPlayer::HookedObject()) ExecuteTrigger(player);
}

void StayTimeout::VolumeEntered(Collider& other) {
    if (!IsVisitor(other)) return;
    // Each visitor that enters restarts the shared clock. With `duration` 2 and entries at 10 and
    // 11, it runs out just after 13.
    startTime = Time::Now();
    hasBeenExecuted = false;
}

void StayTimeout::VolumeStayed(Collider& other) {
    if (hasBeenExecuted || !IsVisitor(other) || Time::Now() <= startTime + duration) return;
    hasBeenExecuted = true;
    TimedOut(other.Owner());
}

void StayTimeout::VolumeLeft(Collider& other) {
    // Leaving restarts the clock for those who remain, but only an entry allows another firing.
    if (IsVisitor(other)) startTime = Time::Now();
}

void IgniterPlayerStayTimeout::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("duration", duration);
}

void IgniterTriggerStayTimeout::Describe(Fields& fields) {
    ColliderFilterIgniter::Describe(fields);
    fields("duration", duration);
}

}  // namespace Tessera::Core
