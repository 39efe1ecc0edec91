/*
 * Gathers the registration of five modules into one call, handing each the same registry. A new
 * module needs its include and its call added here.
 */
#include "modules/register_types.h"

#include "modules/behavior/register_behavior_types.h"
#include "modules/camera/register_camera_types.h"
#include "modules/characters/register_character_types.h"
#include "modules/shooter/register_shooter_types.h"
#include "modules/stats/register_stats_types.h"

namespace Tessera::Modules {

void RegisterTypes(Platform::Registry& registry) {
    Characters::RegisterCharacterTypes(registry);
    Cameras::RegisterCameraTypes(registry);
    Behavior::RegisterBehaviorTypes(registry);
    RegisterStatsTypes(registry);
    Shooter::RegisterShooterTypes(registry);
}

}  // namespace Tessera::Modules
