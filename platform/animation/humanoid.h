#pragma once

#include <vector>

#include "platform/object/asset.h"

namespace Platform {

/// The bones of a humanoid model. Authored data may give the number, so these never change.
// clang-format off
enum class HumanBone {
    Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine, Chest, Neck, Head,
    LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand, RightHand,
    LeftToes, RightToes, UpperChest,
};
inline constexpr int HUMAN_BONE_COUNT = int(HumanBone::UpperChest) + 1;

/// What a mask can switch. `Root` is the hips and whatever is not on a bone; `Body` is the spine and chest.
enum class BodyPart {
    Root, Body, Head, LeftLeg, RightLeg, LeftArm, RightArm, LeftFingers, RightFingers,
    LeftFootIK, RightFootIK, LeftHandIK, RightHandIK,
};
// clang-format on

BodyPart PartOf(HumanBone bone);

/// The parts of a body that an animation layer may move.
class BodyMask : public Asset {
public:
    std::vector<BodyPart> parts;

    /// One bit for each part. No mask allows all.
    static unsigned BitsOf(Ref<BodyMask> mask);

    void Describe(Fields& fields) override;
};

}  // namespace Platform
