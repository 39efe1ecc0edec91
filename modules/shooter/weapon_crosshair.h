#pragma once

#include "core/tessera.h"
#include "platform/animation/animator_parameters.h"
#include "platform/base/engine_local.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
}

namespace Tessera::Shooter {

class CharacterShooter;

/// The one crosshair on the screen. Whichever shooter put it there, it hands the deviation of the player's own shooter
/// to the animator on its object, as "Precision".
class WeaponCrosshair : public Component {
public:
    static constexpr std::string_view DEFAULT_PATH = "Tessera/Crosshair-Default";
    static constexpr int ANIM_PRECISION = ParameterId("Precision");
    /// How fast precision is lost, and how fast it comes back unless the ammunition says otherwise.
    static constexpr float SMOOTH_TIME_UP = 0.05f, SMOOTH_TIME_DN = 0.25f;

    static inline EngineLocal<Ref<WeaponCrosshair>> CURRENT;

    /// Shows a copy of the template in place of the current crosshair. No template means the default one.
    static void Create(Ref<SceneObject> templateObject);
    static void Destroy();

    /// Makes this the current one.
    void Setup();

    void Created() override;
    void FrameStep() override;

private:
    Ref<CharacterShooter> shooter;
    Ref<Animator> animator;
};

}  // namespace Tessera::Shooter
