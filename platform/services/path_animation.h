#pragma once

#include "platform/scene/transform.h"

namespace Platform {

/// While it is enabled, carries its object along a smooth curve through waypoints, at a steady speed in game time.
class PathAnimation : public Component {
public:
    /// In the world.
    std::vector<Vector3> waypoints;
    /// For the whole path.
    float duration = 10;
    /// Closes the curve, and goes round it for ever.
    bool loop = false;

    void Enabled() override;
    void FrameStep() override;
    void Describe(Fields& fields) override;

private:
    /// `along` counts waypoints.
    Vector3 PointAt(float along) const;

    /// How long the curve is up to each of a number of evenly spaced places.
    std::vector<float> lengths;
    double elapsed = 0;
};

}  // namespace Platform
