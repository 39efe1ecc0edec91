#pragma once

#include <cstdint>

namespace Platform {

/// The clocks. They move once a frame, so everything in one frame sees the same time.
namespace Time {

/// Seconds of game time, which runs at `Scale()`.
float Now();
/// The game time this frame covers; inside a physics step, that step's. It is 0 while the game is paused.
float Delta();

/// Seconds since the engine started, whatever the scale.
float RealNow();
float RealDelta();

/// Counts from 1.
std::int64_t Frame();

float Scale();
/// Counts from the next frame on. Kept between 0 and 100.
void SetScale(float scale);

/// The game time one physics step covers: 0.02 unless set, and 0 while the scale is.
float PhysicsStep();
void SetPhysicsStep(float seconds);
/// How far the game clock has gone from the last physics step toward the next, from 0 to 1.
float PhysicsProgress();

}  // namespace Time

/// What `Time` reads. Only the engine moves it.
struct Clock {
    static constexpr double LONGEST_FRAME = 0.25;
    static constexpr int MOST_PHYSICS_STEPS = 16;

    static Clock& Current();

    void BeginFrame(double realSeconds);
    /// Enters the next physics step. False when none is due, which also ends the last one.
    bool NextPhysicsStep();

    double now = 0, realNow = 0, unsimulated = 0;
    float delta = 0, frameDelta = 0, realDelta = 0;
    float scale = 1, physicsStep = 0.02f;
    std::int64_t frame = 0;
    int stepsThisFrame = 0;
};

}  // namespace Platform
