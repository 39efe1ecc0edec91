/*
 * Swaps the crosshair on the screen and gives its animator the deviation of the player's shooter
 * every frame. If no template can be loaded, the current crosshair stays.
 */
#include "modules/shooter/weapon_crosshair.h"

#include "modules/shooter/character_shooter.h"
#include "platform/animation/animator.h"
#include "platform/content/assets.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Shooter {

void WeaponCrosshair::Create(Ref<SceneObject> templateObject) {
    if (!templateObject) templateObject = Assets::Load<SceneObject>(DEFAULT_PATH);
    // One that lacks the component could never be taken away again.
    if (templateObject) Instantiate(templateObject)->GetOrAddComponent<WeaponCrosshair>()->Setup();
}

void WeaponCrosshair::Destroy() {
    if (*CURRENT) Platform::Destroy((*CURRENT)->Owner());
}

void WeaponCrosshair::Setup() {
    shooter = CharacterShooter::OfPlayer();
    // Destroy works on CURRENT, so it must run before CURRENT changes. The test keeps a repeated
    // Setup from destroying its own object.
    if (CURRENT->Get() != this) Destroy();
    *CURRENT = this;
}

void WeaponCrosshair::Created() { animator = GetComponent<Animator>(); }

void WeaponCrosshair::FrameStep() {
    if (shooter && animator) animator->SetFloat(ANIM_PRECISION, shooter->GetShootDeviation());
}

}  // namespace Tessera::Shooter
