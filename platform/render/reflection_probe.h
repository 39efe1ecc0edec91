#pragma once

#include <cstdint>

#include "platform/object/layers.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace Platform {

/// Takes a picture all round its object, for reflective materials nearby to mirror. It takes one when it is enabled,
/// and after that only when asked.
class ReflectionProbe final : public Component {
public:
    static std::span<ReflectionProbe* const> All() { return Roster<ReflectionProbe>::All(); }
    /// The nearest enabled one that has `point` in range, or null.
    static const ReflectionProbe* Covering(Vector3 point);

    float range = 100;
    /// The side of each of the six faces, in pixels.
    int resolution = 128;
    float farClip = 1000;
    LayerMask cullingMask = ALL_LAYERS;

    /// Asks for a new picture, which is taken when this frame is drawn. Gives a number for `IsFinished`.
    int Render();
    bool IsFinished(int renderId) const;
    /// The number of the latest picture asked for.
    int LatestRender() const { return latestRender; }

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void Enabled() override;
    void Disabled() override { roster.Leave(); }

private:
    int latestRender = 0;
    /// The frame of the latest request, and the last request made before that frame.
    std::int64_t askedInFrame = -1;
    int finishedRender = 0;
    Roster<ReflectionProbe> roster;
};

}  // namespace Platform
