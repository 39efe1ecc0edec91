#pragma once

#include <map>

#include "core/services/singleton.h"

namespace Tessera::Core {

/// Sets the time scale from layers, of which the slowest wins, and keeps the physics step in proportion.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr int LAYER_DEFAULT = 0;
    static constexpr float PHYSICS_TIMESTEP = 0.02f;

    void SetTimeScale(float timeScale, int layer = LAYER_DEFAULT);
    /// `duration` is game time, so a change that slows the game slows itself too.
    void SetSmoothTimeScale(float timeScale, float duration, int layer = LAYER_DEFAULT);

    void FrameStep() override;

private:
    /// One layer's scale, on its way from one value to another.
    struct TimeData {
        float to = 1, from = 1, duration = 0, startTime = 0;

        float Get() const;
    };

    void Recalculate();

    std::map<int, TimeData> timeScales;
    /// When the last smooth change ends; nothing while none is under way.
    std::optional<float> iterateTime;
};

}  // namespace Tessera::Core
