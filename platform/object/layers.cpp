/*
 * Turns layer names into numbers and masks, asking the project's own table before the three fixed
 * names.
 */
#include "platform/object/layers.h"

#include "platform/base/engine_local.h"
#include "platform/base/ordered_map.h"

namespace Platform {
namespace {

EngineLocal<OrderedMap<std::string, int>> projectLayers;

}  // namespace

OrderedMap<std::string, int>& Layer::ProjectLayers() { return *projectLayers; }

std::optional<int> Layer::FromName(std::string_view name) {
    // A project entry wins over a fixed name, but one outside 0 to 31 is passed over: "UI" listed
    // as 40 still gives 5.
    if (const int* number = projectLayers->Find(name); number && ALL_LAYERS.Has(*number)) return *number;
    if (name == "Default") return DEFAULT;
    if (name == "Ignore Raycast") return IGNORE_RAYCAST;
    if (name == "UI") return UI;
    return {};
}

LayerMask LayerMask::FromNames(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const auto layer = Layer::FromName(name)) mask.bits |= 1u << *layer;
    }
    return mask;
}

}  // namespace Platform
