#pragma once

#include <array>
#include <memory>

#include "platform/render/bounding_box.h"
#include "platform/scene/transform.h"

namespace Platform {

class Rigidbody;

namespace Physics {
class ColliderProxy;
class PhysicsWorld;
class TouchLog;
class Shape;
}  // namespace Physics

using Triangle = std::array<Vector3, 3>;

/// Gives its object a shape that casts hit and bodies collide with. It is scaled with the object, and is part of the
/// nearest `Rigidbody` on or above it. A negative length counts as its magnitude, and is told to the author as the file
/// is read; one that is 0 or not a number is logged, and gives no shape.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger is a volume: it blocks nothing, and reports what comes and goes.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger) { Change(isTrigger, trigger); }
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 local) { Change(center, local); }

    Ref<Rigidbody> AttachedBody() const;

    // In the world. A collider that is switched off or has no shape is only a point, at its object's position.
    BoundingBox WorldBounds() const;
    /// `point` itself when that is inside. A mesh has no inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Its surface, wound either way. A round shape gives the box around it.
    void ForEachTriangle(FunctionRef<void(const Triangle&)> visit) const;

    void Describe(Fields& fields) override;
    void FieldsChanged() override;
    void Enabled() override;
    void Disabled() override;
    void ParentChanged() override;
    void LayerChanged() override;

protected:
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) FieldsChanged();
    }

    /// False, and logged, unless every length is positive and finite.
    bool CheckSize(Vector3 lengths) const;
    /// Tells the author of a length in `field` that is negative.
    static void TellIfNegative(std::string_view field, Vector3 lengths);
    static void TellIfNegative(std::string_view field, float length);

    /// Centred on the origin. Null when there is none.
    virtual std::shared_ptr<Physics::Shape> MakeShape(Vector3 scale) const = 0;
    /// How that shape is turned in the world.
    virtual Quaternion ShapeRotation() const { return GetTransform().Rotation(); }
    /// Whether it stops bodies and characters.
    virtual bool Blocks() const { return !isTrigger; }

    /// Up to date, or null while it has no shape in the world.
    const Physics::ColliderProxy* Placed() const;

private:
    friend class Physics::ColliderProxy;
    friend class Physics::PhysicsWorld;
    friend class Physics::TouchLog;

    bool isTrigger = false;
    Vector3 center;
    std::unique_ptr<Physics::ColliderProxy> proxy;
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(Vector3 local) { Change(size, local); }

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Physics::Shape> MakeShape(Vector3 scale) const override;

    void AfterReading() const override { TellIfNegative("size", size); }

    Vector3 size{1};
};

/// Under an uneven scale it stays a sphere, and takes the largest.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float local) { Change(radius, local); }

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Physics::Shape> MakeShape(Vector3 scale) const override;
    void AfterReading() const override { TellIfNegative("radius", radius); }

    float radius = 0.5f;
};

/// The measures that `CapsuleCollider` and `CharacterController` share.
class CapsuleShapedCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float local) { Change(radius, local); }
    /// From tip to tip. At twice the radius or less, the capsule is a sphere.
    float Height() const { return height; }
    void SetHeight(float local) { Change(height, local); }

    void Describe(Fields& fields) override;

protected:
    /// Along the shape's Y axis.
    std::shared_ptr<Physics::Shape> MakeShape(Vector3 scale) const override;

private:
    void AfterReading() const override {
        TellIfNegative("radius", radius);
        TellIfNegative("height", height);
    }

    float radius = 0.5f, height = 2;
};

class CapsuleCollider : public CapsuleShapedCollider {
public:
    enum class Axis { X, Y, Z };

    /// The object's axis that it lies along.
    Axis Direction() const { return direction; }
    void SetDirection(Axis axis) { Change(direction, axis); }

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Physics::Shape> MakeShape(Vector3 scale) const override;
    Quaternion ShapeRotation() const override;

    Axis direction = Axis::Y;
};

}  // namespace Platform
