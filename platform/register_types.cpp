#include "platform/register_types.h"

#include "platform/audio/register_audio_types.h"

namespace Platform {

void RegisterTypes(Registry& registry) { RegisterAudioTypes(registry); }

}  // namespace Platform
