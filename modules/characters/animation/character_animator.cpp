/*
 * Drives the character's model: each frame it advances the blend graph, turns the model and writes
 * the animator's parameters, and after the clips have posed the bones it can stiffen the spine.
 * Helper components on the model are made on demand and kept in references. `ChangeModel` clears
 * those references, so the next request or frame builds new helpers on the new model.
 */
#include "modules/characters/animation/character_animator.h"

#include "modules/characters/animation/character_animator_events.h"
#include "modules/characters/animation/character_attachments.h"
#include "modules/characters/ik/character_foot_ik.h"
#include "modules/characters/ik/character_hand_ik.h"
#include "modules/characters/ik/character_head_track.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Characters {
namespace {

constexpr int JUMP = ParameterId("Jump"), JUMP_CHAIN = ParameterId("JumpChain");
constexpr int LAND = ParameterId("Land"), TIME_SCALE = ParameterId("TimeScale");

constexpr float YAW_SMOOTH = 1;

}  // namespace

void CharacterAnimator::Created() {
    character = GetComponent<Character>();
    if (!animator) return;
    // With neither a default state nor a controller on the animator, this throws `MissingValue`.
    ResetControllerTopology(defaultState ? defaultState->GetRuntimeAnimatorController() : animator->controller);
}

void CharacterAnimator::FirstFrame() {
    if (character) character->onLand.Add(this, &CharacterAnimator::OnLand);
}

void CharacterAnimator::Destroyed() {
    // A ragdoll's model is not our child, and would stay behind.
    if (animator) Destroy(animator->Owner());
}

void CharacterAnimator::FrameStep() {
    // A hidden model pauses all of this, fades included. The test precedes the checks below, so a
    // hidden model without a character does not throw.
    if (animator && !animator->Owner().IsActiveInScene()) return;
    if (!character) throw MissingValue(std::string(EXC_NO_CHARACTER));
    if (!animator) throw MissingValue(std::string(EXC_NO_ANIMATOR));

    GenerateHelpers();
    characterAnimation.Update();

    // The rotation is updated for a ragdoll too, and only turning the model is left out.
    const Vector3 angles = characterRotation.Update();
    if (!character->IsRagdoll()) TurnModel(angles);
    // The yaw passed on is the one asked for, not the smoothed one that the model shows.
    paramValues.Write(*animator, *character, angles.y);
    animator->SetFloat(TIME_SCALE, Time::Scale() * timeScaleCoefficient);
}

void CharacterAnimator::TurnModel(Vector3 angles) {
    Transform& model = animator->GetTransform();
    // Only the yaw is damped, starting from where the model really is, while the other two angles
    // take effect at once.
    angles.y = SmoothDampAngle(ToEuler(model.LocalRotation()).y, angles.y, rotationVelocity, YAW_SMOOTH, Time::Delta());
    model.SetLocalRotation(FromEuler(angles));
}

void CharacterAnimator::LateStep() {
    // An override replaces the stiffening entirely, even when `stiffBody` is set.
    if (overrideLateStep) {
        overrideLateStep();
    } else if (stiffBody && animator && animator->IsActiveAndEnabled()) {
        // Only after the clips have posed it: the turn would build up on a ragdoll.
        StiffenBody();
    }
}

void CharacterAnimator::StiffenBody() {
    const Ref<Transform> hips = animator->Bone(HumanBone::Hips), spine = animator->Bone(HumanBone::Spine);
    // For a unit quaternion the conjugate is the inverse. Hips turned by 20 degrees give an
    // unturned spine -20. The product builds on the spine's current rotation, so the clips must
    // pose the spine anew before each call.
    if (hips && spine) spine->SetLocalRotation(spine->LocalRotation() * glm::conjugate(hips->LocalRotation()));
    for (const HumanBone above : {HumanBone::Chest, HumanBone::UpperChest, HumanBone::Neck}) {
        if (const Ref<Transform> bone = animator->Bone(above)) bone->SetLocalRotation({});
    }
}

void CharacterAnimator::Jump(int jumpChain) {
    if (!animator) return;
    // The number is set before the trigger, so a transition that the trigger starts already sees
    // the right jump in the chain.
    animator->SetInteger(JUMP_CHAIN, jumpChain);
    animator->SetTrigger(JUMP);
}

void CharacterAnimator::OnLand(float verticalSpeed) {
    if (!useProceduralLanding || !animator) return;
    paramValues.Land(verticalSpeed);
    animator->SetTrigger(LAND);
}

void CharacterAnimator::ResetControllerTopology(Ref<RuntimeController> controller) {
    if (animator) characterAnimation.ChangeRuntimeController(*animator, controller);
}

