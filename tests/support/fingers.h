#pragma once

#include <string_view>

#include "tests/support/world.h"

// Works the screen as a player does: through real input, so whatever covers a control gets the touch instead.
namespace Testing {

/// Where a point of the named object's rectangle is on the screen; (0, 0) is its bottom left and (1, 1) its top right.
Vector2 ScreenPointOf(const World& world, std::string_view objectName, Vector2 fraction = Vector2(0.5f));

/// One finger. Each of its moves steps the world by a frame.
class Finger {
public:
    /// Fingers that are down at once need different ids.
    explicit Finger(World& world, int id = 0) : world(world), id(id) {}

    Finger& Press(Vector2 point);
    Finger& Press(std::string_view objectName) { return Press(ScreenPointOf(world, objectName)); }
    /// In equal steps, one a frame.
    Finger& Drag(Vector2 pixels, int frames = 1);
    void Lift();

private:
    World& world;
    int id;
    Vector2 position;
};

inline void Tap(World& world, std::string_view objectName) { Finger(world).Press(objectName).Lift(); }
inline void Tap(World& world, Vector2 point) { Finger(world).Press(point).Lift(); }
inline void Drag(World& world, std::string_view objectName, Vector2 pixels) {
    Finger(world).Press(objectName).Drag(pixels).Lift();
}

}  // namespace Testing
