#pragma once

#include <memory>

#include "core/saveload/game_save.h"
#include "core/services/global_id.h"
#include "modules/characters/character_locomotion.h"
#include "platform/physics/notices.h"
#include "platform/scene/method_call.h"

namespace Tessera::Characters {

class CharacterAnimator;
class CharacterHeadTrack;
class CharacterRagdoll;

/// A body that walks, jumps, dashes and falls. It moves through the `CharacterController` on its object, and stays
/// where it is without one. A `CharacterAnimator` beside it gives it a model.
///
/// Switching its object off ends its walk and puts a ragdoll back together, so one from a pool always comes back whole.
class Character : public GlobalID, public IGameSave, public ControllerListener {
public:
    /// How it moved in this frame. The flags are 0 or 1, ready to be smoothed.
    struct State {
        /// Its velocity, in its own space.
        Vector3 forwardSpeed;
        /// The heading of that velocity, in radians to the right.
        float sidesSpeed = 0;
        float pivotSpeed = 0;
        bool targetLock = false;
        float isGrounded = 1, isSliding = 0, isDashing = 0;
        float verticalSpeed = 0;
        /// Of the ground it last touched.
        Vector3 normal = UP;
    };

    struct SaveData {
        Vector3 position;
        Quaternion rotation;

        void Describe(Fields& fields);
    };

    /// A pose that is carried over a scene load, and used once.
    struct OnLoadSceneData {
        OnLoadSceneData(Vector3 position, Quaternion rotation) : position(position), rotation(rotation) {}

        bool active = true;
        Vector3 position;
        Quaternion rotation;

        void Consume() { active = false; }
    };

    static constexpr std::string_view ERR_NOCAM = "No Main Camera found.";

    CharacterLocomotion characterLocomotion;
    State characterState;

    /// With the number of jumps made since it left the ground, before this one.
    AuthoredEvent<int> onJump;
    /// With the vertical speed.
    AuthoredEvent<float> onLand;
    AuthoredEvent<> onDash;
    AuthoredEvent<CharacterLocomotion::STEP> onStep;
    AuthoredEvent<bool> onIsControllable;

    /// Whether profiles remember its pose.
    bool save = false;

    Character();
    ~Character() override;

    bool IsControllable() const { return characterLocomotion.isControllable; }
    bool IsGrounded() const { return Approximately(characterState.isGrounded, 1); }
    /// Also while it is getting up.
    bool IsRagdoll() const;
    /// 0 at rest, 1 walking and 2 running.
    int GetCharacterMotion() const;

    const State& GetCharacterState() const { return characterState; }
    Ref<CharacterAnimator> GetCharacterAnimator() const { return animator; }
    Ref<CharacterHeadTrack> GetHeadTracker() const;

    /// False, and no dash, while it is busy.
    bool Dash(Vector3 direction, float impulse, float duration, float drag);
    void RootMovement(float impulse, float duration, float gravityInfluence, const Curve& acForward,
                      const Curve& acSides, const Curve& acVertical);
    void Jump();
    void Jump(float force);

    /// Lets it fall limp, or has it get up. Its model is a root of the scene while it lies. Without a ragdoll, nothing
    /// happens.
    void SetRagdoll(bool active, bool autoStand = false);
    /// Builds a ragdoll on the model, which must be a humanoid at rest.
    void InitializeRagdoll();
    /// For when the model is about to go.
    void DiscardRagdoll();

    std::string GetUniqueName() const override;
    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<SaveData>(); }
    Core::SaveData GetSaveData() override { return CurrentPose(); }
    void ResetData() override { TakePose(initSaveData); }
    void OnLoad(const Core::SaveData& data) override;

    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override;
    void FrameStep() override;
    void LateStep() override;
    void Disabled() override;
    void Destroyed() override;
    void ControllerTouched(const ControllerHit& hit) override;

protected:
    virtual std::string GetUniqueCharacterID() const { return GetID(); }

    /// All of creation but the id. `limitOnLoad` is for `SaveLoadManager::Initialize`.
    void SetUp(bool limitOnLoad);

private:
    SaveData CurrentPose() const { return {GetTransform().Position(), GetTransform().Rotation()}; }
    void TakePose(const SaveData& pose) { GetTransform().SetPose(pose.position, pose.rotation); }

    Ref<CharacterAnimator> animator;
    std::unique_ptr<CharacterRagdoll> ragdoll;
    SaveData initSaveData;
    bool wasSwitchedOff = false;
};

}  // namespace Tessera::Characters
