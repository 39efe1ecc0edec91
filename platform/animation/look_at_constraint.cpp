/*
 * Turns an object to face its source, then blends that with the local rotation it was created
 * with.
 */
#include "platform/animation/look_at_constraint.h"

#include "platform/object/methods.h"

namespace Platform {

void LookAtConstraint::LateStep() {
    Transform& transform = GetTransform();
    // At the same position there is no direction to look in.
    if (!source || Approximately(source->Position(), transform.Position())) return;
    transform.SetRotation(LookRotation(source->Position() - transform.Position()) * rotationOffset);
    // Blending starts from the stored rotation, not last frame's, so a weight of 0.5 stays halfway
    // instead of creeping closer.
    transform.SetLocalRotation(Slerp(atRest, transform.LocalRotation(), weight));
}

void LookAtConstraint::Describe(Fields& fields) {
    fields("source", source);
    fields("weight", weight);
    fields("rotationOffset", rotationOffset);
}

void LookAtConstraint::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetSource", [](LookAtConstraint& constraint, Ref<Component> on) {
        constraint.source = on ? &on->GetTransform() : nullptr;
    });
}

}  // namespace Platform
