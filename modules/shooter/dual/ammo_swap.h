#pragma once

#include "modules/shooter/ammo.h"
#include "platform/object/copying.h"

namespace Tessera::Shooter {

/// Gives `CopyAmmo` every setting of `OrigAmmo` but its id.
inline void AmmoSwap(Ammo& CopyAmmo, Ammo& OrigAmmo) {
    std::string ownID = CopyAmmo.ammoID;
    CopyFields(OrigAmmo, CopyAmmo, {});
    CopyAmmo.ammoID = std::move(ownID);
}

}  // namespace Tessera::Shooter
