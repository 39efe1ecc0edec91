/*
 * Carries out game actions by handing their settings to the service or component concerned:
 * feedbacks, haptics, bombs, guns, graphs and tweens. Most act at once in `Perform`, and those
 * that need an object do nothing without it. The wait is a routine instead, resumed frame by frame
 * until its time is up or it is stopped.
 */
#include "game/actions/game_actions.h"

#include "platform/device/haptics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/services/graph.h"
#include "platform/services/tweens.h"

namespace Tessera::Core {

Routine Action_WaitVariable::Execute(Ref<SceneObject>, ActionSpan, int) {
    // Cleared on each start, or a stop meant for an earlier run would end this one at once.
    forceStop = false;
    // Read once, so a later change to the variable does not move the end of a wait under way.
    const Value seconds = waitTime.Get();
    // Anything but a number counts as 0 seconds. Started at 10 with a wait of 2.5, the loop goes
    // on until the clock has passed 12.5.
    const float stopTime = Time::Now() + (seconds.If<float>() ? seconds.As<float>() : 0);
    while (!forceStop && Time::Now() <= stopTime) co_yield NextFrame{};
    co_yield 0;
}

void Action_WaitVariable::Describe(Fields& fields) { fields("waitTime", waitTime); }

void Action_CameraShakeFeedbacks::Perform(Ref<SceneObject>) {
    const Ref<Camera> camera = Camera::Main();
    // The player is looked up on whichever camera is the main one now, and without a camera or a
    // player nothing plays.
    if (const auto player = camera ? camera->GetComponent<FeedbackPlayer>() : nullptr) player->Play();
}

void Action_PlayFeedbacks::Perform(Ref<SceneObject>) {
    if (feedbacks) feedbacks->Play();
}

void Action_PlayFeedbacks::Describe(Fields& fields) {
    fields("target", target);
    fields("feedbacks", feedbacks);
    fields("attenuation", attenuation);
}

void Action_EasyVibration::Perform(Ref<SceneObject>) { Haptics::Play({intensity, sharpness, alsoRumble}); }

void Action_EasyVibration::Describe(Fields& fields) {
    fields("Target", Target);
    fields("intensity", intensity);
    fields("sharpness", sharpness);
    fields("alsoRumble", alsoRumble);
}

void Action_DestructionBomb::Perform(Ref<SceneObject>) {
    if (bomb) bomb->Explode(0);
}

void Action_DestructionBomb::Describe(Fields& fields) { fields("bomb", bomb); }

void Action_DestructionGun::Perform(Ref<SceneObject>) {
    if (gun) gun->Shoot(1);
}

void Action_DestructionGun::Describe(Fields& fields) { fields("gun", gun); }

void Action_SendGraphEvent::Perform(Ref<SceneObject> target) {
    // The span below needs the address of a `Value`, so the parameter becomes a local one that
    // lasts through the call. The graph gets it as the sole argument.
    const Value argument = param;
    if (const auto receiver = graphTarget.GetSceneObject(target)) Graph::Send(*receiver, eventStr, {&argument, 1});
}

void Action_SendGraphEvent::Describe(Fields& fields) {
    fields("eventStr", eventStr);
    fields("graphTarget", graphTarget);
    fields("param", param);
}

void Action_AnimateScale::Perform(Ref<SceneObject> target) {
    // What is scaled comes from `scaleTarget`, resolved against the action's own target; if that
    // gives no transform, no tween starts.
    if (const auto scaled = scaleTarget.GetTransform(target)) Tween::Scale(*scaled, scale, duration);
}

void Action_AnimateScale::Describe(Fields& fields) {
    fields("scale", scale);
    fields("duration", duration);
    fields("scaleTarget", scaleTarget);
}

// The field's name is a text of its own, so renaming the member does not rename the field.
void Condition_AtoBcanShoot::Describe(Fields& fields) { fields("satisfied", satisfied); }

}  // namespace Tessera::Core
