/*
 * Decides on entry how an object is pulled toward the target: by a single push of force or by a
 * tween. Characters, if allowed, are tweened with their CharacterController off, and the rule for
 * bodies is then applied to them as well. Tweens gather in `currentAnim`, from which Disabled ends
 * them.
 */
#include "game/flow/trigger_attractive.h"

#include "modules/characters/character.h"
#include "platform/base/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/destruction.h"

namespace Gunship {

void TriggerAttractive::VolumeEntered(Collider& other) {
    SceneObject& object = other.Owner();
    if (!attactiveTarget || !LayerMask::FromNames({"Builder", "Enemy"}).Has(object.GetLayer())) return;
    if (attactiveHuman && object.GetComponent<Character>()) PullCharacter(object);
    PullBody(object);
}

void TriggerAttractive::PullCharacter(SceneObject& object) {
    const auto setControlled = [controller = object.GetComponent<CharacterController>()](bool controlled) {
        if (controller) controller->SetEnabled(controlled);
    };
    setControlled(false);
    const Ref<Tween> pull = Animate(object);
    // Pausing counts as an end, because Disabled pauses a pull before stopping it and the
    // character must get its controller back.
    pull->onComplete = pull->onPause = [setControlled] { setControlled(true); };
}

void TriggerAttractive::PullBody(SceneObject& object) {
    const Ref<Rigidbody> body = object.GetComponent<Rigidbody>();
    const Ref<Breakable> breakable = object.GetComponent<Breakable>();
    // A breakable that is not Dynamic is left alone; a body without a Breakable is pulled.
    if (!body || (breakable && breakable->simulationType != Breakable::SimulationType::Dynamic)) return;
    if (forceMode) {
        // The push grows with distance: 4 units away at 0.5 adds 2 units per second, whatever the
        // mass.
        const Vector3 toTarget = attactiveTarget->Position() + targetOffset - object.GetTransform().Position();
        body->AddForce(toTarget * attactiveSpeed, ForceMode::VelocityChange);
    } else {
        Animate(object);
    }
}

Ref<Tween> TriggerAttractive::Animate(SceneObject& object) {
    // The target's position is read once, so a target that moves later is not followed.
    return currentAnim.emplace_back(Tween::Move(object.GetTransform(), attactiveTarget->Position(), attactiveSpeed));
}

void TriggerAttractive::Disabled() {
    for (const Ref<Tween> pull : std::exchange(currentAnim, {})) {
        if (!pull) continue;
        pull->Pause();
        pull->Stop();
    }
    Log::Info("停止动画");
}

void TriggerAttractive::Describe(Fields& fields) {
    fields("attactiveTarget", attactiveTarget);
    fields("attactiveSpeed", attactiveSpeed);
    fields("targetOffset", targetOffset);
    fields("forceMode", forceMode);
    fields("attactiveHuman", attactiveHuman);
}

}  // namespace Gunship
