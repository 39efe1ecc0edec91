/*
 * Gives a humanoid model the physics parts of a ragdoll, following a table with one recipe for
 * each bone. `Build` first finds all the anchors, because a collider is measured from neighbouring
 * joints, and then adds a collider, a body and, except at the root, a joint to the parent. The
 * parts stay on the model from then on. `Simulate` switches them together, `GoLimp` also sets them
 * moving, and `ReturnToRest` puts back the local pose recorded by `Build`.
 */
#include "modules/characters/ragdoll/ragdoll_skeleton.h"

#include "modules/characters/ragdoll/ragdoll_utilities.h"
#include "platform/object/layers.h"

namespace Tessera::Characters {
namespace {

using namespace RagdollUtilities;
using Bone = RagdollSkeleton::Bone;
using enum RagdollSkeleton::Bone;

enum class Shape { Capsule, Box, Sphere };

/// One piece of a ragdoll, and how it hangs on its parent.
struct Recipe {
    HumanBone source;
    // The root names itself here, and gets no joint.
    Bone parent;
    /// In the hips' space, for a model that holds its arms out.
    Vector3 axis, normalAxis;
    Shape colliderType;
    // The twist about `axis` runs from `minLimit` to `maxLimit`, and `swingLimit` goes with
    // `normalAxis`. A lower leg, with -80 to 0 and no swing, is a hinge that bends one way only.
    float minLimit, maxLimit, swingLimit;
    /// A capsule's radius, as a share of its length.
    float radiusScale;
    /// Its share of the whole mass.
    float density;
};

/// In the order of `Bone`, so every parent comes before its children.
// clang-format off
constexpr Recipe RECIPES[RagdollSkeleton::BONE_COUNT] = {
    {HumanBone::Hips,          Root,  {},      {},      Shape::Box,       0,  0,  0, 0,     0.1f},
    {HumanBone::LeftUpperLeg,  Root,  RIGHT,   FORWARD, Shape::Capsule, -20, 70, 30, 0.3f,  0.1f},
    {HumanBone::LeftLowerLeg,  L_Hip, RIGHT,   FORWARD, Shape::Capsule, -80,  0,  0, 0.25f, 0.05f},
    {HumanBone::RightUpperLeg, Root,  RIGHT,   FORWARD, Shape::Capsule, -20, 70, 30, 0.3f,  0.1f},
    {HumanBone::RightLowerLeg, R_Hip, RIGHT,   FORWARD, Shape::Capsule, -80,  0,  0, 0.25f, 0.05f},
    {HumanBone::Spine,         Root,  RIGHT,   FORWARD, Shape::Box,     -20, 20, 10, 0,     0.2f},
    {HumanBone::LeftUpperArm,  Spine, UP,      FORWARD, Shape::Capsule, -70, 10, 50, 0.25f, 0.075f},
    {HumanBone::LeftLowerArm,  L_Arm, FORWARD, UP,      Shape::Capsule, -90,  0,  0, 0.25f, 0.075f},
    {HumanBone::RightUpperArm, Spine, UP,      FORWARD, Shape::Capsule, -70, 10, 50, 0.25f, 0.075f},
    {HumanBone::RightLowerArm, R_Arm, FORWARD, UP,      Shape::Capsule, -90,  0,  0, 0.2f,  0.075f},
    {HumanBone::Head,          Spine, RIGHT,   FORWARD, Shape::Sphere,  -40, 25, 25, 0,     0.1f},
};
// clang-format on

const Recipe& RecipeOf(Bone bone) { return RECIPES[std::size_t(bone)]; }

/// How far the limb reaches from its joint: to the next joint, or else to the last thing on it.
Direction MeasureLimb(const RagdollSkeleton& bones, Bone bone) {
    Transform& anchor = *bones[bone].anchor;
    // Finds the first recipe that hangs on this bone. Its index is used as a `Bone`, so the table
    // and the enum must keep the same order.
    const auto child = std::ranges::find(RECIPES, bone, &Recipe::parent);
    if (child != std::end(RECIPES)) {
        return GetDirection(anchor.PointToLocal(bones[Bone(child - RECIPES)].anchor->Position()));
    }

    // The parent's joint mirrored through this one, as if the limb went straight on by the same
    // length. With the hip at height 1 and the knee at 0.5, this gives 0.
    const Vector3 onward = 2.0f * anchor.Position() - bones[RecipeOf(bone).parent].anchor->Position();
    Direction limb = GetDirection(anchor.PointToLocal(onward));
    if (anchor.Owner().ChildCount() > 0) {
        const BoundingBox bounds = GetBounds(anchor, anchor.Owner().GetComponentsInChildren<Transform>());
        // The sign of the distance tells which way the limb runs, so it picks the far side of the
        // bounds. For a limb along the negative axis with bounds from -0.45 to 0.05, that is
        // -0.45.
        limb.distance = (limb.distance > 0 ? bounds.max : bounds.min)[limb.axis];
    }
    return limb;
}

Ref<Collider> BuildColliderCapsule(const RagdollSkeleton& bones, Bone bone) {
    const Direction limb = MeasureLimb(bones, bone);
    Vector3 center;
    // The distance is signed, which puts the centre on the limb's side of the joint, while height
    // and radius need its size. A distance of -0.4 with a scale of 0.25 gives centre -0.2, height
    // 0.4 and radius 0.1.
    center[limb.axis] = limb.distance / 2;
    return bones[bone].anchor->Owner().AddComponent<CapsuleCollider>([&](CapsuleCollider& capsule) {
        // Off from the start, since neighbouring colliders overlap at the joints. `Simulate`
        // enables it with the rest.
        capsule.SetEnabled(false);
        capsule.SetDirection(CapsuleCollider::Axis(limb.axis));
        capsule.SetCenter(center);
        capsule.SetHeight(std::abs(limb.distance));
        capsule.SetRadius(std::abs(limb.distance * RecipeOf(bone).radiusScale));
    });
}

/// The trunk is cut in two at the spine. The hips carry the lower part, and the spine the upper.
Ref<Collider> BuildColliderBox(const RagdollSkeleton& bones, Bone bone) {
    const Transform& anchor = *bones[bone].anchor;
    // Both boxes come from the same four joints, measured in the space of the bone that will carry
    // the box.
    const std::array corners{bones[L_Hip].anchor, bones[R_Hip].anchor, bones[L_Arm].anchor, bones[R_Arm].anchor};
    const BoundingBox trunk = ProportionalBounds(GetBounds(anchor, corners));
    const BoundingBox part = Clip(trunk, anchor, *bones[Spine].anchor, anchor.Up(), bone == Spine);
    return anchor.Owner().AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.SetEnabled(false);
        box.SetCenter(part.Center());
        box.SetSize(part.Size());
    });
}

