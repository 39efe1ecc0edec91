/*
 * Turns the comings and goings in a sphere around the hotspot into head tracking: each event goes
 * through the listed characters, and those whose object is the one that came or went start or stop
 * looking.
 */
#include "modules/characters/ik/hp_head_track.h"

#include "modules/characters/ik/character_head_track.h"

namespace Tessera::Characters {
namespace {

constexpr int VOLUME_LAYER = 4;

}  // namespace

void HPHeadTrackData::Describe(Fields& fields) {
    HotspotData::Describe(fields);
    fields("characters", characters);
    fields("radius", radius);
}

void HPHeadTrack::Initialize() {
    if (data->enabled) AddSphereVolume(data->radius, VOLUME_LAYER);
}

void HPHeadTrack::VolumeEntered(Collider& other) {
    for (std::size_t i = 0; i < data->characters.size(); ++i) {
        if (const auto head = HotspotIndicatorIsTarget(other.Owner(), i)) head->Track(GetTransform(), HEAD_SPEED);
    }
}

void HPHeadTrack::VolumeLeft(Collider& other) {
    for (std::size_t i = 0; i < data->characters.size(); ++i) {
        // Untrack takes its default of 0.15 here, so the head turns away faster than the 0.5 it is
        // given on entering.
        if (const auto head = HotspotIndicatorIsTarget(other.Owner(), i)) head->Untrack();
    }
}

// Compares addresses, so the collider must belong to the character's own object.
Ref<CharacterHeadTrack> HPHeadTrack::HotspotIndicatorIsTarget(const SceneObject& object, std::size_t index) const {
    const Ref<Character> character = data->characters[index].GetCharacter(Owner());
    return character && &character->Owner() == &object ? character->GetHeadTracker() : nullptr;
}

}  // namespace Tessera::Characters
