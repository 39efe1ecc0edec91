#pragma once

#include <fmt/format.h>

#include "tests/support/fingers.h"

namespace Testing {

/// An object of 200 by 100 units, `x` to the right of its parent's middle.
inline std::string Box(std::string_view name, std::string_view components, int x = 0, std::string_view children = "") {
    return fmt::format(R"({{"name": "{0}", "$id": "{0}", "children": [{3}], "components": [
        {{"$type": "RectTransform", "position": [{2}, 0], "size": [200, 100]}}, {1}]}})",
                       name, components, x, children);
}

inline std::string CanvasOf(std::string_view children, std::string_view fields = "") {
    return fmt::format(R"({{"name": "Canvas", "components": [{{"$type": "Canvas" {}}}], "children": [{}]}})", fields,
                       children);
}

}  // namespace Testing
