/*
 * Blends the hands' IK goals towards a target and back. `Reach` and `LetGo` only note the target
 * and the start time; the movement itself happens in `Solve`, which advances both hands and writes
 * their position and weight.
 */
#include "modules/characters/ik/character_hand_ik.h"

#include "core/services/easing.h"

namespace Tessera::Characters {
namespace {

// Keeps the division by `targetTime` from being one by zero when a duration of 0 is asked for.
constexpr float SHORTEST_MOVE = 0.01f;

float Ease(float t) { return Easing::GetEase(Easing::EaseType::QuadInOut, 0, 1, t); }

/// Along an arc about the origin.
Vector3 SphericalLerp(Vector3 from, Vector3 to, float t) {
    // A zero vector has no direction to turn from or to.
    if (IsZero(from) || IsZero(to) || t >= 1) return Lerp(from, to, t);
    // Turns the direction and blends the length separately: halfway from (2, 0, 0) to (0, 0, 4)
    // lies 3 from the origin, at 45 degrees.
    const Vector3 direction = Slerp({}, FromToRotation(from, to), t) * Normalized(from);
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void CharacterHandIK::Reach(Limb limb, Ref<Transform> target, float duration) {
    if (!animator || !target) return;
    const Ref<Transform> left = animator->Bone(HumanBone::LeftHand), right = animator->Bone(HumanBone::RightHand);
    if (limb == Limb::NearestHand) {
        const auto gap = [&](Ref<Transform> hand) {
            return hand ? glm::distance(hand->Position(), target->Position()) : INFINITE;
        };
        // A missing hand is infinitely far away, so the other one wins. A tie goes to the right.
        limb = gap(right) <= gap(left) ? Limb::RightHand : Limb::LeftHand;
    }
    if (left && limb != Limb::RightHand) handL.Reach(left->Position(), *target, duration);
    if (right && limb != Limb::LeftHand) handR.Reach(right->Position(), *target, duration);
}

void CharacterHandIK::LetGo(Limb limb, float duration) {
    if (limb != Limb::RightHand) handL.Unreach(duration);
    if (limb != Limb::LeftHand) handR.Unreach(duration);
}

void CharacterHandIK::Solve(IkTargets& targets) {
    if (!characterAnimator->useHandIK) return;
    handL.Update(targets);
    handR.Update(targets);
}

void CharacterHandIK::Hand::Reach(Vector3 from, Transform& target, float duration) {
    targetReach = true;
    targetTime = std::max(duration, SHORTEST_MOVE);
    changeTime = Time::Now();
    targetTransform = target;
    targetPosition = target.Position();
    currentPosition = from;
}

void CharacterHandIK::Hand::Unreach(float duration) {
    targetReach = false;
    targetTime = std::max(duration, SHORTEST_MOVE);
    changeTime = Time::Now();
}

void CharacterHandIK::Hand::Update(IkTargets& targets) {
    // A hand that is not in use leaves its goal untouched.
    if (!targetReach && currentWeight == 0) return;
    // Once the target is gone, its last position still serves.
    if (targetTransform) targetPosition = targetTransform->Position();

    const float t = Ease((Time::Now() - changeTime) / targetTime);
    // Blends from the present weight, so steps add up: t of 0.1 and then 0.3 gives 0.1 and then
    // 0.37.
    currentWeight = Lerp(currentWeight, targetReach ? 1.0f : 0.0f, t);
    currentPosition =
        targetReach ? SphericalLerp(currentPosition, targetPosition, Ease(t / targetTime)) : targetPosition;

    targets[handIK].position = currentPosition;
    targets[handIK].positionWeight = currentWeight;
}

}  // namespace Tessera::Characters
