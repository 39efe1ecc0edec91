#pragma once

#include "modules/shooter/lines/trajectory_renderer.h"

namespace Tessera::Shooter {

/// The streak that a shot leaves. It fades, shrinks toward its far end if it is straight, and removes its own object.
///
/// Its colour is that of its material's texture: the material's own colour only gives the opacity to start from.
class ShootingTrailRenderer : public BaseLineRenderer {
public:
    struct ShootingTrail : ShootingBase {
        bool useShootingTrail = false;
        /// Seconds for each unit of length, so a longer trail lasts longer.
        float duration = 0;
        /// The ends of one shot.
        Vector3 position1, position2;

        void Describe(Fields& fields);
    };

    static Ref<ShootingTrailRenderer> Create(const ShootingTrail& data);
    /// Along the points of a trajectory.
    static Ref<ShootingTrailRenderer> Create(const ShootingTrail& data,
                                             const TrajectoryRenderer::TrajectoryResult& trajectory);

    void SetupShootingTrail(const ShootingTrail& data);

    void FrameStep() override { Fade(); }

private:
    void Fade();

    float startTime = 0, totalDuration = 1, startAlpha = 1;
    bool retract = true;
    Vector3 positionA, positionB;
};

}  // namespace Tessera::Shooter
