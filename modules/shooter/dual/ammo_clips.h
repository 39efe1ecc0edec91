#pragma once

#include "modules/shooter/ammo.h"
#include "modules/shooter/dual/dual_player_shooter.h"

namespace Tessera::Shooter {

/// Gives the dual shooter on its object several clips of one ammunition. Each is a copy with an id, and so a count, of
/// its own, and all of them reload out of one storage.
class AmmoClips : public Component {
public:
    /// The clips of one ammunition.
    struct ammoClones {
        Ref<Ammo> ammoType;
        /// How many it starts with.
        int Clips = 0;
        std::vector<std::shared_ptr<Ammo>> myAmmoClips;
        /// Set while a change of storage is being passed on, so that it does not come back.
        bool Skip = false;

        void Describe(Fields& fields);
    };

    Ref<DualPlayerShooter> myShooter;
    std::vector<ammoClones> ammo;

    /// That clip of `type`, if the shooter has one beside it; otherwise `fallback`.
    static Ref<Ammo> CopyOr(const CharacterShooter& shooter, Ref<Ammo> type, int clip, Ref<Ammo> fallback);

    /// One more clip. Its id is that of `type` followed by its number, from 0.
    Ref<Ammo> addCopy(Ref<Ammo> type);
    /// Nothing when there is no such clip.
    Ref<Ammo> GetCopy(Ref<Ammo> type, int clip) const;
    /// Passes a change in the storage of an ammunition, or of one of its clips, on to the rest of them.
    void DuplicateAmmoMath(std::string_view ammoID, int amount);

    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { FindShooter(); }

private:
    void FindShooter();
    void ListenToStorage();
    void ShareStorageOf(const Ammo& type);

    /// The place of that ammunition in `ammo`; its size when there is none.
    std::size_t IndexOf(const Ammo& type) const;
};

}  // namespace Tessera::Shooter
