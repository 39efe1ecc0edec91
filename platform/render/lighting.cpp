/*
 * Answers which sun and which atmosphere hold now, by asking a roster of components for the newest
 * match. Lights and environments join theirs when enabled and leave when disabled, so the answer
 * can change between calls.
 */
#include "platform/render/lighting.h"

#include "platform/object/fields.h"

namespace Platform {

const Light* Light::Sun() {
    return Roster<Light>::Newest([](const Light& light) { return light.kind == Kind::Sun; });
}

void Light::Describe(Fields& fields) {
    fields("kind", kind);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("castShadows", castShadows);
}

const Atmosphere& Environment::Current() {
    // Static, so that the reference returned stays good when no environment is enabled.
    static constexpr Atmosphere CLEAR_DAY;
    const Atmosphere* newest = Roster<Environment>::Newest([](const Environment&) { return true; });
    return newest ? *newest : CLEAR_DAY;
}

void Environment::Describe(Fields& fields) {
    fields("skyColor", skyColor);
    fields("horizonColor", horizonColor);
    fields("ambientSky", ambientSky);
    fields("ambientGround", ambientGround);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
    fields("shadowDistance", shadowDistance);
}

}  // namespace Platform
