#pragma once

namespace Platform {

/// What a picture asked of the graphics device, shadows and the user interface included.
struct FrameCost {
    int drawCalls = 0, triangles = 0;
};

}  // namespace Platform
