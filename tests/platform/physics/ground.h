#pragma once

#include "tests/support/world.h"

namespace Testing {

inline std::string Written(Vector3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

/// A solid box that has no body.
inline Ref<SceneObject> AddBlock(World& world, Vector3 position, Vector3 size, Vector3 rotation = {}) {
    return world.Add(fmt::format(
        R"({{"name": "block", "position": {}, "rotation": {}, "components": [{{"$type": "BoxCollider", "size": {}}}]}})",
        Written(position), Written(rotation), Written(size)));
}

/// Its top is at height 0.
inline Ref<SceneObject> AddFloor(World& world, float width = 400) {
    return AddBlock(world, {0, -0.5f, 0}, {width, 1, width});
}

/// Rolling land, 300 across, that is nowhere too steep to walk on.
inline Ref<SceneObject> AddHills(World& world) {
    return world.Add(R"({"name": "hills", "components": [{"$type": "MeshCollider", "mesh":
        {"$type": "Terrain", "size": [300, 300], "cells": 96, "noise": {"height": 5, "wavelength": 40}}}]})");
}

inline Ref<SceneObject> AddAt(World& world, Vector3 position, std::string_view components, std::string_view name = "") {
    return world.Add(
        fmt::format(R"({{"name": "{}", "position": {}, "components": [{}]}})", name, Written(position), components));
}

}  // namespace Testing
