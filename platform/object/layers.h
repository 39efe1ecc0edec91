#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

template <class Key, class T>
class OrderedMap;

/// One of the 32 layers. As a field it is authored by name or by number.
struct Layer {
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0, IGNORE_RAYCAST = 2, UI = 5;

    int number = DEFAULT;

    static std::optional<int> FromName(std::string_view name);

    /// The project's own layers, beside the three that are always there.
    static OrderedMap<std::string, int>& ProjectLayers();
};

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    /// Names that are not layers are passed over.
    static LayerMask FromNames(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return layer >= 0 && layer < Layer::COUNT && (bits >> layer & 1); }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask ALL_LAYERS{~0u};
inline constexpr LayerMask DEFAULT_RAY_LAYERS{~(1u << Layer::IGNORE_RAYCAST)};

}  // namespace Platform
