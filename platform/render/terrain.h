#pragma once

#include <optional>
#include <vector>

#include "platform/base/curve.h"
#include "platform/render/mesh.h"

namespace Platform {

/// A faceted landscape centred on its origin. Its height is noise plus hills, with the flats then pressed into it.
/// Places on it are (x, z).
class Terrain final : public Mesh {
public:
    static constexpr int MOST_CELLS = 256;

    struct Noise {
        /// About how far it reaches above and below 0.
        float height = 0;
        /// The distance from one swell to the next.
        float wavelength = 60;
        int seed = 0;

        void Describe(Fields& fields);
    };

    /// A round mound, or with `to` a ridge. A negative height digs.
    struct Hill {
        Vector2 at;
        std::optional<Vector2> to;
        float radius = 30, height = 10;

        void Describe(Fields& fields);
    };

    /// Level ground out to `radius`, which meets the land around it over `blend`. With `to` it is a strip.
    struct Flat {
        Vector2 at;
        std::optional<Vector2> to;
        float radius = 20, blend = 15, height = 0;
        std::optional<Color> color;

        void Describe(Fields& fields);
    };

    Vector2 size{200};
    /// Along each side. A cell is two triangles.
    int cells = 48;
    Noise noise;
    std::vector<Hill> hills;
    std::vector<Flat> flats;

    /// Each key's time is a height.
    Gradient colors;
    /// For faces steeper than `steepAngle`.
    std::optional<Color> steepColor;
    float steepAngle = 30;
    /// How much lighter or darker a face may be by chance.
    float mottle = 0.02f;

    void Describe(Fields& fields) override;
    void AfterLoad() override;

private:
    float HeightAt(Vector2 place) const;
    Color ColorOf(Vector3 center, Vector3 normal) const;
    void AddFacet(Geometry& land, Vector3 a, Vector3 b, Vector3 c) const;
};

}  // namespace Platform
