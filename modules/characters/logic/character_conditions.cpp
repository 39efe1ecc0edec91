/*
 * Answers yes-or-no questions about a character: whether it is busy, whether a capsule fits where
 * it stands, and how it moves or may move. Each Check first resolves its target from the invoker,
 * then reads the character's state or asks the physics, and changes nothing. A missing character
 * fails the first two conditions but passes the last.
 */
#include "modules/characters/logic/character_conditions.h"

#include "platform/physics/physics.h"

namespace Tessera::Characters {
namespace {

constexpr std::size_t MOST_COLLIDERS = 50;

}  // namespace

bool ConditionCharacterBusy::Check(Ref<SceneObject> invoker) {
    const Ref<Character> subject = character.GetCharacter(invoker);
    // The comparison binds before the &&, so a missing character gives false for IsNotBusy as
    // well.
    return subject && subject->characterLocomotion.isBusy == (state == Busy::IsBusy);
}

void ConditionCharacterBusy::Describe(Fields& fields) {
    fields("character", character);
    fields("state", state);
}

bool ConditionCharacterCapsule::Check(Ref<SceneObject> invoker) {
    const Ref<Character> subject = character.GetCharacter(invoker);
    if (!subject) return false;

    const float girth = radius.GetValue(invoker);
    // These are the centres of the end spheres, not the ends. With height 1 and radius 0.3 they
    // lie 0.31 and 0.71 above the character's position, and the capsule spans 0.01 to 1.01.
    const Vector3 bottom = subject->GetTransform().Position() + UP * (girth + OFFSET);
    // A height below twice the radius would put the top under the bottom; at 0 both centres meet
    // and the shape is a sphere.
    const Vector3 top = bottom + UP * std::max(0.0f, height.GetValue(invoker) - 2 * girth);
    std::array<Ref<Collider>, MOST_COLLIDERS> found;
    const int count = Physics::OverlapCapsule(bottom, top, girth, found, {layerMask, TriggerRule::Ignore});
    // The character's own colliders, and those of objects within it, do not block. Finding none at
    // all counts as free.
    return std::ranges::all_of(std::span(found).first(count),
                               [&](Ref<Collider> collider) { return collider->Owner().IsWithin(subject->Owner()); });
}

void ConditionCharacterCapsule::Describe(Fields& fields) {
    fields("character", character);
    fields("height", height);
    fields("radius", radius);
    fields("layerMask", layerMask);
}

bool ConditionCharacterProperty::Check(Ref<SceneObject> invoker) {
    const Ref<Character> subject = target.GetCharacter(invoker);
    if (!subject) return true;
    switch (property) {
        using enum CharacterProperty;
        case IsControllable: return subject->IsControllable();
        case IsIdle: return subject->GetCharacterMotion() == 0;
        case IsWalking: return subject->GetCharacterMotion() == 1;
        case IsRunning: return subject->GetCharacterMotion() == 2;
        case IsGrounded: return subject->IsGrounded();
        case IsOnAir: return !subject->IsGrounded();
        case CanRun: return subject->characterLocomotion.canRun;
        case CanJump: return subject->characterLocomotion.canJump;
    }
    // Reached only if `property` holds none of the named values.
    return true;
}

void ConditionCharacterProperty::Describe(Fields& fields) {
    fields("target", target);
    fields("property", property);
}

}  // namespace Tessera::Characters