Ref<Collider> BuildColliderSphere(const RagdollSkeleton& bones, Bone bone) {
    const Transform& anchor = *bones[bone].anchor;
    const auto local = [&](Bone other) { return anchor.PointToLocal(bones[other].anchor->Position()); };
    // A quarter of the distance between the shoulders: 0.4 apart gives a radius of 0.1.
    const float radius = glm::distance(local(L_Arm), local(R_Arm)) / 4;
    const Direction toHips = GetDirection(local(Root));
    Vector3 center;
    // The centre lies one radius away from the joint, on the side away from the hips, so the
    // sphere rests on the neck.
    center[toHips.axis] = toHips.distance > 0 ? -radius : radius;
    return anchor.Owner().AddComponent<SphereCollider>([&](SphereCollider& sphere) {
        sphere.SetEnabled(false);
        sphere.SetCenter(center);
        sphere.SetRadius(radius);
    });
}

Ref<Collider> BuildCollider(const RagdollSkeleton& bones, Bone bone) {
    switch (RecipeOf(bone).colliderType) {
        case Shape::Capsule: return BuildColliderCapsule(bones, bone);
        case Shape::Box: return BuildColliderBox(bones, bone);
        case Shape::Sphere: return BuildColliderSphere(bones, bone);
    }
    return {};
}

Ref<Rigidbody> BuildBody(SceneObject& object, float mass) {
    // A body that is already there is reused, and its mass overwritten.
    const Ref<Rigidbody> body = object.GetOrAddComponent<Rigidbody>();
    body->SetMass(mass);
    body->interpolate = true;
    return body;
}

