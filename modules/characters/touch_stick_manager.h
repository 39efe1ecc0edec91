#pragma once

#include "core/services/singleton.h"
#include "core/services/touch_stick.h"
#include "platform/content/scenes.h"

namespace Tessera::Characters {

class PlayerCharacter;

/// Owns the stick on the screen, and shows it while there is a player who can be controlled.
class TouchStickManager : public Singleton<TouchStickManager> {
public:
    static constexpr std::string_view RESOURCE_PATH = "Tessera/Input/TouchStick";

    /// Makes every player read the stick.
    static inline EngineLocal<bool> FORCE_USAGE;

    virtual Vector2 GetDirection(const PlayerCharacter& player);
    virtual void SetVisibility(bool visible);

protected:
    void OnCreate() override;

private:
    void OnSceneLoad(Ref<Scene>, LoadSceneMode);
    void UpdatePlayerEvents();

    Ref<TouchStick> touchStick;
};

}  // namespace Tessera::Characters
