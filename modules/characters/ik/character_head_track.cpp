/*
 * Steers the look-at point that the IK pass hands on, so that a head glides between targets
 * instead of snapping. The Track calls end in Retarget, which stores the target and the smoothing
 * time; Solve then moves the point and its weight one step per pass. Where the target gives no
 * position, PointAhead supplies one.
 */
#include "modules/characters/ik/character_head_track.h"

#include "core/services/hooks.h"

namespace Tessera::Characters {
namespace {

Ref<Transform> TransformOf(Ref<SceneObject> object) { return object ? &object->GetTransform() : nullptr; }

}  // namespace

// A null transform leaves the target empty, which works like Untrack.
void CharacterHeadTrack::Track(Ref<Transform> transform, float headSpeed) {
    const Ref<CharacterAnimator> other = transform ? transform->GetComponent<CharacterAnimator>() : nullptr;
    Retarget({.transform = other ? other->GetHeadTransform() : transform}, headSpeed);
}

void CharacterHeadTrack::TrackPlayer(float headSpeed) { Track(TransformOf(HookPlayer::HookedObject()), headSpeed); }

void CharacterHeadTrack::TrackCamera(float headSpeed) { Track(TransformOf(HookCamera::HookedObject()), headSpeed); }

void CharacterHeadTrack::Retarget(Target target, float headSpeed) {
    headTarget = target;
    trackInfo.moveHeadSpeed = headSpeed;
    // Only the speeds start over; the point and weight stay, so the head sets off from where it
    // looks now.
    trackInfo.positionSpeed = {};
    trackInfo.weightSpeed = 0;
}

Vector3 CharacterHeadTrack::PointAhead() const {
    const Vector3 forward = character->GetTransform().Forward();
    const Vector3 aim = character->characterLocomotion.GetAimDirection();
    // Half of 220 allows 110 degrees to either side, so an aim 120 degrees off gives way to
    // straight ahead.
    const bool followsAim =
        characterAnimator->useSmartHeadIK && !IsZero(aim) && Angle(aim, forward) <= VISION_ANGLE / 2;
    return characterAnimator->GetHeadTransform()->Position() + (followsAim ? Normalized(aim) : forward) * AIM_DISTANCE;
}

void CharacterHeadTrack::Solve(IkTargets& targets) {
    auto& [position, positionSpeed, weight, weightSpeed, smoothTime] = trackInfo;
    const Vector3 ahead = PointAhead();
    const Vector3 wanted = headTarget.GetPosition().value_or(ahead);
    position = SmoothDamp(position.value_or(ahead), wanted, positionSpeed, smoothTime, Time::Delta());
    weight = SmoothDamp(weight, MAX_WEIGHT, weightSpeed, smoothTime, Time::Delta());

    targets.lookAtPosition = *position;
    targets.lookAtWeight = weight;
}

}  // namespace Tessera::Characters
