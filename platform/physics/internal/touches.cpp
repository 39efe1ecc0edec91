#include "platform/physics/internal/touches.h"

#include "platform/physics/rigidbody.h"

namespace Platform::Physics {
namespace {

Contact Reversed(const Contact& contact) {
    return {contact.other, contact.own, contact.point, -contact.normal, -contact.relativeVelocity};
}

bool Holds(const std::vector<Touch>& sorted, const Touch& touch) {
    return std::ranges::binary_search(sorted, touch.key, {}, &Touch::key);
}

}  // namespace

Touch::Touch(const ColliderProxy& a, const ColliderProxy& b, Vector3 point, Vector3 normal, Vector3 relativeVelocity)
    : key(std::minmax(a.serial, b.serial)), contact{a.collider, b.collider, point, normal, relativeVelocity} {
    if (b.serial < a.serial) contact = Reversed(contact);
}

void TouchLog::Deliver() {
    std::ranges::sort(current, {}, &Touch::key);
    const auto repeats = std::ranges::unique(current, {}, &Touch::key);
    current.erase(repeats.begin(), repeats.end());

    for (const Touch& touch : previous) {
        if (!Holds(current, touch)) TellBoth(touch.contact, Phase::Ended);
    }
    for (const Touch& touch : current) TellBoth(touch.contact, Holds(previous, touch) ? Phase::Stayed : Phase::Began);

    std::swap(previous, current);
    current.clear();
}

void TouchLog::TellBoth(const Contact& contact, Phase phase) const {
    if (!contact.own || !contact.other) return;
    for (const Contact& side : {contact, Reversed(contact)}) {
        SceneObject& object = side.own->Owner();
        const Ref<Rigidbody> body = side.own->AttachedBody();
        Tell(object, side, phase);
        if (body && &body->Owner() != &object) Tell(body->Owner(), side, phase);
    }
}

void TouchLog::Tell(SceneObject& object, const Contact& contact, Phase phase) const {
    if (kind == Kind::Volume) {
        constexpr std::array NOTICES{&VolumeListener::VolumeEntered, &VolumeListener::VolumeStayed,
                                     &VolumeListener::VolumeLeft};
        object.Notify<VolumeListener>([&](VolumeListener& to) { (to.*NOTICES[int(phase)])(*contact.other); });
    } else {
        constexpr std::array NOTICES{&ContactListener::ContactBegan, &ContactListener::ContactStayed,
                                     &ContactListener::ContactEnded};
        object.Notify<ContactListener>([&](ContactListener& to) { (to.*NOTICES[int(phase)])(contact); });
    }
}

}  // namespace Platform::Physics
