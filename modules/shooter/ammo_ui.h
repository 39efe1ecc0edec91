#pragma once

#include "core/targets/target_scene_object.h"
#include "modules/shooter/character_shooter.h"

namespace Platform {
class Text;
}

namespace Tessera::Shooter {

/// Shows a shooter's current ammunition in whichever of its texts are set. It follows the shooter's ammunition table
/// when a reset or a load replaces it.
class AmmoUI : public Component {
public:
    TargetSceneObject character{TargetSceneObject::Target::Player};
    /// Changes to any other ammunition are passed over.
    std::string currentAmmoID;
    Ref<Text> ammoName, ammoDescription, ammoInClip, ammoMaxClip, ammoInStorage;

    void Describe(Fields& fields) override;
    void FirstFrame() override;

protected:
    virtual void OnChangeInClip(std::string_view ammoID, int amount);
    virtual void OnChangeInStorage(std::string_view ammoID, int amount);
    virtual void OnChangeAmmo(Ref<Ammo> ammo);

private:
    void ListenToRounds();

    /// The one whose table it listens to.
    Ref<CharacterShooter> shooter;
};

}  // namespace Tessera::Shooter
