/*
 * Fills a registry by calling the registration function of each subsystem included above. It names
 * no types itself: a new type goes into its subsystem's function, and a new subsystem needs both
 * its include and its call here.
 */
#include "platform/register_types.h"

#include "platform/animation/register_animation_types.h"
#include "platform/audio/register_audio_types.h"
#include "platform/navigation/register_navigation_types.h"
#include "platform/physics/register_physics_types.h"
#include "platform/render/register_render_types.h"
#include "platform/services/register_service_types.h"
#include "platform/ui/register_ui_types.h"

namespace Platform {

void RegisterTypes(Registry& registry) {
    RegisterRenderTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterNavigationTypes(registry);
    RegisterUiTypes(registry);
    RegisterServiceTypes(registry);
}

}  // namespace Platform
