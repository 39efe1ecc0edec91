/*
 * Adds the animation components, and the assets that they work with, to the registry that the
 * caller passes in.
 */
#include "platform/animation/register_animation_types.h"

#include "platform/animation/animator.h"
#include "platform/animation/director.h"
#include "platform/animation/look_at_constraint.h"
#include "platform/object/registry.h"

namespace Platform {

void RegisterAnimationTypes(Registry& registry) {
    registry.Add<Animator, AnimationClip, AnimatorController, OverrideController, BodyMask, LookAtConstraint>();
    registry.Add<Director, Sequence>();
}

}  // namespace Platform
