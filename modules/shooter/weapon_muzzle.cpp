/*
 * Passes the shooter's charge to the animator every frame. Whether the controller has the
 * parameter is asked once, on the first frame, and that answer is kept.
 */
#include "modules/shooter/weapon_muzzle.h"

#include "modules/shooter/character_shooter.h"
#include "platform/animation/animator.h"

namespace Tessera::Shooter {

bool WeaponMuzzle::HasCharge() const { return animator && animator->HasParameter(ANIM_CHARGE); }

void WeaponMuzzle::FrameStep() {
    if (useCharge && animator && shooter) animator->SetFloat(ANIM_CHARGE, shooter->GetCharge());
}

void WeaponMuzzle::Describe(Fields& fields) {
    fields("radius", radius);
    fields("animator", animator);
    fields("shooter", shooter);
}

}  // namespace Tessera::Shooter
