#include "platform/register_types.h"

#include "platform/audio/register_audio_types.h"
#include "platform/render/register_render_types.h"

namespace Platform {

void RegisterTypes(Registry& registry) {
    RegisterRenderTypes(registry);
    RegisterAudioTypes(registry);
}

}  // namespace Platform
