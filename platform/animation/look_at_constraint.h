#pragma once

#include "platform/scene/transform.h"

namespace Platform {

/// While it is enabled, turns its object's forward toward `source` late in each frame.
class LookAtConstraint : public Component {
public:
    Ref<Transform> source;
    /// From the rotation that the object had when it was made, at 0, to looking straight at the source, at 1.
    float weight = 1;
    /// Applied after looking. A canvas is read from behind, so it wants [0, 180, 0].
    Quaternion rotationOffset;

    void Created() override { atRest = GetTransform().LocalRotation(); }
    void LateStep() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    Quaternion atRest;
};

}  // namespace Platform
