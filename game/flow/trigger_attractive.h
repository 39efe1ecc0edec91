#pragma once

#include "game/gunship.h"
#include "platform/physics/notices.h"
#include "platform/services/tweens.h"

namespace Gunship {

/// Pulls what enters its volume on the "Builder" or "Enemy" layer toward a point.
class TriggerAttractive : public Component, public VolumeListener {
public:
    Ref<Transform> attactiveTarget;
    /// The seconds that a pull by animation takes, and the factor of a pull by force.
    float attactiveSpeed = 0.5f;
    /// Only for a pull by force.
    Vector3 targetOffset;
    bool forceMode = true;
    /// Also pulls characters, by animation.
    bool attactiveHuman = false;

    void VolumeEntered(Collider& other) override;
    void Disabled() override;
    void Describe(Fields& fields) override;

private:
    void PullCharacter(SceneObject& object);
    void PullBody(SceneObject& object);
    Ref<Tween> Animate(SceneObject& object);

    std::vector<Ref<Tween>> currentAnim;
};

}  // namespace Gunship
