#pragma once

#include <array>
#include <optional>

#include "platform/base/maths.h"

namespace Platform {

class Rig;
class Transform;

enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// For a component on a humanoid animator's object.
class IkPassListener {
public:
    /// The clips have just posed the model. Fill in `Animator::Ik()`, or turn bones directly; both last one frame.
    /// There is one pass for the whole blend, and its layer is 0.
    virtual void IkPass(int layer) = 0;

protected:
    ~IkPassListener() = default;
};

/// Where a humanoid's hands, feet and gaze should go this frame, in the world.
struct IkTargets {
    /// Each pass starts with the pose that the clips gave the hand or foot bone, and weights of 0.
    struct Limb {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0, rotationWeight = 0;
    };

    Limb& operator[](IkGoal goal) { return limbs.at(std::size_t(goal)); }

    std::array<Limb, 4> limbs;
    Vector3 lookAtPosition;
    float lookAtWeight = 0;

    void Reset(const Rig& rig);
    void Solve(const Rig& rig, const Transform& model) const;
};

}  // namespace Platform