void CharacterAnimator::SetVisibility(bool visible) {
    if (animator) animator->Owner().SetActive(visible);
}

void CharacterAnimator::ChangeModel(Ref<SceneObject> templateModel) {
    if (!templateModel || !animator) return;
    // Both are taken now because the fields are cleared and the animator is destroyed below, while
    // the new model needs the old controller and the attached objects.
    const Ref<CharacterAttachments> oldAttachments = characterAttachments;
    const Ref<RuntimeController> controller = animator->controller;
    // The ragdoll goes first, while the model it belongs to still exists.
    if (character) character->DiscardRagdoll();
    animator->SetGraph({});
    Destroy(animator->Owner());
    // The old helpers last until the end of the frame, but they are of no more use.
    animEvents = {};
    characterAttachments = {};
    headTrack = {};
    footIK = {};
    handIK = {};

    const Ref<SceneObject> model = Instantiate(templateModel, {.parent = Owner()});
    model->GetTransform().SetLocalPosition({});
    model->GetTransform().SetLocalRotation({});
    animator = model->GetComponent<Animator>();
    // The old model is gone by now. Without an `Animator` on the new one nothing is attached
    // again, and the next `FrameStep` throws.
    if (!animator) return;
    // Starts the graph afresh on the new animator, so running states and gestures do not carry
    // over.
    ResetControllerTopology(controller);
    if (character && autoInitializeRagdoll) character->InitializeRagdoll();

    if (!oldAttachments) return;
    for (const auto& [bone, list] : OrderedMap(oldAttachments->attachments)) {
        for (const auto& held : list) {
            // The first call makes the new model's attachments component, since the reference was
            // cleared above. Each object is made again from its template with the offset it had.
            GetCharacterAttachments()->Attach(bone, held.templateObject, held.locPosition, held.locRotation);
        }
    }
}

// Runs every frame but creates only what is absent, which is how a new model gets its helpers. It
// uses `animator` and `character` unchecked, so `FrameStep` tests them first.
void CharacterAnimator::GenerateHelpers() {
    if (!animEvents) {
        animEvents = animator->Owner().GetOrAddComponent<CharacterAnimatorEvents>();
        animEvents->character = character;
    }
    GetCharacterAttachments();
    if (useFootIK && !footIK) {
        footIK = animator->Owner().GetOrAddComponent<CharacterFootIK>();
        footIK->Setup(*character);
    }
    GetCharacterHandIK();
    if (useSmartHeadIK) GetHeadTracker();
}

Ref<CharacterAttachments> CharacterAnimator::GetCharacterAttachments() {
    if (!characterAttachments && animator) {
        characterAttachments = animator->Owner().GetOrAddComponent<CharacterAttachments>();
        characterAttachments->Setup(animator);
    }
    return characterAttachments;
}

Ref<CharacterHandIK> CharacterAnimator::GetCharacterHandIK() {
    // `useHandIK` matters only for creation: a helper that exists is still returned after the flag
    // is switched off.
    if (!handIK && useHandIK && animator && character) {
        handIK = animator->Owner().GetOrAddComponent<CharacterHandIK>();
        handIK->Setup(*character);
    }
    return handIK;
}

Ref<CharacterHeadTrack> CharacterAnimator::GetHeadTracker() {
    if (headTrack) return headTrack;
    // One that the author put on the model, or below it, is taken as it is.
    headTrack = Owner().GetComponentInChildren<CharacterHeadTrack>();
    // A model that is not humanoid gets no tracker, so callers must expect an empty result. The
    // search is then repeated on each call.
    if (!headTrack && animator && animator->humanoid) headTrack = animator->Owner().AddComponent<CharacterHeadTrack>();
    if (headTrack && character) headTrack->Setup(*character);
    return headTrack;
}

Ref<Transform> CharacterAnimator::GetHeadTransform() const {
    const Ref<Transform> head = animator ? animator->Bone(HumanBone::Head) : nullptr;
    // Without an animator or a head bone, the character's own transform stands in.
    return head ? head : GetTransform();
}

void CharacterAnimator::Describe(Fields& fields) {
    fields("animator", animator);
    fields("defaultState", defaultState);
    fields("stiffBody", stiffBody);
    fields("useFootIK", useFootIK);
    fields("footLayerMask", footLayerMask);
    fields("useHandIK", useHandIK);
    fields("useSmartHeadIK", useSmartHeadIK);
    fields("useProceduralLanding", useProceduralLanding);
    fields("autoInitializeRagdoll", autoInitializeRagdoll);
    fields("ragdollMass", ragdollMass);
    fields("standFaceDown", standFaceDown);
    fields("standFaceUp", standFaceUp);
    fields("timeScaleCoefficient", timeScaleCoefficient);
}

}  // namespace Tessera::Characters
