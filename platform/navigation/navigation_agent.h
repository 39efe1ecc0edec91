#pragma once

#include "platform/navigation/navigation.h"
#include "platform/scene/transform.h"

namespace Platform {

/// Walks its object along paths over the navigation mesh. Agents do not avoid each other.
///
/// It is always where its object is, or was when something else last moved that; from there it finds its way afresh.
/// One that is switched off, or is not near the mesh, takes no orders and says so by giving false.
class NavigationAgent : public Component {
public:
    /// Its size, which is also how far from the mesh it may be and still step onto it.
    float radius = 0.5f, height = 2;
    /// How far above the ground its object's origin is.
    float baseOffset = 0;
    float speed = 3.5f, acceleration = 8;
    /// In degrees a second.
    float angularSpeed = 120;
    /// It stops this far short of the path's end.
    float stoppingDistance = 0;

    /// Whether it moves its object, turns it the way it goes, and stands it upright as it does.
    bool updatePosition = true, updateRotation = true, updateUpAxis = true;
    /// Brings it to a halt, and keeps its path for later.
    bool isStopped = false;

    /// The path is pending until the agents' next step, so asking many times in a frame costs no more than once.
    bool SetDestination(Vector3 point);
    bool SetPath(NavigationPath newPath);
    /// Puts it and its object on the mesh at `point`, without a path.
    bool Warp(Vector3 point);
    /// Shifts it over the mesh, sliding along the edges.
    void Move(Vector3 offset);

    bool IsOnMesh() { return CatchUp(); }
    bool IsOnOffMeshLink() const { return HasPath() && path.corners[nextCorner].endsLink; }
    bool IsPathPending() const { return pathPending; }
    /// False again once it has arrived. The status and the end stay those of that path.
    bool HasPath() const { return nextCorner < path.corners.size(); }
    PathStatus GetPathStatus() const { return path.status; }
    /// Its own position, when it has had no path.
    Vector3 PathEnd() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    Vector3 Velocity() const { return velocity; }
    /// Toward the next corner at full speed; zero when it has nowhere to go.
    Vector3 DesiredVelocity() const;

    /// For the engine, once a frame.
    static void StepAll();

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void Enabled() override;
    void Disabled() override;

private:
    bool CatchUp();
    std::optional<Vector3> FootingNear(Vector3 point) const;
    void ForgetPath();
    void Replan();
    void Step(float seconds);
    void Advance(float distance);
    void MoveObject();
    void TurnObject(float seconds);

    /// On the mesh or on a link; nothing while it is off both.
    std::optional<Vector3> feet;
    /// Its object's position and the mesh's version, when it last looked.
    std::optional<Vector3> seenPosition;
    int seenMesh = 0;

    Vector3 destination;
    bool pathPending = false;
    NavigationPath path;
    std::size_t nextCorner = 0;
    float pace = 0;
    Vector3 velocity;
};

}  // namespace Platform
