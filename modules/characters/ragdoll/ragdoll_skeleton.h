#pragma once

#include <array>

#include "core/tessera.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"

namespace Tessera::Characters {

/// The bodies, colliders and joints on a humanoid's bones. They are switched off until it goes limp, and so cost
/// nothing while it walks.
class RagdollSkeleton {
public:
    enum class Bone { Root, L_Hip, L_Knee, R_Hip, R_Knee, Spine, L_Arm, L_Elbow, R_Arm, R_Elbow, Head };
    static constexpr std::size_t BONE_COUNT = std::size_t(Bone::Head) + 1;

    struct BoneData {
        Ref<Transform> anchor;
        Ref<Rigidbody> rigidbody;
        Ref<Collider> collider;
        /// The root has none.
        Ref<CharacterJoint> joint;
        /// Its local pose when it was built.
        Vector3 restPosition;
        Quaternion restRotation;
    };

    /// On a model at rest. Nothing when the model lacks one of the bones.
    static std::optional<RagdollSkeleton> Build(Animator& model, float mass);

    const BoneData& operator[](Bone bone) const { return bones[std::size_t(bone)]; }
    /// False once a bone has been destroyed.
    bool IsWhole() const;

    /// Hands the bones to physics, all moving at `velocity`.
    void GoLimp(Vector3 velocity) const;
    /// Takes them back, where they are.
    void Stiffen() const { Simulate(false); }
    void ReturnToRest() const;

private:
    void Simulate(bool simulate) const;

    std::array<BoneData, BONE_COUNT> bones;
};

}  // namespace Tessera::Characters
