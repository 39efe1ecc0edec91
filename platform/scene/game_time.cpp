/*
 * Moves the real and the scaled clock once a frame and deals the scaled time out in fixed physics
 * steps. After BeginFrame(), NextPhysicsStep() is called until it returns false, which sets
 * `delta` back to the frame's.
 */
#include "platform/scene/game_time.h"

#include "platform/base/engine_local.h"
#include "platform/base/maths.h"

namespace Platform {
namespace {

EngineLocal<Clock> current;

}  // namespace

Clock& Clock::Current() { return *current; }

void Clock::BeginFrame(double realSeconds) {
    // A frame of 1 second at scale 2 adds 0.5 to game time, but the full second to `realNow`.
    const double capped = Clamp(realSeconds, 0, LONGEST_FRAME);
    ++frame;
    realNow += realSeconds;
    realDelta = float(capped);
    now += capped * scale;
    unsimulated += capped * scale;
    delta = frameDelta = float(capped * scale);
    stepsThisFrame = 0;
}

bool Clock::NextPhysicsStep() {
    const float step = Time::PhysicsStep();
    // What cannot be simulated now is let go: catching up would only make the next frame longer still.
    if (physicsStep == 0 || stepsThisFrame == MOST_PHYSICS_STEPS) unsimulated = std::min<double>(unsimulated, step / 2);
    const bool due = step > 0 && unsimulated >= step;
    if (due) {
        unsimulated -= step;
        ++stepsThisFrame;
    }
    delta = due ? step : frameDelta;
    return due;
}

float Time::Now() { return float(current->now); }
float Time::Delta() { return current->delta; }
float Time::RealNow() { return float(current->realNow); }
float Time::RealDelta() { return current->realDelta; }
std::int64_t Time::Frame() { return current->frame; }
float Time::Scale() { return current->scale; }
// NaN fails the comparison too, and gives 0.
void Time::SetScale(float scale) { current->scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
float Time::PhysicsStep() { return current->scale > 0 ? current->physicsStep : 0; }
void Time::SetPhysicsStep(float seconds) { current->physicsStep = seconds > 0 ? std::min(seconds, 10.0f) : 0; }
float Time::PhysicsProgress() { return Progress(float(current->unsimulated), current->physicsStep); }

}  // namespace Platform
