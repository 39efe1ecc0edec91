#pragma once

#include "platform/base/event.h"

namespace Platform {

/// One short knock that the player feels.
struct HapticPulse {
    /// Both from 0 to 1. A sharp pulse is a brief click, and a dull one a longer thud.
    float intensity = 1, sharpness = 0.5f;
    /// Whether every game controller shakes too.
    bool alsoRumble = false;
};

namespace Haptics {

/// On the device's own motor, where it has one.
void Play(HapticPulse pulse);

/// Invoked for each pulse, whether or not anything could shake.
Event<const HapticPulse&>& OnPulse();

}  // namespace Haptics
}  // namespace Platform
