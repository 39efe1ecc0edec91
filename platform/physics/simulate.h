#pragma once

// The engine's calls into physics.
namespace Platform {

/// Moves the bodies on by one physics step, then delivers the volume and contact notices.
void SimulatePhysics(float seconds);
/// Once a frame: puts interpolated bodies `progress` of the way through their last step.
void InterpolateBodies(float progress);

}  // namespace Platform
