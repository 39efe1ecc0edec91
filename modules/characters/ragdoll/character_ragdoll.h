#pragma once

#include "modules/characters/animation/character_animator.h"
#include "modules/characters/ragdoll/ragdoll_skeleton.h"

namespace Tessera::Characters {

/// Lets a character fall limp, and blends it back into animation as it gets up. While it lies, its model is a root of
/// the scene, and the character follows the hips.
class CharacterRagdoll {
public:
    enum class State { Normal, Ragdoll, Recover };

    static constexpr float SMOOTH_RAGDOLL_FOLLOW = 0.2f;
    static constexpr float SMOOTH_RAGDOLL_TRANSITION = 0.75f;

    explicit CharacterRagdoll(Character& owner) : character(owner), charAnimator(owner.GetCharacterAnimator()) {}

    /// Builds the skeleton, once. A character without a humanoid model never falls.
    void Initialize();
    State GetState() const { return state; }

    /// With `autoStand`, it gets up by itself once it has come to rest.
    void Ragdoll(bool active, bool autoStand);
    /// Stands the model in its character at once, wherever that is.
    void Reassemble();
    /// Late in each frame.
    void Update();

private:
    /// A piece of the model, and a pose that it once had.
    struct HumanChunk {
        Ref<Transform> transform;
        Vector3 localPosition, worldPosition;
        Quaternion localRotation, worldRotation;

        void Snapshot();
    };

    bool IsUsable() const;
    const Transform& Anchor(RagdollSkeleton::Bone bone) const { return *(*bones)[bone].anchor; }
    Vector3 GetRagdollDirection() const;

    void ToRagdoll();
    void ToRecover();
    void ToNormal();
    void TakeModelBack();
    void StandOnGround(Vector3 hips);
    void UpdateRagdoll();
    void UpdateRecover();

    Ref<Character> character;
    Ref<CharacterAnimator> charAnimator;
    std::optional<RagdollSkeleton> bones;
    /// The model as it stood in its character, and everything below it as it lay.
    HumanChunk rootChunk;
    std::vector<HumanChunk> chunks;

    State state = State::Normal;
    bool autoStandUp = false;
    float changeTime = -100, stableTime = -100;
    Vector3 interpolation;
};

}  // namespace Tessera::Characters
