#pragma once

#include "modules/characters/character.h"
#include "platform/base/engine_local.h"
#include "platform/input/key_code.h"
#include "platform/render/camera.h"

namespace Tessera::Characters {

/// The character that input drives. It hooks its object as the player, and is saved as "player".
class PlayerCharacter : public Character {
public:
    enum class INPUT_TYPE { PointAndClick, Directional, FollowPointer, SideScrollX, SideScrollZ, TankControl };
    enum class MOUSE_BUTTON { LeftClick, RightClick, MiddleClick };

    static constexpr std::string_view AXIS_H = "Horizontal", AXIS_V = "Vertical";
    static constexpr std::string_view PLAYER_ID = "player";

    /// Where the next player to be created starts.
    static inline EngineLocal<std::optional<OnLoadSceneData>> ON_LOAD_SCENE_DATA;

    INPUT_TYPE inputType = INPUT_TYPE::Directional;
    MOUSE_BUTTON mouseButtonMove = MOUSE_BUTTON::LeftClick;
    /// What a click can send it to.
    LayerMask mouseLayerMask = ALL_LAYERS;
    /// For side-scrolling.
    bool invertAxis = false;
    KeyCode jumpKey = KeyCode::Space;

    /// Whether it takes about 1 / `acceleration` seconds to follow the input, and 1 / `deceleration` to stop.
    bool useAcceleration = true;
    float acceleration = 4, deceleration = 2;
    /// Reads the touch stick in place of the keys.
    bool forceDisplayTouchstick = false;

    /// Skips the smoothing.
    void ForceDirection(Vector3 newDirection);

    void Describe(Fields& fields) override;
    void Created() override;
    void FrameStep() override;

protected:
    std::string GetUniqueCharacterID() const override { return std::string(PLAYER_ID); }

    // These run only while it is controllable.
    virtual void UpdateInputDirectional();
    virtual void UpdateInputTank();
    virtual void UpdateInputPointClick();
    virtual void UpdateInputFollowPointer();
    virtual void UpdateInputSideScroll(Vector3 axis);

    /// Logs an error when there is none.
    Ref<Camera> GetMainCamera();
    void ComputeMovement(Vector3 target);
    void UpdateUIConstraints();

    /// The pointer is over a control in this frame.
    bool uiConstrained = false;
    Vector3 direction, directionVelocity;

private:
    void UpdateInput();
    /// Nothing while the keys are in use.
    std::optional<Vector2> ReadStick();
    KeyCode MoveButton() const;

    Ref<Camera> cacheCamera;
};

}  // namespace Tessera::Characters
