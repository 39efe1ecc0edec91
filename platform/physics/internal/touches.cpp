#include "platform/physics/internal/touches.h"

#include "platform/physics/rigidbody.h"

namespace Platform::Physics {
namespace {

Contact Reversed(const Contact& contact) {
    return {contact.other, contact.own, contact.point, -contact.normal, -contact.relativeVelocity};
}

/// Gives each of `touches` in turn, with whether `others` holds it as well. Both are in the order of their keys.
template <class Visit>
void WalkBeside(const std::vector<Touch>& touches, const std::vector<Touch>& others, Visit visit) {
    auto other = others.begin();
    for (const Touch& touch : touches) {
        while (other != others.end() && other->key < touch.key) ++other;
        visit(touch, other != others.end() && other->key == touch.key);
    }
}

}  // namespace

Touch::Touch(const ColliderProxy& a, const ColliderProxy& b, Vector3 point, Vector3 normal, Vector3 relativeVelocity)
    : key(std::minmax(a.serial, b.serial)), contact{a.collider, b.collider, point, normal, relativeVelocity} {
    if (b.serial < a.serial) contact = Reversed(contact);
}

void TouchLog::Deliver() {
    ++epoch;
    std::ranges::sort(current, {}, &Touch::key);
    const auto repeats = std::ranges::unique(current, {}, &Touch::key);
    current.erase(repeats.begin(), repeats.end());

    WalkBeside(previous, current, [&](const Touch& touch, bool goesOn) {
        if (!goesOn) TellBoth(touch.contact, Phase::Ended);
    });
    WalkBeside(current, previous,
               [&](const Touch& touch, bool went) { TellBoth(touch.contact, went ? Phase::Stayed : Phase::Began); });

    std::swap(previous, current);
    current.clear();
}

void TouchLog::TellBoth(const Contact& contact, Phase phase) {
    if (!contact.own || !contact.other) return;
    for (const Contact& side : {contact, Reversed(contact)}) {
        // Only a listener can change who listens, so a side that nobody heard need not be asked again until one has
        // been called. Many volumes in one place touch each other by the thousand.
        std::uint64_t& unheard = side.own->proxy->unheardAsOf[int(kind)];
        if (unheard == epoch) continue;
        SceneObject& object = side.own->Owner();
        const Ref<Rigidbody> body = side.own->AttachedBody();
        bool heard = Tell(object, side, phase);
        if (body && &body->Owner() != &object) heard |= Tell(body->Owner(), side, phase);
        heard ? void(++epoch) : void(unheard = epoch);
    }
}

bool TouchLog::Tell(SceneObject& object, const Contact& contact, Phase phase) const {
    if (kind == Kind::Volume) {
        constexpr std::array NOTICES{&VolumeListener::VolumeEntered, &VolumeListener::VolumeStayed,
                                     &VolumeListener::VolumeLeft};
        return object.Notify<VolumeListener>([&](VolumeListener& to) { (to.*NOTICES[int(phase)])(*contact.other); });
    }
    constexpr std::array NOTICES{&ContactListener::ContactBegan, &ContactListener::ContactStayed,
                                 &ContactListener::ContactEnded};
    return object.Notify<ContactListener>([&](ContactListener& to) { (to.*NOTICES[int(phase)])(contact); });
}

}  // namespace Platform::Physics
