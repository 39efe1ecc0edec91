/*
 * Builds the simple shapes with two tools: `AddSquare` for flat sides, and `Lathe` for round
 * bodies, whose outline `AddArc` can supply. Faces list their corners a, b, c so that `cross(b -
 * a, c - a)` points outward, and a new face must keep to that order. Each shape is computed afresh
 * and shares no state.
 */
#include "platform/render/shapes.h"

namespace Platform {
namespace {

using Vertex = Geometry::Vertex;

constexpr float HALF = 0.5f;
constexpr int BALL_SIDES = 8, TUBE_SIDES = 12;

/// The whole texture lies on the square, upright as seen from the front.
void AddSquare(Geometry& geometry, Vector3 center, Vector3 outward, Vector3 up) {
    const Vector3 right = glm::cross(outward, up);
    const auto corner = [&](float u, float v) {
        return Vertex{.position = center + right * (u - HALF) + up * (v - HALF), .uv = {u, v}};
    };
    geometry.AddFace({{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}});
}

/// Turns an outline of (radius, height) points, from the bottom up, about the Y axis, and closes open ends.
Geometry Lathe(int sides, std::span<const Vector2> outline) {
    const auto at = [&](int side, Vector2 point) {
        const float around = float(side) / float(sides), angle = around * 2 * PI;
        // `side` may equal `sides`: the last strip then ends at u = 1, not 0, and the texture does
        // not run backward across it.
        return Vertex{.position = {std::cos(angle) * point.x, point.y, std::sin(angle) * point.x},
                      .uv = {around, InverseLerp(outline.front().y, outline.back().y, point.y)}};
    };

    Geometry geometry;
    std::vector<Vertex> bottom, top;
    for (int side = 0; side < sides; ++side) {
        for (std::size_t ring = 1; ring < outline.size(); ++ring) {
            const Vector2 low = outline[ring - 1], high = outline[ring];
            geometry.AddFace({{at(side, low), at(side, high), at(side + 1, high), at(side + 1, low)}});
        }
        bottom.push_back(at(side, outline.front()));
        // Counting down turns the top's corners the other way round from the bottom's, so that one
        // faces up and the other down.
        top.push_back(at(sides - side, outline.back()));
    }
    geometry.AddFace(bottom);
    geometry.AddFace(top);
    return geometry;
}

/// Appends the outline of a ball whose centre is at `height`, from one latitude up to another.
void AddArc(std::vector<Vector2>& outline, float height, float from, float to, int steps) {
    // Both ends are included, so 6 steps give 7 points.
    for (int step = 0; step <= steps; ++step) {
        const float latitude = glm::radians(Lerp(from, to, float(step) / float(steps)));
        outline.emplace_back(std::cos(latitude) * HALF, height + std::sin(latitude) * HALF);
    }
}

}  // namespace

Geometry Shapes::Box() {
    Geometry geometry;
    for (const Vector3 side : {RIGHT, -RIGHT, FORWARD, -FORWARD}) AddSquare(geometry, side * HALF, side, UP);
    // `UP` cannot be the second direction here: its cross product with itself is zero, and the
    // square would collapse to a line.
    for (const Vector3 side : {UP, -UP}) AddSquare(geometry, side * HALF, side, FORWARD);
    return geometry;
}

Geometry Shapes::Sphere() {
    std::vector<Vector2> outline;
    AddArc(outline, 0, -90, 90, 6);
    return Lathe(BALL_SIDES, outline);
}

Geometry Shapes::Capsule() {
    std::vector<Vector2> outline;
    // The arcs meet the wall at radius 0.5, at heights -0.5 and 0.5. `Lathe` joins those two
    // points into the straight part, and the whole runs from -1 to 1.
    AddArc(outline, -HALF, -90, 0, 2);
    AddArc(outline, HALF, 0, 90, 2);
    return Lathe(BALL_SIDES, outline);
}

Geometry Shapes::Cylinder() { return Lathe(TUBE_SIDES, {{{HALF, -HALF}, {HALF, HALF}}}); }

Geometry Shapes::Cone() { return Lathe(TUBE_SIDES, {{{HALF, -HALF}, {0, HALF}}}); }

Geometry Shapes::Wedge() {
    const auto at = [](float x, float y, float z) {
        // Takes places in a cube from 0 to 1. The slope faces +z, from where x grows to the left,
        // so u runs against x.
        return Vertex{.position = Vector3(x, y, z) - HALF, .uv = {1 - x, y}};
    };
    Geometry geometry;
    AddSquare(geometry, -UP * HALF, -UP, FORWARD);
    AddSquare(geometry, -FORWARD * HALF, -FORWARD, UP);
    geometry.AddFace({{at(1, 0, 1), at(1, 1, 0), at(0, 1, 0), at(0, 0, 1)}});
    geometry.AddFace({{at(1, 0, 0), at(1, 1, 0), at(1, 0, 1)}});
    geometry.AddFace({{at(0, 0, 1), at(0, 1, 0), at(0, 0, 0)}});
    return geometry;
}

Geometry Shapes::Plane() {
    Geometry geometry;
    AddSquare(geometry, {}, UP, FORWARD);
    return geometry;
}

}  // namespace Platform
