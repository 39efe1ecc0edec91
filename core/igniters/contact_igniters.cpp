/*
 * Turns a meeting with another object into a stored pair of objects and a run of the trigger,
 * while the subclass's `Counts` decides who qualifies.
 */
#include "core/igniters/contact_igniters.h"

#include "core/targets/carries_tag.h"

namespace Tessera::Core {

void MeetingIgniter::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("storeSelf", storeSelf);
    fields("storeCollider", storeCollider);
}

void MeetingIgniter::Store(SceneObject& other) {
    storeSelf.Set(Ref(Owner()));
    storeCollider.Set(Ref(other));
}

void MeetingIgniter::StoreThenFilter(SceneObject& other) {
    Store(other);
    if (Counts(other)) ExecuteTrigger(other);
}

void MeetingIgniter::FilterThenStore(SceneObject& other) {
    if (!Counts(other)) return;
    // The variables are written before the trigger runs, so that whatever it starts already finds
    // this pair in them and not the previous one.
    Store(other);
    ExecuteTrigger(other);
}

void ColliderFilterIgniter::Describe(Fields& fields) {
    MeetingIgniter::Describe(fields);
    fields("otherCollider", otherCollider);
}

void ContactTagIgniter::Describe(Fields& fields) {
    MeetingIgniter::Describe(fields);
    fields("withTag", withTag);
}

bool ContactTagIgniter::Counts(const SceneObject& other) const { return CarriesTag(other, withTag); }

}  // namespace Tessera::Core
