#pragma once

#include "core/runtime/hotspot_plugin.h"
#include "modules/characters/target_character.h"

namespace Tessera::Characters {

struct HPHeadTrackData : HotspotData {
    std::vector<TargetCharacter> characters;
    float radius = 5;

    void Describe(Fields& fields) override;
};

/// Has the listed characters look at a hotspot while they are near it.
class HPHeadTrack : public IHPComponent<HPHeadTrackData>, public VolumeListener {
public:
    static constexpr float HEAD_SPEED = 0.5f;

    void Initialize() override;
    void VolumeEntered(Collider& other) override;
    void VolumeLeft(Collider& other) override;

private:
    /// The head tracker of `object`, if that is the character listed at `index`.
    Ref<CharacterHeadTrack> HotspotIndicatorIsTarget(const SceneObject& object, std::size_t index) const;
};

}  // namespace Tessera::Characters
