#pragma once

#include "modules/characters/ik/character_ik.h"

namespace Tessera::Characters {

/// Moves a hand to something, and lets go of it again.
class CharacterHandIK : public CharacterIK {
public:
    enum class Limb { LeftHand, RightHand, NearestHand, BothHands };

    /// The hand stays with `target` as that moves. Without one, nothing happens.
    void Reach(Limb limb, Ref<Transform> target, float duration);
    /// `NearestHand` lets go with both.
    void LetGo(Limb limb, float duration);

private:
    struct Hand {
        IkGoal handIK;

        float changeTime = 0, targetTime = 1;
        bool targetReach = false;
        Ref<Transform> targetTransform;
        Vector3 targetPosition, currentPosition;
        float currentWeight = 0;

        void Reach(Vector3 from, Transform& target, float duration);
        void Unreach(float duration);
        void Update(IkTargets& targets);
    };

    void Solve(IkTargets& targets) override;

    Hand handL{IkGoal::LeftHand}, handR{IkGoal::RightHand};
};

}  // namespace Tessera::Characters
