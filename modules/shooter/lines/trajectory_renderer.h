#pragma once

#include "modules/shooter/lines/base_line_renderer.h"
#include "platform/physics/physics.h"

namespace Tessera::Shooter {

class CharacterShooter;

/// Shows where a shot from its object would fly, up to the first thing in its way.
class TrajectoryRenderer : public BaseLineRenderer {
public:
    enum class Mode { Straight, Curve };
    /// Of a curve; past it, the line stops short.
    static constexpr int MOST_POINTS = 1000;

    /// How a shot flies, and how its line looks.
    struct Trajectory : ShootingBase {
        Mode mode = Mode::Curve;
        /// Where the path starts, in the muzzle's space.
        Vector3 offset = FORWARD;
        /// With no charge, and with a full one.
        float minVelocity = 10, maxVelocity = 20;
        /// The seconds of flight from one point of a curve to the next.
        float resolution = 0.1f;

        // Ammunition puts its own in place of these.
        float maxDistance = 10;
        LayerMask layerMask = ALL_LAYERS;
        Ref<CharacterShooter> shooter;

        float SpeedAt(float charge) const { return Lerp(minVelocity, maxVelocity, charge); }
        void Describe(Fields& fields);
    };

    struct TrajectoryResult {
        std::vector<Vector3> points;
        /// If it ends on something.
        std::optional<CastHit> hit;
    };

    /// A line under `parent` that keeps itself up to date.
    static Ref<TrajectoryRenderer> Create(const Trajectory& trajectory, Transform& parent);

    static TrajectoryResult GetTrajectory(const Transform& from, const Trajectory& trajectory, float charge);
    static Vector3 CalculateCurvePoint(Vector3 initPosition, Vector3 initVelocity, float t);

    void SetupTrajectory(const Trajectory& newTrajectory);
    void UpdateTrajectory();

    void FrameStep() override { UpdateTrajectory(); }

private:
    static TrajectoryResult CalculateStraightPositions(const Transform& from, const Trajectory& trajectory);
    static TrajectoryResult CalculateCurvePositions(const Transform& from, const Trajectory& trajectory, float charge);

    float charge = 0;
    Trajectory trajectory;
};

}  // namespace Tessera::Shooter
