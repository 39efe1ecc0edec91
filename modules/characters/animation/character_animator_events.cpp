/*
 * Carries events of the model's clips to the character, either as a timed constraint on its
 * locomotion or as a footstep. Constraints take hold at once and are lifted by a coroutine when
 * the time is up. Without a character neither kind does anything.
 */
#include "modules/characters/animation/character_animator_events.h"

#include "core/services/coroutines_manager.h"
#include "platform/animation/animator.h"

namespace Tessera::Characters {
namespace {

using Constraint = CharacterLocomotion::ANIM_CONSTRAINT;

constexpr float LEAST_STEP_WEIGHT = 0.4f;

Routine HoldConstraint(Ref<Character> character, Constraint constraint, float timeout) {
    character->characterLocomotion.SetAnimatorConstraint(constraint);
    co_yield WaitSeconds{timeout};
    // The character can be gone by the end of the wait, hence the second test.
    if (character) character->characterLocomotion.SetAnimatorConstraint(Constraint::NONE);
}

}  // namespace

void CharacterAnimatorEvents::Constrain(Constraint constraint, float timeout) {
    // On the host, so that it is lifted even if the model is hidden or replaced meanwhile.
    if (character) CoroutinesManager::RunOwn(HoldConstraint(character, constraint, timeout));
}

void CharacterAnimatorEvents::Step(CharacterLocomotion::STEP step) {
    const Ref<Animator> animator = GetComponent<Animator>();
    // With no animator a step counts in full. Otherwise an event from a clip at weight 0.3 is
    // dropped, and one at 0.4 still passes.
    const float weight = animator ? animator->EventWeight() : 1;
    if (character && weight >= LEAST_STEP_WEIGHT) character->onStep.Invoke(step);
}

void CharacterAnimatorEvents::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Event_KeepPosition", &CharacterAnimatorEvents::Event_KeepPosition);
    methods("Event_KeepMovement", &CharacterAnimatorEvents::Event_KeepMovement);
    methods("Event_BothSteps", &CharacterAnimatorEvents::Event_BothSteps);
    methods("Event_LeftStep", &CharacterAnimatorEvents::Event_LeftStep);
    methods("Event_RightStep", &CharacterAnimatorEvents::Event_RightStep);
}

}  // namespace Tessera::Characters
