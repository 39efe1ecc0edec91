#pragma once

#include "game/combat/game_settings.h"
#include "platform/services/feedback_player.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Gunship {

/// The screen of a level: weapon slots, the level's number, the enemies left and the pause button.
///
/// The counters are written without a notice, so it polls them, and everything else, each frame.
class FightCanvas : public Component {
public:
    /// Any of its controls may be left out.
    struct UIWeaponSlot {
        Ref<SceneObject> Root;
        Ref<Toggle> toggle;
        Ref<Image> Background;
        /// The reload fill, and a marker that shows while it runs.
        Ref<Image> CD, CD_Tag;
        Ref<Text> Name;
        Ref<Image> Icon;
        Ref<SceneObject> AmmoRoot;
        Ref<Image> AmmoIcon;
        Ref<Text> AmmoCount;
        /// Shown while the slot is locked. What it does is authored.
        Ref<Button> AdBtn;
        Ref<Text> AdText;
        Ref<Image> EnergyBackground, EnergyBar;
        Ref<Sprite> background_choose, background_normal, background_disabled, cd_choose, cd_normal;

        // Set by the HUD.
        Ref<Weapon> Equipment;
        std::optional<WeaponAugment> EquipmentAugment;
        std::optional<AmmoAugment> ammoAugment;
        Listener<bool> onToggled;

        void ShowLook(Ref<Sprite> cd, Ref<Sprite> background) const;
        void Describe(Fields& fields);
    };

    /// That of its own object, unless it is set.
    Ref<CanvasGroup> canvasGroup;
    Ref<FeedbackPlayer> levelFeedbacks;
    Ref<Text> levelText, eNumberText, eVehicleNumberText;
    Ref<Button> pauseBtn;
    std::vector<UIWeaponSlot> weaponSlots;

    // These throw `NotFound` for a slot that the HUD does not have.
    void SetUISlot(int index, const PlaceHolder& placeHolder);
    void SetAmmoCount(int index);
    void SetReloadUISlot(int index, float progress);
    void SetSelectUISlot(int index);
    void SetDeselectUISlot(int index);
    void SetDisabledUISlot(int index);
    void SetAdsUISlot(int index, bool active);
    void OnSelectWeapon(int index, Ref<Weapon> equipment);
    /// A lock changes the slot's look and shows its button. The slot can still be selected.
    void OnDisabledWeapon(int index);
    void OnEnableWeapon(int index, bool select);

    void FirstFrame() override;
    void FrameStep() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    static Routine SwitchWeapon(int index, Ref<Weapon> equipment);

    UIWeaponSlot& Slot(int index);
    void OnInstallLoadout(const Loadout& loadout);
    void BindToggle(int index);
    void OnLevelStart();
};

}  // namespace Gunship
