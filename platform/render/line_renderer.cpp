/*
 * Builds flat ribbons of triangles through world points, for lines with given positions and for
 * trails that record where their object has been. `AppendTo` makes the geometry for one eye
 * position, with two vertices for each point and then the round caps. Both it and `WorldBounds`
 * get their points from `WorldPoints`, which refills one shared buffer through the subclass's
 * `AppendWorldPoints`. A trail drops and adds its marks in `LateStep`.
 */
#include "platform/render/line_renderer.h"

#include "platform/content/assets.h"
#include "platform/object/methods.h"
#include "platform/render/draw_plan.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

constexpr int MOST_CAP_VERTICES = 16;

/// Half a disc on the edge from vertex `left` to the next, bulging toward `outward`.
void AppendCap(Geometry& geometry, std::uint32_t left, Vector3 outward, int corners) {
    // A copy, so that each new corner keeps the edge's colour and `u`, and so that `push_back`
    // cannot move it away.
    Geometry::Vertex corner = geometry.vertices[left];
    const Vector3 center = (corner.position + geometry.vertices[left + 1].position) / 2.0f;
    const Vector3 toLeft = corner.position - center;
    std::uint32_t previous = left;
    for (int i = 1; i <= corners; ++i) {
        // The angles 0 and 180 degrees are left out, as the edge's own two vertices are there. One
        // corner sits at 90 degrees, half a width outward with `v` at 0.5; three sit at 45, 90 and
        // 135.
        const float angle = PI * float(i) / float(corners + 1);
        corner.position = center + toLeft * std::cos(angle) + outward * (glm::length(toLeft) * std::sin(angle));
        corner.uv.y = (1 - std::cos(angle)) / 2;
        const auto added = std::uint32_t(geometry.vertices.size());
        geometry.vertices.push_back(corner);
        // A fan around vertex `left + 1`: each triangle joins it to the previous corner and the
        // new one.
        geometry.indices.insert(geometry.indices.end(), {left + 1, std::exchange(previous, added), added});
    }
}

}  // namespace

std::span<const Vector3> RibbonRenderer::WorldPoints() {
    worldPoints.clear();
    AppendWorldPoints(worldPoints);
    // Only neighbours are compared, so a closed loop keeps its last point. Dropping repeats leaves
    // a ribbon of two or more points with a length to divide by and a heading at each end.
    const auto repeats = std::ranges::unique(worldPoints, [](Vector3 a, Vector3 b) { return Approximately(a, b); });
    worldPoints.erase(repeats.begin(), repeats.end());
    return worldPoints;
}

void RibbonRenderer::AppendTo(Geometry& geometry, Vector3 eye, Color tint) {
    const std::span<const Vector3> points = WorldPoints();
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    // Runs from the point before to the point after, so a bend is shared between its two segments.
    // For (0,0,0), (1,0,0), (1,1,0) the middle one heads along (1,1,0). At the ends it is the
    // direction of the one segment there.
    const auto heading = [&](std::size_t i) {
        return Normalized(points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]);
    };

    float length = 0, travelled = 0;
    for (std::size_t i = 1; i <= last; ++i) length += glm::distance(points[i - 1], points[i]);

    const auto first = std::uint32_t(geometry.vertices.size());
    for (std::size_t i = 0; i <= last; ++i) {
        if (i > 0) travelled += glm::distance(points[i - 1], points[i]);
        // For points at distances 0, 1 and 4 along the ribbon, `share` is 0, 0.25 and 1, while a
        // tiled `u` is 0, 1 and 4.
        const float share = travelled / length, u = textureMode == LineTextureMode::Tile ? travelled : share;
        const Vector3 facing = alignment == LineAlignment::View ? eye - points[i] : GetTransform().Forward();
        // At right angles to both the heading and the facing, which turns the strip's flat side to
        // the facing. Half the width goes to either side of the point.
        const Vector3 side = Normalized(glm::cross(heading(i), facing)) * (Lerp(startWidth, endWidth, share) / 2);
        const Color32 shade = Color32::From(Lerp(startColor, endColor, share) * tint);

        const auto at = std::uint32_t(geometry.vertices.size());
        geometry.vertices.push_back({.position = points[i] - side, .uv = {u, 0}, .color = shade});
        geometry.vertices.push_back({.position = points[i] + side, .uv = {u, 1}, .color = shade});
        // Joins this pair of vertices to the pair before it, so the first point adds no triangles.
        if (i > 0) geometry.indices.insert(geometry.indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
    }

    const int corners = std::min(capVertices, MOST_CAP_VERTICES);
    AppendCap(geometry, first, -heading(0), corners);
    // Each point added two vertices, so with three points the last pair starts at `first + 4`. The
    // caps only append, so this index still holds after the first cap.
    AppendCap(geometry, first + std::uint32_t(last) * 2, heading(last), corners);
}

BoundingBox RibbonRenderer::WorldBounds() {
    BoundingBox bounds;
    for (const Vector3 point : WorldPoints()) bounds.Include(point);
    // Half the wider end in every direction, because the strip may turn with the eye and the caps
    // reach as far beyond the ends.
    return bounds.Grown(std::max({startWidth, endWidth, 0.0f}) / 2);
}

Ref<Material> RibbonRenderer::DefaultMaterial() const { return Assets::Load<Material>(Material::DEFAULT_UNLIT); }

void RibbonRenderer::Submit(DrawPlan& plan) { plan.AddRibbon(*this, material ? *material : *DefaultMaterial()); }

void RibbonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("alignment", alignment);
    fields("textureMode", textureMode);
    fields("capVertices", capVertices);
}

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("positions", positions);
    fields("useWorldSpace", useWorldSpace);
}

void LineRenderer::AppendWorldPoints(std::vector<Vector3>& points) const {
    for (const Vector3 point : positions) points.push_back(useWorldSpace ? point : GetTransform().PointToWorld(point));
}

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("time", time);
    fields("minVertexDistance", minVertexDistance);
}

void TrailRenderer::DescribeMethods(Methods& methods) {
    RibbonRenderer::DescribeMethods(methods);
    methods("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::LateStep() {
    // Done before the test below, so that an object at rest, once its marks have all expired, gets
    // a new one where it stands.
    std::erase_if(marks, [this](const Mark& mark) { return Time::Now() - mark.time > time; });
    const Vector3 position = GetTransform().Position();
    if (marks.empty() || glm::distance(marks.back().position, position) > std::max(minVertexDistance, 0.0f)) {
        marks.push_back({position, Time::Now()});
    }
}

void TrailRenderer::Disabled() {
    RibbonRenderer::Disabled();
    Clear();
}

void TrailRenderer::AppendWorldPoints(std::vector<Vector3>& points) const {
    // The present position comes first, which joins the trail to its object between marks and puts
    // `startWidth` there. The marks follow from newest to oldest. When one was just made here,
    // `WorldPoints` drops the repeat.
    points.push_back(GetTransform().Position());
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) points.push_back(mark->position);
}

}  // namespace Platform
