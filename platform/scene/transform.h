#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Platform {

/// Hears that a transform's world pose has changed, so that things that stand still cost nothing.
class PoseWatcher {
public:
    /// Called for the first change after the pose was last read, and not again until it has been read. Only make a
    /// note here; read the pose later.
    virtual void PoseChanged() = 0;

protected:
    ~PoseWatcher() = default;

private:
    friend class Transform;

    /// Its place among the transform's watchers.
    std::size_t place = 0;
};

/// Where a scene object is. Every object has one. A value that is not finite is refused with a logged error.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    // In the world. These are cached until this transform or one above it changes.
    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const { return Refreshed().worldRotation; }
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vector3 WorldScale() const;
    const Matrix4& WorldMatrix() const { return Refreshed().worldMatrix; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    void SetWorldScale(Vector3 scale);

    Vector3 Right() const { return Rotation() * RIGHT; }
    Vector3 Up() const { return Rotation() * UP; }
    Vector3 Forward() const { return Rotation() * FORWARD; }
    /// Does nothing for its own position.
    void LookAt(Vector3 point, Vector3 up = UP);

    Vector3 PointToWorld(Vector3 local) const { return Vector3(WorldMatrix() * Vector4(local, 1)); }
    /// Zero along an axis whose scale is.
    Vector3 PointToLocal(Vector3 world) const;
    /// Directions are turned but not scaled.
    Vector3 DirectionToWorld(Vector3 local) const { return Rotation() * local; }
    Vector3 DirectionToLocal(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from any earlier answer if the world pose has changed since.
    std::uint32_t Version() const { return Refreshed().version; }

    /// A watcher watches one transform at a time, and must `Unwatch` before it goes; a component does so in
    /// `Disabled()`.
    void Watch(PoseWatcher& watcher);
    void Unwatch(PoseWatcher& watcher);

    void Describe(Fields& fields) override;
    void FieldsChanged() override { Invalidate(); }

private:
    friend class SceneObject;

    const Transform& Refreshed() const {
        if (stale) Refresh();
        return *this;
    }
    void Refresh() const;
    void Invalidate();
    const Transform* Above() const;
    bool Accepts(bool finite) const;

    /// Our owner, without the cost of a `Ref`.
    SceneObject* object = nullptr;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};

    /// Everything below a stale transform is stale too.
    mutable bool stale = true;
    mutable std::uint32_t version = 0;
    mutable Quaternion worldRotation;
    mutable Matrix4 worldMatrix;
    /// In the order they came. Those that have gone leave a gap for a while, so that many can go at little cost.
    std::vector<PoseWatcher*> watchers;
    std::size_t gaps = 0;
};

}  // namespace Platform
