/*
 * Creates the on-screen stick and ties its visibility to the player's controllability. `OnCreate`
 * builds the stick and subscribes to scene loads; each load looks up the hooked player afresh and
 * subscribes to it. `GetDirection` refreshes the visibility too, as it is read.
 */
#include "modules/characters/touch_stick_manager.h"

#include "core/services/database_general.h"
#include "core/services/hooks.h"
#include "modules/characters/player_character.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Characters {

void TouchStickManager::OnCreate() {
    // A template chosen in the database goes before the one at `RESOURCE_PATH`. With neither,
    // `touchStick` stays empty and directions read as zero.
    const Ref<SceneObject> chosen = DatabaseGeneral::Load()->templateTouchstick;
    if (const Ref<SceneObject> source = chosen ? chosen : Assets::Load<SceneObject>(RESOURCE_PATH)) {
        touchStick = Instantiate(source, {.parent = Owner()})->GetComponentInChildren<TouchStick>();
    }
    Scenes::OnLoaded().Add(this, &TouchStickManager::OnSceneLoad);
    // The subscription above serves later loads; this call takes in a player who is already
    // hooked.
    UpdatePlayerEvents();
}

Vector2 TouchStickManager::GetDirection(const PlayerCharacter& player) {
    SetVisibility(player.IsControllable());
    return player.IsControllable() && touchStick ? touchStick->GetDirection() : Vector2();
}

void TouchStickManager::SetVisibility(bool visible) {
    if (touchStick) touchStick->Owner().SetActive(visible);
}

void TouchStickManager::OnSceneLoad(Ref<Scene>, LoadSceneMode) {
    SetVisibility(bool(HookPlayer::Instance()));
    UpdatePlayerEvents();
}

void TouchStickManager::UpdatePlayerEvents() {
    const Ref<HookPlayer> hook = HookPlayer::Instance();
    const Ref<Character> player = hook ? hook->Get<Character>() : nullptr;
    if (!player) return;
    // The player may have lived through the load.
    player->onIsControllable.Remove(this, &TouchStickManager::SetVisibility);
    player->onIsControllable.Add(this, &TouchStickManager::SetVisibility);
}

}  // namespace Tessera::Characters
