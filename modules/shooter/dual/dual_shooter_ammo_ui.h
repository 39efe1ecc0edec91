#pragma once

#include "core/targets/target_scene_object.h"
#include "modules/shooter/dual/dual_player_shooter.h"

namespace Platform {
class Text;
}

namespace Tessera::Shooter {

/// Shows the ammunition of all of a dual shooter's hands, in whichever of its texts are set.
class DualShooterAmmoUI : public Component {
public:
    /// The texts for one ammunition. They are blank while the hand has none.
    struct Labels {
        Ref<Text> ammoName, ammoInClip, ammoInStorage;

        void Show(const CharacterShooter& shooter, Ref<Ammo> ammo) const;
        void Describe(Fields& fields);
    };

    TargetSceneObject character{TargetSceneObject::Target::Player};
    Labels rightPrimary, rightSecondary, leftPrimary, leftSecondary, throwing;

    void Describe(Fields& fields) override;
    void FirstFrame() override;

private:
    void ListenToRounds();
    void OnChangeRounds(std::string_view, int) { Refresh(); }
    void OnChangeAmmo(Ref<Ammo>) { Refresh(); }
    void Refresh();

    Ref<DualPlayerShooter> shooter;
};

}  // namespace Tessera::Shooter
