#include "modules/characters/ik/character_foot_ik.h"

#include "platform/physics/physics.h"

namespace Tessera::Characters {
namespace {

// As shares of the controller's height.
constexpr float PROBE_REACH = 0.25f, DEEPEST_DROP = 0.075f;
/// Of a tilted foot's up. Keeps a probe that grazes a wall from throwing the foot into the air.
constexpr float LEAST_UPRIGHT = 0.5f;

}  // namespace

void CharacterFootIK::Setup(Character& owner) {
    CharacterIK::Setup(owner);
    controller = animator && animator->humanoid ? owner.GetComponent<CharacterController>() : nullptr;
    defaultOffset = GetTransform().LocalPosition().y;
}

void CharacterFootIK::Solve(IkTargets& targets) {
    if (!characterAnimator->useFootIK || !controller || !controller->IsGrounded()) return;
    for (Foot* foot : {&leftFoot, &rightFoot}) {
        UpdateFoot(*foot, targets[foot->footIK].position);
        if (foot->hit) SetFoot(*foot, targets[foot->footIK]);
    }
}

void CharacterFootIK::UpdateFoot(Foot& foot, Vector3 ankle) const {
    const float reach = controller->Height() * PROBE_REACH;
    const QueryFilter filter{characterAnimator->footLayerMask, TriggerRule::Ignore};
    // A foot that is ahead of the body may have the character's own capsule above it.
    std::array<CastHit, 2> hits;
    const int count = Physics::RaycastAll({ankle + UP * reach, -UP}, hits, 2 * reach, filter);
    const int first = count > 0 && hits[0].collider == Ref<Collider>(controller) ? 1 : 0;

    foot.hit = first < count;
    foot.height = hits[first].point.y;
    foot.normal = hits[first].normal;
}

void CharacterFootIK::SetFoot(const Foot& foot, IkTargets::Limb& goal) const {
    const float weight = Clamp01(animator->GetFloat(foot.weightID));
    const Quaternion tilt = AngleAxis(weight * Angle(GetTransform().Up(), foot.normal), glm::cross(UP, foot.normal));

    // The foot is lifted from the ground as far as the clip lifts it from the model's base.
    const float base = GetTransform().Position().y;
    const float lift = (goal.position.y - base) / std::max((tilt * UP).y, LEAST_UPRIGHT);
    goal.position.y = std::max(foot.height, base) + lift;
    goal.rotation = tilt * goal.rotation;
    goal.positionWeight = goal.rotationWeight = weight;
}

void CharacterFootIK::LateStep() {
    if (!IsInCharge() || !characterAnimator->useFootIK || !controller) return;
    Vector3 position = GetTransform().Position();
    const float height =
        SmoothDamp(position.y, WeightCompensationPosition(), speedPosition, SMOOTH_POSITION, Time::Delta());
    if (std::exchange(position.y, height) != height) GetTransform().SetPosition(position);
}

/// How high the model should be, in the world.
float CharacterFootIK::WeightCompensationPosition() const {
    const float rest = controller->GetTransform().Position().y + defaultOffset;
    if (!controller->IsGrounded()) return rest;

    float lowest = GetTransform().Position().y + FOOT_OFFSET_Y;
    for (const Foot* foot : {&leftFoot, &rightFoot}) {
        if (foot->hit) lowest = std::min(lowest, foot->height);
    }
    return Clamp(lowest, rest - DEEPEST_DROP * controller->Height(), rest);
}

}  // namespace Tessera::Characters
