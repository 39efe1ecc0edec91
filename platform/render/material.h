#pragma once

#include <optional>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "platform/render/texture.h"

namespace Platform {

/// How a surface looks. Materials that differ only in their colours share draw calls.
class Material : public Asset {
public:
    enum class Blend { Opaque, Transparent, Additive };

    /// The path of the built-in one for lines and trails: white, unlit and transparent.
    static constexpr std::string_view DEFAULT_UNLIT = "Sprites/Default";

    Color color;
    Ref<Texture> texture;
    /// Light of its own, added to what falls on it.
    Color emission = BLACK;
    /// An unlit surface shows its colour whatever the light.
    bool unlit = false;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    /// How much it mirrors the nearest reflection probe, or else the sky, from 0 to 1.
    float reflectivity = 0;

    /// Properties by name; null when there is none. "_Color" and "_EmissionColor" are the two colours above,
    /// "_Reflectivity" that number and "_Alpha" the colour's alpha. An author may list more, for logic to use.
    float* FindFloat(std::string_view name);
    Color* FindColor(std::string_view name);

    void Describe(Fields& fields) override;

private:
    friend class Renderer;

    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Color> colors;
    bool belongsToOneRenderer = false;
};

}  // namespace Platform
