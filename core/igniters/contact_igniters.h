#pragma once

#include "core/runtime/igniter.h"
#include "core/variables/variable_property.h"
#include "platform/physics/collider.h"
#include "platform/physics/notices.h"

namespace Tessera::Core {

/// Fires when its object meets or parts from another, which becomes the invoker.
class MeetingIgniter : public Igniter {
public:
    /// Both are written for no invoker.
    VariableProperty storeSelf, storeCollider;

    void Describe(Fields& fields) override;

protected:
    virtual bool Counts(const SceneObject& other) const = 0;

    void Store(SceneObject& other);
    /// Stores whatever comes, and fires if it counts.
    void StoreThenFilter(SceneObject& other);
    /// Stores and fires only for what counts.
    void FilterThenStore(SceneObject& other);
};

/// Only the object of `otherCollider` counts; without one, any object does.
class ColliderFilterIgniter : public MeetingIgniter {
public:
    Ref<Collider> otherCollider;

    void Describe(Fields& fields) override;

protected:
    bool Counts(const SceneObject& other) const final { return !otherCollider || &otherCollider->Owner() == &other; }
};

/// Only an object that carries `withTag` counts.
class ContactTagIgniter : public MeetingIgniter {
public:
    std::string withTag;

    void Describe(Fields& fields) override;

protected:
    bool Counts(const SceneObject& other) const final;
};

/// Fires when a solid collider starts to touch.
class IgniterCollisionEnter : public ColliderFilterIgniter, public ContactListener {
public:
    void ContactBegan(const Contact& contact) override { FilterThenStore(contact.other->Owner()); }
};

/// Fires when a solid collider stops touching.
class IgniterCollisionExit : public ColliderFilterIgniter, public ContactListener {
public:
    void ContactEnded(const Contact& contact) override { FilterThenStore(contact.other->Owner()); }
};

/// Fires when a tagged object starts to touch.
class IgniterCollisionEnterTag : public ContactTagIgniter, public ContactListener {
public:
    void ContactBegan(const Contact& contact) override { FilterThenStore(contact.other->Owner()); }
};

/// Fires when a tagged object stops touching.
class IgniterCollisionExitTag : public ContactTagIgniter, public ContactListener {
public:
    void ContactEnded(const Contact& contact) override { FilterThenStore(contact.other->Owner()); }
};

}  // namespace Tessera::Core
