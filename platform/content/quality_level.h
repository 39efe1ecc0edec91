#pragma once

#include <string>

namespace Platform {

/// One way of trading looks for speed.
struct QualityLevel {
    static constexpr int MOST_POINT_LIGHTS = 8;

    std::string name;
    /// The side of the sun's shadow map in texels. With 0 there are no shadows.
    int shadowResolution = 2048;
    /// Blurs their edges further, for four times the lookups.
    bool softShadows = false;
    /// Samples to a pixel.
    int antialiasing = 1;
    /// How many shine at once. Those nearest the camera are picked.
    int pointLights = 2;

    void Describe(auto& fields) {
        fields("name", name);
        fields("shadowResolution", shadowResolution);
        fields("softShadows", softShadows);
        fields("antialiasing", antialiasing);
        fields("pointLights", pointLights);
    }
};

}  // namespace Platform
