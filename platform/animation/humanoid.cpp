/*
 * Sorts humanoid bones into the body parts that a mask can switch, and turns a mask into bits.
 */
#include "platform/animation/humanoid.h"

#include "platform/object/fields.h"

namespace Platform {

BodyPart PartOf(HumanBone bone) {
    using enum HumanBone;
    // clang-format off
    switch (bone) {
        case Spine: case Chest: case UpperChest: return BodyPart::Body;
        case Neck: case Head: return BodyPart::Head;
        case LeftUpperLeg: case LeftLowerLeg: case LeftFoot: case LeftToes: return BodyPart::LeftLeg;
        case RightUpperLeg: case RightLowerLeg: case RightFoot: case RightToes: return BodyPart::RightLeg;
        case LeftShoulder: case LeftUpperArm: case LeftLowerArm: case LeftHand: return BodyPart::LeftArm;
        case RightShoulder: case RightUpperArm: case RightLowerArm: case RightHand: return BodyPart::RightArm;
        // The hips end up here, as does a number that names no bone.
        default: return BodyPart::Root;
    }
    // clang-format on
}

unsigned BodyMask::BitsOf(Ref<BodyMask> mask) {
    if (!mask) return ~0u;
    unsigned bits = 0;
    // Body is 1 and Head is 2, so both together give 2 + 4 = 6. Shifting by 32 or more is
    // undefined, so such parts add nothing. An empty list gives 0, which allows nothing.
    for (const BodyPart part : mask->parts) bits |= unsigned(part) < 32 ? 1u << unsigned(part) : 0;
    return bits;
}

void BodyMask::Describe(Fields& fields) { fields.Short("parts", parts); }

}  // namespace Platform
