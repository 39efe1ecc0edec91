#include "platform/animation/look_at_constraint.h"

#include "platform/object/fields.h"

namespace Platform {

void LookAtConstraint::LateStep() {
    Transform& transform = GetTransform();
    if (!source || Approximately(source->Position(), transform.Position())) return;
    transform.SetRotation(LookRotation(source->Position() - transform.Position()) * rotationOffset);
    transform.SetLocalRotation(Slerp(atRest, transform.LocalRotation(), weight));
}

void LookAtConstraint::Describe(Fields& fields) {
    fields("source", source);
    fields("weight", weight);
    fields("rotationOffset", rotationOffset);
}

}  // namespace Platform
