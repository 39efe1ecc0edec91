#pragma once

#include "modules/characters/animation/character_animation.h"
#include "modules/characters/animation/character_animator_rotation.h"
#include "modules/characters/animation/locomotion_parameters.h"

namespace Tessera::Characters {

class CharacterAnimatorEvents;
class CharacterAttachments;
class CharacterFootIK;
class CharacterHandIK;

/// Animates the `Character` on its object through a model, which is a child with an `Animator`. States and gestures
/// can be laid over the model's own controller; see `CharacterAnimation`. Helpers are put on the model as needed.
class CharacterAnimator : public Component {
public:
    using Parameters = CharacterAnimation::Parameters;
    /// With the layer of the inverse-kinematics pass.
    using EventIK = Event<int>;

    static constexpr std::string_view EXC_NO_CHARACTER = "No CharacterNavigatorController found on gameObject";
    static constexpr std::string_view EXC_NO_ANIMATOR = "No Animator attached to CharacterNavigationAnimator";

    /// The model's.
    Ref<Animator> animator;
    /// Its controller takes the place of the model's own.
    Ref<CharacterState> defaultState;

    /// Keeps the upper body from swaying.
    bool stiffBody = false;
    bool useFootIK = true, useHandIK = true, useSmartHeadIK = true;
    /// What the feet stand on.
    LayerMask footLayerMask = DEFAULT_RAY_LAYERS;
    bool useProceduralLanding = true;

    bool autoInitializeRagdoll = true;
    float ragdollMass = 80;
    /// How it gets up after a fall.
    Ref<AnimationClip> standFaceDown, standFaceUp;

    /// When set, it runs in place of our late step.
    Listener<> overrideLateStep;
    /// On the time scale, for the parameter "TimeScale".
    float timeScaleCoefficient = 1;

    void Jump(int jumpChain);
    void Dash() { paramValues.Dash(); }

    void PlayGesture(Ref<AnimationClip> clip, float speed, Ref<BodyMask> avatarMask, float transitionIn,
                     float transitionOut) {
        characterAnimation.PlayGesture(clip, avatarMask, transitionIn, transitionOut, speed);
    }
    void CrossFadeGesture(Ref<AnimationClip> clip, float speed, Ref<BodyMask> avatarMask, float transitionIn,
                          float transitionOut) {
        characterAnimation.CrossFadeGesture(clip, avatarMask, transitionIn, transitionOut, speed);
    }
    void CrossFadeGesture(Ref<RuntimeController> controller, float speed, Ref<BodyMask> avatarMask, float transitionIn,
                          float transitionOut, Parameters parameters = {}) {
        characterAnimation.CrossFadeGesture(controller, avatarMask, transitionIn, transitionOut, speed, parameters);
    }
    void StopGesture(float transitionOut) { characterAnimation.StopGesture(transitionOut); }

    void SetState(Ref<CharacterState> stateAsset, Ref<BodyMask> avatarMask, float weight, float time, float speed,
                  int layer, Parameters parameters = {}) {
        characterAnimation.SetState(stateAsset, avatarMask, weight, time, speed, layer, parameters);
    }
    void SetState(Ref<RuntimeController> controller, Ref<BodyMask> avatarMask, float weight, float time, float speed,
                  int layer, bool syncTime, Parameters parameters = {}) {
        characterAnimation.SetState(controller, avatarMask, weight, time, speed, layer, syncTime, parameters);
    }
    void SetState(Ref<AnimationClip> clip, Ref<BodyMask> avatarMask, float weight, float time, float speed, int layer) {
        characterAnimation.SetState(clip, avatarMask, weight, time, speed, layer);
    }
    void ResetState(float time, int layer) { characterAnimation.ResetState(time, layer); }
    void ChangeStateWeight(int layer, float weight) { characterAnimation.ChangeStateWeight(layer, weight); }
    Ref<CharacterState> GetState(int layer) const { return characterAnimation.GetState(layer); }

    /// Changes the base controller, and drops every state and gesture.
    void ResetControllerTopology(Ref<RuntimeController> controller);

    // How the model is turned within the character.
    void SetRotation(Quaternion rotation) { characterRotation.SetQuaternion(rotation); }
    void SetRotationPitch(float degrees) { characterRotation.SetPitch(degrees); }
    void SetRotationYaw(float degrees) { characterRotation.SetYaw(degrees); }
    void SetRotationRoll(float degrees) { characterRotation.SetRoll(degrees); }
    Quaternion GetCurrentRotation() const { return characterRotation.GetCurrentRotation(); }
    Quaternion GetTargetRotation() const { return characterRotation.GetTargetRotation(); }

    void SetStiffBody(bool stiff) { stiffBody = stiff; }
    void SetVisibility(bool visible);
    /// Replaces the model with a copy of `templateModel`. The controller and the attachments carry over.
    void ChangeModel(Ref<SceneObject> templateModel);

    /// The one that it has, or else the first on this object or below it, or else a new one on a humanoid model.
    Ref<CharacterHeadTrack> GetHeadTracker();
    /// Nothing without a model, and for a bone that it lacks.
    Ref<Transform> Bone(HumanBone bone) const { return animator ? animator->Bone(bone) : nullptr; }
    /// Our own transform, when the model has no head.
    Ref<Transform> GetHeadTransform() const;
    /// Both give nothing without a model, and the second also while hand IK has never been on.
    Ref<CharacterAttachments> GetCharacterAttachments();
    Ref<CharacterHandIK> GetCharacterHandIK();
    void SetCharacterAttachments(Ref<CharacterAttachments> attachments) { characterAttachments = attachments; }

    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    /// Its smoothing starts afresh, as the model's animator does, so that one back from a pool does not go on moving.
    void Enabled() override { paramValues = {}; }
    void FrameStep() override;
    void LateStep() override;
    void Destroyed() override;

private:
    void OnLand(float verticalSpeed);
    void GenerateHelpers();
    void TurnModel(Vector3 angles);
    void StiffenBody();

    Ref<Character> character;
    CharacterAnimation characterAnimation;
    CharacterAnimatorRotation characterRotation;
    LocomotionParameters paramValues;
    float rotationVelocity = 0;

    Ref<CharacterAnimatorEvents> animEvents;
    Ref<CharacterAttachments> characterAttachments;
    Ref<CharacterHeadTrack> headTrack;
    Ref<CharacterFootIK> footIK;
    Ref<CharacterHandIK> handIK;
};

}  // namespace Tessera::Characters
