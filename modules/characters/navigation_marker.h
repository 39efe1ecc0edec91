#pragma once

#include "core/tessera.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Tessera::Characters {

/// A place to send a character to. It stops within `stopThreshold` of the marker, and faces the way the marker does.
class NavigationMarker : public Component {
public:
    // For the editing tools only.
    Color color{1, 0.92f, 0.016f};
    std::string label;

    float stopThreshold = 0;

    void Describe(Fields& fields) override {
        fields("color", color);
        fields("label", label);
        fields("stopThreshold", stopThreshold);
    }
};

}  // namespace Tessera::Characters
