#include "modules/shooter/dual/dual_player_shooter.h"

#include "modules/characters/animation/character_animator.h"
#include "modules/shooter/aiming_base.h"
#include "modules/shooter/character_aim_ik.h"
#include "modules/shooter/dual/ammo_swap.h"
#include "modules/shooter/weapon_muzzle.h"
#include "platform/audio/audio_clip.h"

namespace Tessera::Shooter {
namespace {

constexpr const char* SHELL_NAME = "DualShooterShell";
/// Before the shells are equipped, and again before the first switch.
constexpr float START_WAIT = 0.2f;
/// From the start of a draw or a holstering until the model comes or goes.
constexpr float HAND_TIME = 0.5f;
constexpr float GESTURE_FADE = 0.15f;

template <class T>
std::shared_ptr<T> MakeShell() {
    const std::shared_ptr<T> shell = Make<T>();
    shell->SetName(SHELL_NAME);
    return shell;
}

std::shared_ptr<BodyMask> MakeMask(std::vector<BodyPart> parts) {
    const std::shared_ptr<BodyMask> mask = Make<BodyMask>();
    mask->parts = std::move(parts);
    return mask;
}

/// The state whose enter and exit clips draw and holster the hand's weapon.
Ref<CharacterState> EaseOf(const DualShooterHand& hand) {
    if (hand.myAdjuster) return hand.myAdjuster->ease.state;
    return hand.weapon ? hand.weapon->ease.state : nullptr;
}

}  // namespace

DualShooterHand& DualPlayerShooter::GetHand(Hand which) {
    return which == Hand::Right ? Right : which == Hand::Left ? Left : Throw;
}

// Lifetime

void DualPlayerShooter::FirstFrame() {
    PlayerShooter::FirstFrame();
    DualWieldActive = false;
    ShellWeapon = MakeShell<Weapon>();
    ShellAmmo = MakeShell<Ammo>();
    DualAmmoId = ShellAmmo->ammoID;
    EmptyShellAmmo();
    if (!Right.mask || !Left.mask) MakeHandMasks();
    startUp = StartOwn(myStart());
}

void DualPlayerShooter::Enabled() {
    // Being deactivated has cut the start short.
    if (ShellWeapon && !DualWieldActive && !startUp.IsRunning()) startUp = StartOwn(myStart());
}

void DualPlayerShooter::MakeHandMasks() {
    rightMask = MakeMask({BodyPart::RightArm, BodyPart::RightFingers, BodyPart::RightHandIK});
    leftMask = MakeMask({BodyPart::LeftArm, BodyPart::LeftFingers, BodyPart::LeftHandIK});
    Right.mask = rightMask.get();
    Left.mask = leftMask.get();
}

Routine DualPlayerShooter::myStart() {
    co_yield WaitSeconds{START_WAIT};
    if (DualWieldActive) co_return;

    const RoutineHandle equipping = StartOwn(EquipShells());
    co_yield WaitSeconds{START_WAIT};
    co_yield equipping;

    Destroy(tempModel);
    DualWieldActive = true;
    DualSwitch(Hand::Throw, Hand::Right, true);
}

Routine DualPlayerShooter::EquipShells() {
    if (!tempModel) {
        tempModel = SceneObject::Create(SHELL_NAME, Owner());
        tempModel->AddComponent<WeaponMuzzle>();
    }
    EmptyShellWeapon();
    EmptyShellAmmo();
    ShellWeapon->templateModel = tempModel;
    if (!animator) ShellWeapon->attachment = Weapon::AttachmentBone::Root;

    // A character that is busy, or out of the player's control, refuses; and there would be no second chance.
    co_yield ChangeWeapon(ShellWeapon.get(), ShellAmmo.get());
    while (currentWeapon.Get() != ShellWeapon.get()) {
        co_yield NextFrame{};
        co_yield ChangeWeapon(ShellWeapon.get(), ShellAmmo.get());
    }
    DualModel = modelWeapon;
}

void DualPlayerShooter::ApplicationQuitting() {
    PlayerShooter::ApplicationQuitting();
    DualWieldActive = false;
    if (!ShellWeapon) return;

    StopAllRoutines();
    EmptyShellWeapon();
    EmptyShellAmmo();
    if (Owner().IsActiveInScene()) StartOwn(ChangeWeapon({}));
    ShellWeapon.reset();
    ShellAmmo.reset();
    rightMask.reset();
    leftMask.reset();
}

// Switching

void DualPlayerShooter::DualSwitch(Hand myHand, Hand otherHand, bool draw) {
    const ScopeExit finish([this] { isDrawingSwitching = false; });
    if (!HasShells()) return;
    isDrawingSwitching = true;

    if (isChargingShot) ExecuteChargedShot();
    // A charge that could not be released must end now: the next ammunition may know nothing of charges.
    StopCharge();

    DualShooterHand &hand = GetHand(myHand), &other = GetHand(otherHand);
    if (hand.ThrowingWeapon) {
        if (isAiming) StopAiming();
    } else {
        other.isActive = false;
    }
    hand.isActive = true;

    handInShells = myHand;
    const bool isPaired = other.isEquip && !hand.ThrowingWeapon;
    FillShellWeapon(hand, isPaired);
    FillShellAmmo(hand, isPaired);
    EaseAtOnce();

    if (draw && hand.weapon) {
        StartOwn(myDraw(myHand));
    } else {
        ShootFrom(hand);
    }
}

void DualPlayerShooter::EmptyShellWeapon() {
    CopyFields(*Make<Weapon>(), *ShellWeapon, {});
    ShellWeapon->ease.state = dualEase.state;
}

void DualPlayerShooter::EmptyShellAmmo() {
    AmmoSwap(*ShellAmmo, *Make<Ammo>());
    ShellAmmo->ammoID = DualAmmoId;
    ShellAmmo->ammoName.content = " ";
}

void DualPlayerShooter::FillShellWeapon(const DualShooterHand& hand, bool isPaired) {
    if (!hand.weapon) return EmptyShellWeapon();
    Weapon& shell = *ShellWeapon;
    CopyFields(*hand.weapon, shell, {});
    if (hand.myAdjuster && !hand.ThrowingWeapon) {
        hand.myAdjuster->ApplyPlacementTo(shell);
        hand.myAdjuster->ApplyStancesTo(shell);
    }
    if (isPaired) {
        shell.ease = dualEase;
        shell.aiming = dualAiming;
        shell.pitchOffset = dualPitchOffset;
    }
}

void DualPlayerShooter::FillShellAmmo(const DualShooterHand& hand, bool isPaired) {
    const Ref<Ammo> source = secondaryFire && hand.secondaryAmmo ? hand.secondaryAmmo : hand.ammo;
    if (!hand.weapon || !source) return EmptyShellAmmo();
    Ammo& shell = *ShellAmmo;
    AmmoSwap(shell, *source);
    shell.ammoID = source->ammoID;
    if (hand.myAdjuster) (secondaryFire ? hand.myAdjuster->secondary : hand.myAdjuster->primary).ApplyTo(shell);
    if (!isPaired) return;

    shell.crosshair = {};
    if (!hand.overrideReloadAnim) {
        shell.animationReload = DualReloadAnim;
        shell.maskReload = hand.mask;
    }
    if (!hand.overrideShootAnim) {
        shell.animationShoot = DualShootAnim;
        shell.maskShoot = hand.mask;
    }
}

/// Takes up the stance at ease without the gestures that lead into it and out of it.
void DualPlayerShooter::EaseAtOnce() {
    if (!currentWeapon) return;
    if (aimIK) aimIK->SetState(isAiming ? currentWeapon->aiming : currentWeapon->ease);

    const Ref<CharacterState> state = currentWeapon->ease.state;
    if (!state) return;
    const ScopeExit putBack(
        [state, enterClip = std::exchange(state->enterClip, {}), exitClip = std::exchange(state->exitClip, {})] {
            state->enterClip = enterClip;
            state->exitClip = exitClip;
        });
    ChangeState(currentWeapon->ease, Weapon::STATE_LAYER_IDLE);
}

void DualPlayerShooter::ShootFrom(const DualShooterHand& hand) {
    // An empty hand, or one that is still drawing, can aim all the same. One that is holstered has no muzzle.
    const bool needsStandIn = !hand.myModel && (hand.isEquip || !hand.weapon);
    TakeMuzzleOf(needsStandIn ? DualModel : hand.myModel);
    // A shot may follow in this very frame, and must not leave from the other hand.
    if (aiming && muzzle) aiming->Update();
    ChangeAmmo(ShellAmmo.get());
}

// Drawing and holstering

Routine DualPlayerShooter::myDraw(Hand myHand) {
    DualShooterHand& hand = GetHand(myHand);
    hand.isEquip = true;
    const Ref<CharacterState> ease = EaseOf(hand);
    DraworHolster(hand, ease ? ease->enterClip : nullptr, hand.weapon->audioDraw);

    // By the time this hand is up, the shell may hold the other one's weapon.
    const std::shared_ptr<Weapon> drawn = CopyAsset(*ShellWeapon);
    co_yield WaitForHand(myHand);
    if (!hand.isEquip) co_return;

    Destroy(hand.myModel);
    hand.myModel = drawn->EquipWeapon(GetTransform(), animator);
    if (hand.myModel && hand.myAdjuster) hand.myModel->GetTransform().SetLocalScale(hand.myAdjuster->templateScale);
    if (handInShells == myHand) ShootFrom(hand);
}

Routine DualPlayerShooter::Holster(Hand myHand, Hand otherHand) {
    if (!HasShells()) co_return;
    DualShooterHand& hand = GetHand(myHand);
    hand.isEquip = false;
    const Ref<CharacterState> ease = EaseOf(hand);
    DraworHolster(hand, ease ? ease->exitClip : nullptr, hand.weapon ? hand.weapon->audioHolster : nullptr);

    co_yield WaitForHand(myHand);
    if (!Exists() || hand.isEquip) co_return;

    Destroy(std::exchange(hand.myModel, {}));
    const Hand next = GetHand(otherHand).isEquip ? otherHand : Hand::Throw;
    DualSwitch(next, OtherHand(next), false);
}

/// If the wait is cut short, the hand counts as equipped by what it really holds.
Routine DualPlayerShooter::WaitForHand(Hand which) {
    bool isOver = false;
    const ScopeExit settle([&] {
        if (!isOver) GetHand(which).isEquip = bool(GetHand(which).myModel);
    });
    co_yield WaitSeconds{HAND_TIME};
    isOver = true;
}

void DualPlayerShooter::DraworHolster(const DualShooterHand& hand, Ref<AnimationClip> clip,
                                      Ref<AudioClip> sound) const {
    if (animator && clip) animator->CrossFadeGesture(clip, 1, hand.mask, GESTURE_FADE, GESTURE_FADE);
    PlayAudio(sound);
}

void DualPlayerShooter::Describe(Fields& fields) {
    PlayerShooter::Describe(fields);
    fields("Right", Right);
    fields("Left", Left);
    fields("Throw", Throw);
    fields("dualEase", dualEase);
    fields("dualAiming", dualAiming);
    fields("dualPitchOffset", dualPitchOffset);
    fields("DualReloadAnim", DualReloadAnim);
    fields("DualShootAnim", DualShootAnim);
    fields("DualWieldActive", DualWieldActive);
    fields("DualModel", DualModel);
    fields("crouch", crouch);
    fields("tempModel", tempModel);
    fields("DualAmmoId", DualAmmoId);
    fields("isDrawingSwitching", isDrawingSwitching);
    fields("secondaryFire", secondaryFire);
    fields("isBlindFire", isBlindFire);
    fields("isCrouching", isCrouching);
}

}  // namespace Tessera::Shooter
