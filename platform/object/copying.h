#pragma once

#include <unordered_map>

#include "platform/object/object.h"

namespace Platform {

/// From each object being copied to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Copies the described fields between two objects of one class. A reference to something in `copies` is pointed
/// at its copy; any other reference is kept.
void CopyFields(Object& from, Object& to, const CopyMap& copies);

}  // namespace Platform
