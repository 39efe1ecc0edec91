#pragma once

#include <span>

#include "platform/physics/character_controller.h"
#include "platform/physics/internal/collider_tree.h"
#include "platform/physics/notices.h"

namespace Platform::Physics {

/// Works out one move of a character controller: out of whatever it is stuck in, then up, across and down. It changes
/// nothing in the world.
class Walk {
public:
    Walk(const ColliderTree& colliders, const ColliderProxy& self, const CharacterController& settings);

    void Go(Vector3 motion, bool wasGrounded);

    /// The push that freed it, which is no part of its velocity, and how far it went from there.
    Vector3 Escape() const { return escape; }
    Vector3 Travel() const { return state.travel; }
    bool IsGrounded() const { return state.grounded; }
    std::span<const ControllerHit> Hits() const { return {state.hits.data(), state.hitCount}; }

private:
    /// Everything that trying a step changes, so that one that fails can be taken back.
    struct State {
        Vector3 travel;
        bool grounded = false;
        std::array<ControllerHit, 8> hits;
        std::size_t hitCount = 0;
    };

    bool IsInTheWay(const ColliderProxy& other) const;
    bool IsWalkable(Vector3 normal) const { return normal.y >= leastWalkableUp; }
    bool IsTread(const Obstacle& landing) const;

    void GetFree();
    std::optional<Obstacle> Advance(Vector3& motion);
    void Record(const Obstacle& obstacle);
    bool GoAcross(Vector3 motion);
    void GoAcrossOrStepUp(Vector3 motion, bool mayStep);
    void GoVertically(float distance);

    const ColliderTree& colliders;
    const ColliderProxy& self;
    const float leastWalkableUp, stepHeight;
    /// With its skin, where the travel starts.
    Capsule capsule;
    Vector3 escape;
    State state;
};

}  // namespace Platform::Physics
