/*
 * Bends the limbs and turns the head of a posed humanoid toward targets in the world. Reset copies
 * the current hands and feet into the targets with weights of 0, and Solve later moves the bones
 * by whatever weights have been set since. Solve starts from the bones as they then stand, so it
 * has to follow the posing.
 */
#include "platform/animation/inverse_kinematics.h"

#include "platform/animation/rig.h"

namespace Platform {
namespace {

constexpr float FURTHEST_LOOK = 80;
constexpr float NECK_SHARE = 0.4f;

struct Chain {
    HumanBone upper, lower, end;
    /// Knees point forward and elbows back.
    float bendsToward;
};

// In the order of IkGoal, because limbs and chains are paired by index.
constexpr Chain CHAINS[] = {
    {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, 1},
    {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, 1},
    {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, -1},
    {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, -1},
};

// Turns the bone about its own position, so that the tip lies in the direction of the target.
void Swing(Transform& bone, Vector3 tip, Vector3 target) {
    bone.SetRotation(FromToRotation(tip - bone.Position(), target - bone.Position()) * bone.Rotation());
}

void Reach(Transform& upper, Transform& lower, const Transform& end, Vector3 target, float bendsToward) {
    const Vector3 root = upper.Position(), joint = lower.Position(), tip = end.Position();
    const float a = glm::distance(root, joint), b = glm::distance(joint, tip);
    // Two bones can only span from |a - b| to a + b. For a target beyond that, the limb stretches
    // out toward it.
    const float reach = Clamp(glm::distance(root, target), std::abs(a - b), a + b);
    const Vector3 direction = Normalized(target - root);
    if (IsZero(direction) || reach == 0) return;

    // The joint goes on pointing where it did. A straight limb points nowhere, so the bone's own front tips the
    // balance.
    const Vector3 pointing = ProjectOnPlane(joint - root, tip - root) + upper.Forward() * (bendsToward * a * 0.1f);
    const Vector3 outward = Normalized(ProjectOnPlane(FromToRotation(tip - root, direction) * pointing, direction));
    // The law of cosines gives how far along the line the joint sits. With both bones 5 long and a
    // reach of 6, that is 36 / 12 = 3, and the joint stands out by the root of 25 - 9, which is 4.
    const float along = (a * a - b * b + reach * reach) / (2 * reach);
    Swing(upper, joint, root + direction * along + outward * std::sqrt(std::max(a * a - along * along, 0.0f)));
    // The end's position is read again, as the first swing may have carried it along.
    Swing(lower, end.Position(), root + direction * reach);
}

void Look(const Rig& rig, const Transform& model, Vector3 point, float weight) {
    const Ref<Transform> head = rig.Bone(HumanBone::Head), neck = rig.Bone(HumanBone::Neck);
    if (!head || IsZero(point - head->Position())) return;
    const Quaternion animated = head->Rotation();
    // The turn is limited before it is weighted, so a weight of 0.5 goes half of the limited way.
    const Quaternion furthest =
        RotateTowards(animated, LookRotation(point - head->Position(), model.Up()), FURTHEST_LOOK);
    const Quaternion wanted = Slerp(animated, furthest, weight);
    // If the head turns by 30 degrees, the neck turns by 12. The head is set last, since turning
    // the neck can carry it along.
    if (neck) neck->SetRotation(Slerp({}, wanted * glm::conjugate(animated), NECK_SHARE) * neck->Rotation());
    head->SetRotation(wanted);
}

}  // namespace

void IkTargets::Reset(const Rig& rig) {
    lookAtWeight = 0;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const Ref<Transform> end = rig.Bone(CHAINS[i].end);
        // A limb without its bone keeps weights of 0.
        limbs[i] = end ? Limb{end->Position(), end->Rotation()} : Limb{};
    }
}

void IkTargets::Solve(const Rig& rig, const Transform& model) const {
    if (lookAtWeight > 0 && IsFinite(lookAtPosition)) Look(rig, model, lookAtPosition, lookAtWeight);
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const Limb& limb = limbs[i];
        const Chain& chain = CHAINS[i];
        const Ref<Transform> upper = rig.Bone(chain.upper), lower = rig.Bone(chain.lower), end = rig.Bone(chain.end);
        if (!upper || !lower || !end) continue;
        if (limb.positionWeight > 0 && IsFinite(limb.position)) {
            Reach(*upper, *lower, *end, Lerp(end->Position(), limb.position, limb.positionWeight), chain.bendsToward);
        }
        // Comes after Reach, whose swings can turn the end bone too.
        if (limb.rotationWeight > 0) end->SetRotation(Slerp(end->Rotation(), limb.rotation, limb.rotationWeight));
    }
}

}  // namespace Platform
