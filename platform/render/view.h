#pragma once

#include "platform/object/layers.h"
#include "platform/render/bounding_box.h"

namespace Platform {

class Camera;

/// A look at the world: a camera's, the sun's, or one of a reflection probe's six.
struct View {
    static View Of(const Camera& camera);
    /// The sun's view of what lies within `distance` ahead of `viewer`, for a shadow map with that many texels a side.
    /// It has one size and moves by whole texels, so the edges of shadows keep still while the viewer moves and turns.
    static View OfSun(Quaternion sunRotation, const View& viewer, float distance, int resolution);
    /// The faces of a cube map come in the order +X, -X, +Y, -Y, +Z, -Z.
    static View OfCubeFace(Vector3 center, int face, float farClip, LayerMask layers);

    Matrix4 WorldToClip() const { return projection * worldToView; }
    Vector3 Forward() const { return glm::transpose(worldToView)[2]; }
    /// It then sees the fronts of triangles run the other way round.
    bool IsMirrored() const { return glm::determinant(worldToView) < 0; }

    Vector3 eye;
    Matrix4 worldToView, projection;
    LayerMask layers = ALL_LAYERS;
};

}  // namespace Platform
