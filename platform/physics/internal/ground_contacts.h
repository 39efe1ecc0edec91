#pragma once

class btCollisionObject;

namespace Platform::Physics {

/// Has the solver treat the upward faces of a piece of mesh scenery as ground, which only ever pushes up.
///
/// A mesh is a sheet, and the solver pushes things out of it the shorter way. A limb that had got more than half way
/// through would be held underground, and its ragdoll would never come to rest.
void PushOutOfGroundUpward(btCollisionObject& scenery);

}  // namespace Platform::Physics
