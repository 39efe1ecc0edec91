#pragma once

#include <span>
#include <vector>

#include "platform/render/renderer.h"

namespace Platform {

/// Whether a ribbon faces the camera, or along its object's Z axis.
enum class LineAlignment { View, TransformZ };
/// Whether the texture covers a ribbon's length once, or once for each unit of it.
enum class LineTextureMode { Stretch, Tile };

/// Draws a flat strip through some points. It is never lit and casts no shadow; without a material it is transparent.
class RibbonRenderer : public Renderer {
public:
    /// In the world, whatever the object's scale.
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Rounds each end with this many corners.
    int capVertices = 0;

    /// Appends its triangles, in the world, as they look from `eye`.
    void AppendTo(Geometry& geometry, Vector3 eye, Color tint);

    BoundingBox WorldBounds() override;
    void Submit(DrawPlan& plan) override;
    void Describe(Fields& fields) override;

protected:
    /// From the start to the end.
    virtual void AppendWorldPoints(std::vector<Vector3>& points) const = 0;
    Ref<Material> DefaultMaterial() const override;

private:
    /// Without repeats. Good until the next call.
    std::span<const Vector3> WorldPoints();

    std::vector<Vector3> worldPoints;
};

/// A ribbon through given points.
class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;

    void Describe(Fields& fields) override;

private:
    void AppendWorldPoints(std::vector<Vector3>& points) const override;
};

/// A ribbon that starts at its object and follows where that has been.
class TrailRenderer final : public RibbonRenderer {
public:
    /// How many seconds of game time it reaches back.
    float time = 0.5f;
    /// The least distance between two of its corners.
    float minVertexDistance = 0.1f;

    /// Forgets where it has been. Disabling does too, so that a pooled object does not trail from its last use.
    void Clear() { marks.clear(); }

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void LateStep() override;
    void Disabled() override;

private:
    struct Mark {
        Vector3 position;
        float time;
    };

    void AppendWorldPoints(std::vector<Vector3>& points) const override;

    /// The oldest first.
    std::vector<Mark> marks;
};

}  // namespace Platform
