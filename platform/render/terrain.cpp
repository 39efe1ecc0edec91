/*
 * Turns a few fields into a coloured mesh once they have loaded. `AfterLoad` samples `HeightAt`
 * once for each grid point, then passes each cell's two triangles to `AddFacet`, which asks
 * `ColorOf` for one colour per triangle. Order matters in both: flats come after noise and hills
 * in the height, and after the steep colour in the colour, and a later flat is laid over an
 * earlier one.
 */
#include "platform/render/terrain.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/object/fields.h"

namespace Platform {
namespace {

constexpr int OCTAVES = 3;
/// Over this many degrees either side of the steep angle, one colour gives way to the other.
constexpr float STEEP_BLEND = 5;

/// From a point, or from the line between two.
float Distance(Vector2 place, Vector2 at, std::optional<Vector2> to) {
    // Without `to`, `along` is zero, the division falls back to 0 and the distance is that to
    // `at`. For a line from (0, 0) to (10, 0), the place (14, 3) gives 140 / 100, held to 1, and
    // so a distance of 5 from the end.
    const Vector2 along = to.value_or(at) - at;
    return glm::distance(place, at + along * Clamp01(DivideOr(glm::dot(place - at, along), SquaredLength(along), 0)));
}

/// Eases from 1 at a distance of 0 to nothing at `reach`.
float Falloff(float distance, float reach) {
    return distance <= 0 ? 1 : 1 - glm::smoothstep(0.0f, 1.0f, Progress(distance, reach));
}

float Swell(const Terrain::Noise& noise, Vector2 place) {
    // The offset keeps the origin and each seed off the noise's lattice, where it is always level.
    Vector2 point = place * DivideOr(1, noise.wavelength, 0) + Vector2(17.31f, 5.77f) * (float(noise.seed) + 1);
    // Each octave has half the strength and twice the detail of the one before: a height of 8 adds
    // layers of 8, 4 and 2.
    float sum = 0, strength = noise.height;
    for (int octave = 0; octave < OCTAVES; ++octave, point *= 2.0f, strength /= 2) {
        sum += (PerlinNoise(point.x, point.y) * 2 - 1) * strength;
    }
    return sum;
}

/// From -1 to 1, and unrelated from one face to the next. It leaves the game's random numbers alone.
float Speckle(Vector3 center) { return Repeat(std::sin(center.x * 12.9f + center.z * 78.2f) * 437.5f, 2) - 1; }

}  // namespace

void Terrain::Noise::Describe(Fields& fields) {
    fields.Short("height", height);
    fields("wavelength", wavelength);
    fields("seed", seed);
}

void Terrain::Hill::Describe(Fields& fields) {
    fields("at", at);
    fields("to", to);
    fields("radius", radius);
    fields("height", height);
}

void Terrain::Flat::Describe(Fields& fields) {
    fields("at", at);
    fields("to", to);
    fields("radius", radius);
    fields("blend", blend);
    fields("height", height);
    fields("color", color);
}

void Terrain::Describe(Fields& fields) {
    fields("size", size);
    fields("cells", cells);
    fields("noise", noise);
    fields("hills", hills);
    fields("flats", flats);
    fields("colors", colors);
    fields("steepColor", steepColor);
    fields("steepAngle", steepAngle);
    fields("mottle", mottle);
}

float Terrain::HeightAt(Vector2 place) const {
    float height = Swell(noise, place);
    for (const Hill& hill : hills) height += hill.height * Falloff(Distance(place, hill.at, hill.to), hill.radius);
    for (const Flat& flat : flats) {
        // Within the radius the distance is negative, which `Falloff` takes as full strength. With
        // a radius of 20 and a blend of 15, this flat's own height holds out to 20, counts for
        // half at 27.5 and for nothing from 35.
        height = Lerp(height, flat.height, Falloff(Distance(place, flat.at, flat.to) - flat.radius, flat.blend));
    }
    return height;
}

Color Terrain::ColorOf(Vector3 center, Vector3 normal) const {
    Color color = colors.Evaluate(center.y);
    if (steepColor) {
        // With a steep angle of 30, the blend starts at 25 degrees, is even at 30 and complete at
        // 35.
        color = Lerp(color, *steepColor,
                     InverseLerp(steepAngle - STEEP_BLEND, steepAngle + STEEP_BLEND, Angle(normal, UP)));
    }
    for (const Flat& flat : flats) {
        if (flat.color && Distance({center.x, center.z}, flat.at, flat.to) <= flat.radius) color = *flat.color;
    }
    return (color * (1 + mottle * Speckle(center))).WithAlpha(color.a);
}

void Terrain::AddFacet(Geometry& land, Vector3 a, Vector3 b, Vector3 c) const {
    const Color32 color = Color32::From(ColorOf((a + b + c) / 3.0f, glm::cross(b - a, c - a)));
    const auto corner = [&](Vector3 point) {
        return Geometry::Vertex{.position = point, .uv = Vector2(point.x, point.z) / size + 0.5f, .color = color};
    };
    land.AddFace({{corner(a), corner(b), corner(c)}});
}

void Terrain::AfterLoad() {
    // These checks come first because the code below divides by `cells`, and `AddFacet` by `size`.
    if (cells < 1 || cells > MOST_CELLS) throw ContentError(fmt::format("cells is not from 1 to {}", MOST_CELLS));
    if (size.x <= 0 || size.y <= 0) throw ContentError("size is not above 0 both ways");

    std::vector<Vector3> grid;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const Vector2 place = (Vector2(x, z) / float(cells) - 0.5f) * size;
            grid.emplace_back(place.x, HeightAt(place), place.y);
        }
    }

    Geometry land;
    const auto at = [&](int x, int z) { return grid[z * (cells + 1) + x]; };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // The diagonals alternate, or the land would have a grain.
            const Vector3 corners[] = {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)};
            // Starting at corner 0 cuts the cell from 0 to 2, and starting at 1 cuts it from 1 to
            // 3. Only the last index can pass 3: it is then 4, which wraps to 0.
            const int first = (x + z) % 2;
            AddFacet(land, corners[first], corners[first + 1], corners[first + 2]);
            AddFacet(land, corners[first], corners[first + 2], corners[(first + 3) % 4]);
        }
    }
    SetGeometry(std::move(land));
}

}  // namespace Platform
