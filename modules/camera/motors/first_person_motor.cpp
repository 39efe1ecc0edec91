/*
 * Turns the player's transform and the steering input into a camera position and direction.
 * `EnableMotor` starts the current and the target angles at the same values and alters the
 * player's model, and `DisableMotor` undoes that alteration. In between, `GetDirection` damps the
 * current angles towards the targets and then adds the new input to the targets, so a movement of
 * the mouse shows from the next call on.
 */
#include "modules/camera/motors/first_person_motor.h"

#include "core/services/hooks.h"
#include "modules/camera/camera_controller.h"
#include "modules/characters/animation/character_animator.h"
#include "modules/characters/player_character.h"
#include "platform/scene/game_time.h"

namespace Tessera::Cameras {
namespace {

using namespace Characters;
using ModelManipulator = CameraMotorTypeFirstPerson::ModelManipulator;

void Manipulate(ModelManipulator manipulator, bool inEffect) {
    const Ref<CharacterAnimator> model = HookPlayer::Find<CharacterAnimator>();
    if (!model) return;
    // This deactivates the model's whole object, and `CharacterAnimator::FrameStep` does nothing
    // while that is inactive. `None` matches neither test and leaves the model alone.
    if (manipulator == ModelManipulator::Hide3DModel) model->SetVisibility(!inEffect);
    if (manipulator == ModelManipulator::StiffSpineAnimation) model->SetStiffBody(inEffect);
}

Vector3 DirectionOf(Vector2 yawAndPitch) {
    // The right factor acts first: the pitch tilts the forward axis, then the yaw swings the
    // result about the vertical. Turning about `-RIGHT` is what makes a positive pitch look up.
    return AngleAxis(yawAndPitch.x, UP) * AngleAxis(yawAndPitch.y, -RIGHT) * FORWARD;
}

}  // namespace

Ref<Transform> CameraMotorTypeFirstPerson::GetTarget() { return HookPlayer::Find<Transform>(); }

void CameraMotorTypeFirstPerson::EnableMotor() {
    SteeredMotorType::EnableMotor();
    const Ref<Transform> head = GetTarget();
    // Without a player we look the way the motor does, whose pitch counts downward.
    const Vector2 angles =
        head ? YawAndPitch(head->Rotation()) : YawAndPitch(GetTransform().Rotation()) * Vector2(1, -1);
    rotationX = targetRotationX = angles.x;
    rotationY = targetRotationY = angles.y;
    manipulated = modelManipulator;
    Manipulate(manipulated, true);
}

void CameraMotorTypeFirstPerson::DisableMotor() {
    // The exchange leaves `None` behind, so a second call changes nothing.
    Manipulate(std::exchange(manipulated, ModelManipulator::None), false);
}

Vector3 CameraMotorTypeFirstPerson::GetPosition(const CameraController&, bool) {
    const Ref<Transform> head = GetTarget();
    return head ? head->Position() + head->DirectionToWorld(positionOffset + Headbob()) : MotorPosition();
}

Vector3 CameraMotorTypeFirstPerson::Headbob() const {
    const Ref<Character> character = HookPlayer::Find<Character>();
    if (!character || !character->IsGrounded() || Approximately(headbobPeriod, 0)) return {};
    const float runSpeed = character->characterLocomotion.runSpeed;
    // With a run speed of 4, a forward speed of 2 gives a weight of 0, and 3 gives 0.5.
    const float weight = InverseLerp(runSpeed / 2, runSpeed, glm::length(character->characterState.forwardSpeed));
    const float phase = Time::Now() / headbobPeriod;
    // The sideways swing runs at twice the rate of the other two. At a period of 0.25 a full up
    // and down cycle takes 2π * 0.25, about 1.57.
    return weight * headbobAmount * Vector3(std::sin(2 * phase), std::sin(phase), std::sin(phase));
}

Vector3 CameraMotorTypeFirstPerson::GetDirection(const CameraController& camera, bool withoutSmoothing) {
    if (HookPlayer::Instance()) {
        const Ref<PlayerCharacter> player = HookPlayer::Find<PlayerCharacter>();
        // Returning here also skips the input, so the target angles do not move on while the
        // player cannot be controlled.
        if (!player || !player->IsControllable()) return camera.GetTransform().Forward();
        if (withoutSmoothing) return DirectionOf(YawAndPitch(player->GetTransform().Rotation()));
    }
    rotationX = SmoothDampAngle(rotationX, targetRotationX, rotationXVelocity, smoothRotation, Time::Delta());
    rotationY = SmoothDampAngle(rotationY, targetRotationY, rotationYVelocity, smoothRotation, Time::Delta());
    RotationInput(rotateInput);
    LimitRotation();
    // The next damping starts from this value, so a NaN left here would carry on from call to
    // call.
    if (std::isnan(rotationX)) rotationX = targetRotationX;
    if (std::isnan(rotationY)) rotationY = targetRotationY;
    return DirectionOf({rotationX, rotationY});
}

void CameraMotorTypeFirstPerson::Describe(Fields& fields) {
    SteeredMotorType::Describe(fields);
    fields("positionOffset", positionOffset);
    fields("rotateInput", rotateInput);
    fields("smoothRotation", smoothRotation);
    fields("headbobPeriod", headbobPeriod);
    fields("headbobAmount", headbobAmount);
    fields("modelManipulator", modelManipulator);
}

}  // namespace Tessera::Cameras
