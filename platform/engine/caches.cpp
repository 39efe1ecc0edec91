/*
 * Asks the display, the sound system and the fonts, in turn, to release what they keep.
 */
#include "platform/engine/caches.h"

#include "platform/audio/audio_system.h"
#include "platform/render/display.h"
#include "platform/ui/fonts.h"

namespace Platform {

void ReleaseCaches() {
    Display::Current().ReleaseUnused();
    AudioSystem::Current().ReleaseUnused();
    Fonts::ReleaseGlyphs();
}

}  // namespace Platform
