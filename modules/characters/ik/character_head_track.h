#pragma once

#include "modules/characters/ik/character_ik.h"

namespace Tessera::Characters {

/// Turns the head toward a target; or without one, toward where the character aims.
class CharacterHeadTrack : public CharacterIK {
public:
    static constexpr float AIM_DISTANCE = 10;
    /// From side to side. It does not try to look at an aim outside this.
    static constexpr float VISION_ANGLE = 220;
    static constexpr float MOVE_HEAD_SPEED = 0.15f;
    static constexpr float MAX_WEIGHT = 0.8f;

    // `headSpeed` is about how many seconds the head takes to get there.
    void Track(Vector3 position, float headSpeed) { Retarget({.position = position}, headSpeed); }
    /// It looks another character in the face.
    void Track(Ref<Transform> transform, float headSpeed);
    void TrackPlayer(float headSpeed);
    void TrackCamera(float headSpeed);
    void Untrack(float headSpeed = MOVE_HEAD_SPEED) { Retarget({}, headSpeed); }

    void Enabled() override { trackInfo.currentPosition.reset(); }

private:
    /// A point, something that moves, or neither.
    struct Target {
        std::optional<Vector3> position;
        Ref<Transform> transform;

        std::optional<Vector3> GetPosition() const { return transform ? transform->Position() : position; }
    };

    struct TrackInfo {
        /// Nothing until it has first looked.
        std::optional<Vector3> currentPosition;
        Vector3 positionSpeed;
        float currentWeight = 0, weightSpeed = 0;
        float moveHeadSpeed = MOVE_HEAD_SPEED;
    };

    void Solve(IkTargets& targets) override;
    /// A model that lies has no clips playing and so no pass; one that gets up looks where it looks.
    bool WorksWhileRagdoll() const override { return true; }
    void Retarget(Target target, float headSpeed);
    Vector3 PointAhead() const;

    Target headTarget;
    TrackInfo trackInfo;
};

}  // namespace Tessera::Characters
