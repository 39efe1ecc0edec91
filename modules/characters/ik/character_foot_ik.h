#pragma once

#include "modules/characters/ik/character_ik.h"

namespace Tessera::Characters {

/// Plants the feet on uneven ground, and lowers the model so that the lower one can reach. The clips say how firmly
/// each foot stands, through the parameters "IK_leftFoot" and "IK_rightFoot". The soles are at the model's origin.
class CharacterFootIK : public CharacterIK {
public:
    /// A lowered model aims no higher than this above where it is.
    static constexpr float FOOT_OFFSET_Y = 0.1f;
    static constexpr float SMOOTH_POSITION = 0.1f;
    static constexpr int IK_L_FOOT = ParameterId("IK_leftFoot"), IK_R_FOOT = ParameterId("IK_rightFoot");

    void Setup(Character& owner) override;
    void LateStep() override;

private:
    struct Foot {
        IkGoal footIK;
        int weightID;

        /// The ground under it, if there was any.
        bool hit = false;
        float height = 0;
        Vector3 normal = UP;
    };

    void Solve(IkTargets& targets) override;
    void UpdateFoot(Foot& foot, Vector3 ankle) const;
    void SetFoot(const Foot& foot, IkTargets::Limb& goal) const;
    float WeightCompensationPosition() const;

    Ref<CharacterController> controller;
    Foot leftFoot{IkGoal::LeftFoot, IK_L_FOOT}, rightFoot{IkGoal::RightFoot, IK_R_FOOT};
    /// The model's height within the character, at rest.
    float defaultOffset = 0;
    float speedPosition = 0;
};

}  // namespace Tessera::Characters
