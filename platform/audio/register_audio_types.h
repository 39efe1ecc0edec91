/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

namespace Platform {

class Registry;

void RegisterAudioTypes(Registry& registry);

}  // namespace Platform