/// In the hips' space. About the recipe's axes, an arm that hangs would only spin, and its elbow fold sideways.
Vector3 TwistAxis(const RagdollSkeleton& bones, Bone bone) {
    // The range holds only while the arm and elbow bones stand together in `Bone`, from `L_Arm` to
    // `R_Elbow`.
    const bool isArm = bone >= L_Arm && bone <= R_Elbow;
    // The left arm is measured for both sides. An upper arm of (0.05, -0.3, 0) in the hips' space
    // runs mostly down, so the arms count as hanging.
    const Vector3 upperArm = bones[L_Elbow].anchor->Position() - bones[L_Arm].anchor->Position();
    const bool armsHang = GetDirectionAxis(bones[Root].anchor->DirectionToLocal(upperArm)) == -UP;
    return isArm && armsHang ? -RIGHT : RecipeOf(bone).axis;
}

Ref<CharacterJoint> BuildJoint(const RagdollSkeleton& bones, Bone bone) {
    const Recipe& recipe = RecipeOf(bone);
    const Transform &anchor = *bones[bone].anchor, &hips = *bones[Root].anchor;
    const auto ownAxis = [&](Vector3 axis) {
        // Takes an axis from the hips' space to the world and into the bone's own space, then
        // snaps it to an axis there. This lets one table serve models whose bones are turned
        // differently.
        return GetDirectionAxis(anchor.DirectionToLocal(hips.DirectionToWorld(axis)));
    };

    const Ref<CharacterJoint> joint = anchor.Owner().GetOrAddComponent<CharacterJoint>();
    joint->axis = ownAxis(TwistAxis(bones, bone));
    joint->swingAxis = ownAxis(recipe.normalAxis);
    joint->lowTwistLimit = recipe.minLimit;
    joint->highTwistLimit = recipe.maxLimit;
    joint->swing1Limit = recipe.swingLimit;
    joint->swing2Limit = 0;
    // The parent's body exists by now, because `Build` goes through the table in order.
    joint->Connect(bones[recipe.parent].rigidbody);
    return joint;
}

}  // namespace

std::optional<RagdollSkeleton> RagdollSkeleton::Build(Animator& model, float mass) {
    RagdollSkeleton skeleton;
    for (std::size_t i = 0; i < BONE_COUNT; ++i) {
        const Ref<Transform> anchor = model.Bone(RECIPES[i].source);
        // Nothing has been added yet, so a model that lacks a bone is left unchanged.
        if (!anchor) return {};
        skeleton.bones[i] = {
            .anchor = anchor, .restPosition = anchor->LocalPosition(), .restRotation = anchor->LocalRotation()};
    }
    for (std::size_t i = 0; i < BONE_COUNT; ++i) {
        BoneData& bone = skeleton.bones[i];
        bone.anchor->Owner().SetLayer(Layer::IGNORE_RAYCAST);
        bone.collider = BuildCollider(skeleton, Bone(i));
        // The shares add up to 1, so the pieces together weigh `mass`. Of 80, the spine gets 16
        // and the head 8.
        bone.rigidbody = BuildBody(bone.anchor->Owner(), RECIPES[i].density * mass);
        if (Bone(i) != Root) bone.joint = BuildJoint(skeleton, Bone(i));
    }
    skeleton.Stiffen();
    return skeleton;
}

bool RagdollSkeleton::IsWhole() const {
    // Joints are not tested, as the root has none and `Simulate` allows for a missing one.
    return std::ranges::all_of(bones, [](const BoneData& bone) { return bone.rigidbody && bone.collider; });
}

void RagdollSkeleton::Simulate(bool simulate) const {
    for (const BoneData& bone : bones) {
        // Bodies and colliders are used without a test, so `IsWhole` must hold before this is
        // called.
        bone.rigidbody->SetKinematic(!simulate);
        bone.rigidbody->SetEnabled(simulate);
        bone.collider->SetEnabled(simulate);
        if (bone.joint) bone.joint->SetEnabled(simulate);
    }
}

void RagdollSkeleton::GoLimp(Vector3 velocity) const {
    // This has to come first, because a kinematic body does not respond to forces.
    Simulate(true);
    // A velocity change ignores mass, so heavy and light pieces start at the same speed and the
    // body falls as one.
    for (const BoneData& bone : bones) bone.rigidbody->AddForce(velocity, ForceMode::VelocityChange);
}

void RagdollSkeleton::ReturnToRest() const {
    for (const BoneData& bone : bones) {
        // These are local values, so the pose is right wherever the model stands now.
        bone.anchor->SetLocalPosition(bone.restPosition);
        bone.anchor->SetLocalRotation(bone.restRotation);
    }
}

}  // namespace Tessera::Characters
