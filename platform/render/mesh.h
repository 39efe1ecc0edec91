#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/object/asset.h"
#include "platform/render/bitmap.h"
#include "platform/render/bounding_box.h"

namespace Platform {

/// Triangles in memory. Seen from the front a triangle runs clockwise, so `cross(b - a, c - a)` points out of it.
struct Geometry {
    struct Vertex {
        Vector3 position;
        /// Of any length.
        Vector3 normal = UP;
        Vector2 uv;
        Color32 color;
    };

    /// A change of form that can be mixed in by a weight: one offset for each vertex.
    struct BlendShape {
        std::string name;
        std::vector<Vector3> positions, normals;
    };

    /// Adds a flat, convex face and gives it its normal. Corners that repeat the one before are left out.
    void AddFace(std::span<const Vertex> corners);

    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each part after the first begins. A part is drawn with a material of its own.
    std::vector<std::uint32_t> partStarts;
    std::vector<BlendShape> blendShapes;
};

/// Geometry as a shared asset: a built-in shape, a terrain or a glTF file.
class Mesh : public Asset {
public:
    struct Part {
        std::uint32_t firstIndex, indexCount;
    };

    /// The caller owns it.
    static std::shared_ptr<Mesh> Create(Geometry geometry);

    const Geometry& GetGeometry() const { return geometry; }
    /// Gives back the old geometry, whose memory the caller may use again.
    Geometry SetGeometry(Geometry newGeometry);

    const BoundingBox& Bounds() const { return bounds; }
    int PartCount() const { return int(geometry.partStarts.size()) + 1; }
    Part GetPart(int index) const;
    std::optional<int> FindBlendShape(std::string_view name) const;

    /// Differs after every change.
    std::uint32_t Version() const { return version; }

private:
    Geometry geometry;
    BoundingBox bounds;
    std::uint32_t version = 0;
};

}  // namespace Platform
