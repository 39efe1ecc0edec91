#pragma once

#include "platform/scene/component.h"
#include "platform/scene/method_call.h"

namespace Platform {

/// Marks an object that can be broken into physical pieces, which are made after the shapes that it is drawn with. The
/// object itself is only switched off, so it is whole again when it is next switched on.
class Breakable : public Component {
public:
    /// Whether the whole object's own body, if it has one, is free to be pushed about.
    enum class SimulationType { Dynamic, Kinematic };

    SimulationType simulationType = SimulationType::Kinematic;
    /// How much damage breaks it.
    float toughness = 1;
    /// A box larger than this breaks in two, along each side that is.
    float pieceSize = 2.5f;
    /// Metres a second.
    float pieceSpeed = 7;
    float pieceLifetime = 4;
    Layer pieceLayer{Layer::IGNORE_RAYCAST};
    AuthoredEvent<> onBroken;

    /// The pieces fly away from `source`.
    void Damage(float amount, Vector3 source);
    void Break(Vector3 source);

    void Enabled() override { damage = 0; }
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    float damage = 0;
};

/// Damages every breakable object within its range, and throws the bodies there.
class Bomb : public Component {
public:
    float range = 5;
    float damage = 1;
    /// The speed given to a body at the centre.
    float push = 8;

    void Explode(float delay);

    void Describe(Fields& fields) override;

private:
    void ExplodeNow();
};

/// Damages the breakable object that its forward axis meets.
class FractureGun : public Component {
public:
    float range = 50;
    float damage = 1;
    LayerMask layerMask = DEFAULT_RAY_LAYERS;

    /// `strength` multiplies the damage.
    void Shoot(float strength);

    void Describe(Fields& fields) override;
};

}  // namespace Platform
