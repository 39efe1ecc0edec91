#pragma once

#include "core/igniters/contact_igniters.h"
#include "platform/input/key_code.h"

namespace Tessera::Core {

/// Gives `object` a kinematic body if it has none. It is there only for the volume's sake: the volume then hears solid
/// colliders that have no body too, but still not another volume that has no body of its own.
void RequireBody(SceneObject& object);

/// Fires when a collider enters the volume. It stores both objects even for one that does not count.
class IgniterTriggerEnter : public ColliderFilterIgniter, public VolumeListener {
public:
    void FirstFrame() override { RequireBody(Owner()); }
    void VolumeEntered(Collider& other) override { StoreThenFilter(other.Owner()); }
};

/// Fires when a collider leaves the volume.
class IgniterTriggerExit : public ColliderFilterIgniter, public VolumeListener {
public:
    void FirstFrame() override { RequireBody(Owner()); }
    void VolumeLeft(Collider& other) override { FilterThenStore(other.Owner()); }
};

/// Only an object that carries `objectWithTag` counts.
class VolumeTagIgniter : public MeetingIgniter, public VolumeListener {
public:
    std::string objectWithTag;

    void Describe(Fields& fields) override;
    void FirstFrame() override { RequireBody(Owner()); }

protected:
    bool Counts(const SceneObject& other) const override;
};

/// Fires when a tagged object enters the volume. It stores both objects even for one that does not count.
class IgniterTriggerEnterTag : public VolumeTagIgniter {
public:
    void VolumeEntered(Collider& other) override { StoreThenFilter(other.Owner()); }
};

/// Fires when a tagged object leaves the volume; without a tag, when any object does.
class IgniterTriggerExitTag : public VolumeTagIgniter {
public:
    void VolumeLeft(Collider& other) override { FilterThenStore(other.Owner()); }

private:
    bool Counts(const SceneObject& other) const override {
        return objectWithTag.empty() || VolumeTagIgniter::Counts(other);
    }
};

/// Fires when the player enters the volume.
class IgniterPlayerEnter : public Igniter, public VolumeListener {
public:
    void VolumeEntered(Collider& other) override;
};

/// Fires when the player leaves the volume.
class IgniterPlayerExit : public Igniter, public VolumeListener {
public:
    void VolumeLeft(Collider& other) override;
};

/// Fires when a key goes down while the player is in the volume.
class IgniterPlayerEnterPressKey : public Igniter, public VolumeListener {
public:
    KeyCode keyCode = KeyCode::E;

    void Describe(Fields& fields) override;
    void VolumeEntered(Collider& other) override { playerInside |= IsColliderPlayer(other); }
    void VolumeLeft(Collider& other) override { playerInside &= !IsColliderPlayer(other); }
    void FrameStep() override;

private:
    bool playerInside = false;
};

/// Notices, once a visit, that a collider has been in the volume for `duration` seconds of game time.
class StayTimeout : public VolumeListener {
public:
    float duration = 2;

    void VolumeEntered(Collider& other) final;
    void VolumeStayed(Collider& other) final;
    void VolumeLeft(Collider& other) final;

protected:
    ~StayTimeout() = default;

    virtual bool IsVisitor(Collider& other) const = 0;
    virtual void TimedOut(SceneObject& visitor) = 0;

private:
    float startTime = 0;
    bool hasBeenExecuted = false;
};

/// Fires when the player has stayed that long.
class IgniterPlayerStayTimeout : public Igniter, public StayTimeout {
public:
    void Describe(Fields& fields) override;

private:
    bool IsVisitor(Collider& other) const override { return IsColliderPlayer(other); }
    void TimedOut(SceneObject& visitor) override { ExecuteTrigger(visitor); }
};

/// Fires when a collider has stayed that long. All that count share one clock.
class IgniterTriggerStayTimeout : public ColliderFilterIgniter, public StayTimeout {
public:
    void Describe(Fields& fields) override;

private:
    bool IsVisitor(Collider& other) const override { return Counts(other.Owner()); }
    void TimedOut(SceneObject& visitor) override { FilterThenStore(visitor); }
};

}  // namespace Tessera::Core
