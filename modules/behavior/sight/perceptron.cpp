/*
 * Decides whether targets are in sight and tells listeners when that changes. Listening creates
 * one tracker per target, shared by all who listen to it. Each physics step tests the tracked
 * targets and stores the answers, which CanSee then reads; for an untracked target it runs the
 * same test at once.
 */
#include "modules/behavior/sight/perceptron.h"

#include "modules/behavior/sight/perception.h"
#include "modules/characters/animation/character_animator.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"

namespace Tessera::Behavior {

void PerceptronBase::BindPerception(Perception& owner) { perception = owner; }

void PerceptronBase::StartListenPerceptron(Ref<SceneObject> target, const Tracker::Callback& callback) {
    if (!target) return;
    // A new id gets an empty entry, which the next line fills; a target that is already tracked
    // keeps its tracker and state.
    std::shared_ptr<Tracker>& tracker = trackers[target->InstanceId()];
    if (!tracker) tracker = std::make_shared<Tracker>(*target);
    if (callback) tracker->AddEvent(callback);
}

void PerceptronBase::StopListenPerceptron(Ref<SceneObject> target, const Tracker::Callback& callback) {
    Tracker* tracker = target ? FindTracker(*target) : nullptr;
    if (!tracker) return;
    if (callback) {
        tracker->RemoveEvent(callback);
    } else if (!tracker->HasListeners()) {
        trackers.Remove(target->InstanceId());
    }
}

Tracker* PerceptronBase::FindTracker(const SceneObject& target) const {
    const std::shared_ptr<Tracker>* tracker = trackers.Find(target.InstanceId());
    return tracker ? tracker->get() : nullptr;
}

void PerceptronSight::BindPerception(Perception& owner) {
    PerceptronBase::BindPerception(owner);
    eyes = GetEyes(owner);
}

Ref<Transform> PerceptronSight::GetEyes(const Perception& perception) {
    const auto character = perception.GetComponent<Characters::CharacterAnimator>();
    const Ref<Transform> head = character && character->animator ? character->animator->Bone(HumanBone::Head) : nullptr;
    return head ? head : perception.GetTransform();
}

bool PerceptronSight::CanSee(Ref<SceneObject> target) {
    if (!target) return false;
    if (const Tracker* tracker = FindTracker(*target)) return tracker->State();
    return CheckCanSee(*target, Tracker(*target).MemorizedPosition());
}

// The cheap tests come first, so a ray is cast only for a target within range and angle. With the
// default field of view of 114 the limit is 57 to each side: a target 50 off passes, one 60 off
// fails.
bool PerceptronSight::CheckCanSee(const SceneObject& target, Vector3 sightTarget) {
    const Perception& observer = *perception;
    // A character's model may have been replaced.
    if (!eyes) eyes = GetEyes(observer);

    const Vector3 origin = eyes->Position(), toTarget = sightTarget - origin;
    if (glm::length(toTarget) > observer.visionDistance) return false;
    // From the way the body faces, wherever the head is turned.
    if (Angle(observer.GetTransform().Forward(), toTarget) > observer.fieldOfView / 2) return false;

    ++raysCast;
    const QueryFilter solid{observer.sightLayerMask, TriggerRule::Ignore};
    // The ray may run on past `sightTarget` up to the full vision distance, so a collider that
    // begins behind that point can still be hit.
    const std::optional<CastHit> hit = Physics::Raycast({origin, toTarget}, observer.visionDistance, solid);
    return hit && &hit->collider->Owner() == &target;
}

void PerceptronSight::PhysicsStep() {
    // A target that a listener starts to track during this step is first tested in the next one.
    stepped.assign(trackers.begin(), trackers.end());
    for (const auto& [id, tracker] : stepped) {
        const Ref<SceneObject> target = tracker->Reference();
        if (!target) continue;
        tracker->UpdateMemory();
        tracker->SetState(CheckCanSee(*target, tracker->MemorizedPosition()));
    }
    for (; !stepped.empty(); stepped.pop_back()) {
        const auto& [id, tracker] = stepped.back();
        if (tracker->Reference()) continue;
        // Listeners that last heard the target was in sight are told of the loss before its
        // tracker goes.
        tracker->SetState(false);
        trackers.Remove(id);
    }
}

}  // namespace Tessera::Behavior
