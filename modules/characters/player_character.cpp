/*
 * Turns keys, touch stick or pointer into orders for `characterLocomotion`. In each controllable
 * frame `FrameStep` runs the one handler that `inputType` names. The axis-driven handlers pass
 * their input through `ComputeMovement`, which smooths it into the shared `direction`, and hand
 * that on as a direction. The pointer handlers give a target point instead, and refresh
 * `uiConstrained` before they read it.
 */
#include "modules/characters/player_character.h"

#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "modules/characters/locomotion/locomotion_system.h"
#include "modules/characters/touch_stick_manager.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/game_time.h"
#include "platform/scene/search.h"

namespace Tessera::Characters {
namespace {

/// Squared. Below this the smoothing is cut short, or the character would creep on for seconds.
constexpr float LEAST_INPUT = 0.05f;
/// A pointer nearer than this gives no direction.
constexpr float LEAST_POINTER_DISTANCE = 0.05f;

}  // namespace

void PlayerCharacter::Created() {
    SetUp(/*limitOnLoad=*/true);
    Owner().GetOrAddComponent<HookPlayer>();

    // `start` is a reference, so `Consume` acts on the shared data itself and not on a copy.
    if (std::optional<OnLoadSceneData>& start = *ON_LOAD_SCENE_DATA; start && start->active) {
        GetTransform().SetPose(start->position, start->rotation);
        start->Consume();
    }
}

void PlayerCharacter::FrameStep() {
    if (IsControllable()) {
        UpdateInput();
        if (Input::WasPressed(jumpKey)) Jump();
    } else {
        // This clears the smoothing velocity as well, so no leftover movement comes back when
        // control does.
        ForceDirection({});
    }
    Character::FrameStep();
}

void PlayerCharacter::UpdateInput() {
    switch (inputType) {
        case INPUT_TYPE::PointAndClick: return UpdateInputPointClick();
        case INPUT_TYPE::Directional: return UpdateInputDirectional();
        case INPUT_TYPE::FollowPointer: return UpdateInputFollowPointer();
        case INPUT_TYPE::SideScrollX: return UpdateInputSideScroll(RIGHT);
        case INPUT_TYPE::SideScrollZ: return UpdateInputSideScroll(FORWARD);
        case INPUT_TYPE::TankControl: return UpdateInputTank();
    }
}

std::optional<Vector2> PlayerCharacter::ReadStick() {
    // An empty result sends the callers to the key axes. A centred stick is still a reading, so
    // the keys stay unread then.
    if (!forceDisplayTouchstick && !*TouchStickManager::FORCE_USAGE) return {};
    return TouchStickManager::Instance()->GetDirection(*this);
}

// The order of `MOUSE_BUTTON` matters here, as its values 0, 1 and 2 are passed on as button
// numbers.
KeyCode PlayerCharacter::MoveButton() const { return Input::MouseButton(int(mouseButtonMove)); }

void PlayerCharacter::UpdateInputDirectional() {
    const Vector2 input = ReadStick().value_or(Vector2(Input::RawAxis(AXIS_H), Input::RawAxis(AXIS_V)));
    ComputeMovement({input.x, 0, input.y});
    if (const Ref<Camera> camera = GetMainCamera()) {
        // Only the camera's heading counts, so a camera that looks down does not tilt the
        // movement. At a quarter turn, input (0, 0, 1) becomes (1, 0, 0).
        const float heading = ToEuler(camera->GetTransform().Rotation()).y;
        characterLocomotion.SetDirectionalDirection(AngleAxis(heading, UP) * direction);
    }
}

void PlayerCharacter::UpdateInputTank() {
    const Vector2 input = ReadStick().value_or(Vector2(Input::Axis(AXIS_H), Input::RawAxis(AXIS_V)));
    // Only the forward part is smoothed. The turn, `input.x`, goes on as it was read.
    ComputeMovement(GetTransform().Forward() * input.y);
    characterLocomotion.SetTankDirection(direction, input.x);
}

void PlayerCharacter::UpdateInputPointClick() {
    UpdateUIConstraints();
    if (!Input::WasPressed(MoveButton()) || uiConstrained) return;
    if (const Ref<Camera> camera = GetMainCamera()) {
        characterLocomotion.SetTarget(camera->ScreenPointToRay(Input::MousePosition()), mouseLayerMask);
    }
}

void PlayerCharacter::UpdateInputFollowPointer() {
    UpdateUIConstraints();
    // A new target would end the dash before it had moved.
    if (!Input::IsHeld(MoveButton()) || uiConstrained || characterLocomotion.IsDashing()) return;
    const Ref<SceneObject> player = HookPlayer::HookedObject();
    // The camera is sought only when there is a player, so a missing player causes no camera
    // error.
    const Ref<Camera> camera = player ? GetMainCamera() : nullptr;
    if (!camera) return;

    const Vector3 here = player->GetTransform().Position();
    const std::optional<Vector3> point = PointOnLevelOf(here, camera->ScreenPointToRay(Input::MousePosition()));
    if (point && glm::distance(*point, here) >= LEAST_POINTER_DISTANCE) {
        // The target is one unit away however far the pointer is: from the origin, a pointer at
        // (3, 0, 4) gives (0.6, 0, 0.8). It is set anew in each frame while the button is held.
        characterLocomotion.SetTarget(here + Normalized(*point - here));
    }
}

void PlayerCharacter::UpdateInputSideScroll(Vector3 axis) {
    const float input = ReadStick().value_or(Vector2(Input::Axis(AXIS_H))).x;
    if (!GetMainCamera()) return;
    ComputeMovement(axis * input);
    // The product keeps the sign along the axis, and the length is put back below. On `RIGHT`,
    // (-0.5, 0, 0) stays as it is, or becomes (0.5, 0, 0) when inverted.
    const Vector3 way = Normalized(direction * (invertAxis ? -axis : axis));
    characterLocomotion.SetDirectionalDirection(way * glm::length(direction));
}

Ref<Camera> PlayerCharacter::GetMainCamera() {
    // The hooked camera is asked for each time and not cached, so a change of hook takes effect at
    // once.
    if (const Ref<HookCamera> hook = HookCamera::Instance()) return hook->Get<Camera>();
    if (!cacheCamera) cacheCamera = Camera::Main();
    if (!cacheCamera) cacheCamera = FindComponentOfType<Camera>();
    if (!cacheCamera) Log::Error(ERR_NOCAM, Path());
    return cacheCamera;
}

void PlayerCharacter::ComputeMovement(Vector3 target) {
    if (!useAcceleration) {
        direction = target;
        return;
    }
    // `deceleration` applies only when the target is zero. Easing the stick back part of the way
    // still uses `acceleration`.
    const float rate = Approximately(SquaredLength(target), 0) ? deceleration : acceleration;
    direction = SmoothDamp(direction, target, directionVelocity, DivideOr(1, rate, INFINITE), Time::Delta());
    // The limit 0.05 is a length of about 0.22. The target is tested too, or a start from rest
    // would be cut back to zero in each frame.
    if (SquaredLength(target) < LEAST_INPUT && SquaredLength(direction) < LEAST_INPUT) direction = {};
}

void PlayerCharacter::ForceDirection(Vector3 newDirection) {
    direction = newDirection;
    directionVelocity = {};
}

void PlayerCharacter::UpdateUIConstraints() {
    const Ref<EventSystemManager> events = EventSystemManager::Instance();
    const auto beginsOnControl = [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && events->IsPointerOverUI(touch.fingerId);
    };
    // A finger counts only in the frame in which it touches down.
    uiConstrained = events->IsPointerOverUI() || std::ranges::any_of(Input::Touches(), beginsOnControl);
}

void PlayerCharacter::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("inputType", inputType);
    fields("mouseButtonMove", mouseButtonMove);
    fields("mouseLayerMask", mouseLayerMask);
    fields("invertAxis", invertAxis);
    fields("jumpKey", jumpKey);
    fields("useAcceleration", useAcceleration);
    fields("acceleration", acceleration);
    fields("deceleration", deceleration);
    fields("forceDisplayTouchstick", forceDisplayTouchstick);
}

}  // namespace Tessera::Characters
