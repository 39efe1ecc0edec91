/*
 * Turns touch pad input into a cursor position, a hold time and calls to fire. Pad callbacks move
 * the cursor and set `touching`; each frame then either aims and adds to `fireTime`, or stops
 * aiming and firing and clears it. A release can fire too, judged by the fill that the last frame
 * drew. `AimTarget` casts a ray through the cursor to place the object that the shooters aim at.
 */
#include "game/combat/aim_cursor.h"

#include "game/flow/game_manager.h"
#include "modules/shooter/aiming_strategies.h"
#include "platform/device/application.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace Gunship {
namespace {

constexpr float AIM_RANGE = 1000;

GameManager& Game() { return *GameManager::Instance(); }

}  // namespace

void AimCursor::FirstFrame() {
    Game().aimCursor = this;
    rectTransform = RectTransform::Of(Owner());
    touchSensitivity = GameManager::GetVariable<Vector2>("TouchSensitivity");
    touching = false;
    if (pad) {
        pad->onPressDown.Add(this, &AimCursor::OnPressDown);
        pad->onPressUp.Add(this, &AimCursor::OnPressUp);
        pad->onValueChanged.Add(this, &AimCursor::OnValueChanged);
    }
    // Starts in the middle, on whole pixels: a screen of 1125 by 2436 gives 562 by 1218.
    rectTransform->SetAnchoredPosition(glm::floor(Application::Current().screenSize / 2.0f));
}

float AimCursor::FireRate() const {
    const float rate = Game().FireRate();
    // A rate of 0 or less counts as none reported, so `maxFireTime` takes over.
    return rate > 0 ? rate : maxFireTime;
}

void AimCursor::SetCursor(Ref<Sprite> sprite) {
    if (!Cursor) return;
    Cursor->sprite = sprite;
    Cursor->SetNativeSize();
}

void AimCursor::OnPressUp() {
    touching = false;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->TryTrigger() || !waitTimeImg) return;
    // `fireTime` is not cleared here but in the next `FrameStep`, so the ring still shows how long
    // the pad was held. Without that ring the method has already returned, and neither a shot nor
    // `onReleasedEarly` follows.
    waitTimeImg->FillAmount() >= 1 ? game->TriggerShoot() : onReleasedEarly.Invoke();
}

void AimCursor::OnValueChanged(Vector2 delta) {
    const Vector2 moved = rectTransform->AnchoredPosition() + delta * touchSensitivity;
    // The clamp keeps the cursor on the screen, however far one drag would carry it.
    rectTransform->SetAnchoredPosition(glm::clamp(moved, Vector2(), Application::Current().screenSize));
}

void AimCursor::FrameStep() {
    const float rate = FireRate();
    // Drawn before this frame's time is added, so the rings show the hold as it stood after the
    // previous frame.
    ShowCircle(rate);
    if (touching) return AimAndFire(rate);
    Game().StopAiming();
    fireTime = 0;
    Game().StopShoot();
}

void AimCursor::ShowCircle(float rate) const {
    const float fill = Progress(fireTime, rate);
    const Ref<GameSettings> settings = Game().Settings();
    const auto show = [&](Ref<Image> ring, Gradient GameSettings::*colors) {
        if (ring) ring->SetFillAmount(fill);
        // `colors` points to a member, which lets both rings share this code with a gradient each.
        // Without settings a ring still fills, but keeps its colour.
        if (ring && settings) ring->color = (*settings.*colors).Evaluate(fill);
    };
    show(waitTimeImg, &GameSettings::CircleColor);
    show(backdrop, &GameSettings::BackdropColor);
}

void AimCursor::AimAndFire(float rate) {
    Game().StartAiming();
    // A shooter refuses while it changes weapon, so this is tried again each frame.
    if (const Ref<CharacterShooter> shooter = Game().Shooter(); shooter && !shooter->isAiming && !shooter->aiming) {
        auto strategy = std::make_shared<AimingAtTarget>(*shooter);
        strategy->Setup(target);
        shooter->StartAiming(std::move(strategy));
    }
    fireTime += Time::Delta();
    // `fireTime` is not reset after a shot, so once it reaches `rate`, `Shoot` is called on each
    // frame until the pad is let go. With a rate of 0.5 the calls start half a second into the
    // hold.
    if (!Game().TryTrigger() && fireTime >= rate) Game().Shoot();
}

void AimCursor::Describe(Fields& fields) {
    fields("pad", pad);
    fields("maxFireTime", maxFireTime);
    fields("Cursor", Cursor);
    fields("backdrop", backdrop);
    fields("waitTimeImg", waitTimeImg);
    fields("target", target);
    fields("onReleasedEarly", onReleasedEarly);
}

void AimTarget::LateStep() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !cursor || !target) return;
    const Ray ray = camera->ScreenPointToRay(cursor->GetTransform().Position());
    // The inverted mask leaves out the "Player" layer, so the player's own colliders cannot catch
    // the ray and pull the target onto themselves.
    if (const auto hit = Physics::Raycast(ray, AIM_RANGE, {~LayerMask::FromNames({"Player"})}))
        target->SetPosition(hit->point);
}

void AimTarget::Describe(Fields& fields) {
    fields("cursor", cursor);
    fields("target", target);
}

}  // namespace Gunship
