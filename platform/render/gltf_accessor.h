#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "platform/base/errors.h"
#include "platform/base/maths.h"

// For gltf.cpp only. The library leaves a file's indices and offsets unchecked, so everything here checks them.
namespace Platform::Gltf {

template <class T>
const T& At(const std::vector<T>& list, int index) {
    if (std::size_t(index) >= list.size()) throw FormatError("the mesh refers to something that it does not have");
    return list[index];
}

/// Each element as four numbers. Those that it lacks are 0, but the fourth is 1.
std::vector<glm::dvec4> ReadAccessor(const tinygltf::Model& model, int index);

/// An element that stands for a place in a list of `count`.
std::uint32_t ToIndex(glm::dvec4 element, std::size_t count);

}  // namespace Platform::Gltf
