/*
 * Gives the names by which clips, tracks and sequences are described, and works out how long a
 * sequence lasts.
 */
#include "platform/animation/sequence.h"

#include "platform/object/fields.h"

namespace Platform {

void SequenceClip::Describe(Fields& fields) {
    fields("displayName", displayName);
    fields.Short("start", start);
    fields("duration", duration);
    fields("asset", asset);
}

void SequenceTrack::Describe(Fields& fields) {
    fields("name", name);
    fields("clips", clips);
}

float Sequence::Length() const {
    float end = 0;
    for (const Ref<SequenceTrack> track : tracks) {
        if (!track) continue;
        // Clips may overlap or come in any order, so the latest end counts: 0 + 5 beats 2 + 1.
        for (const SequenceClip& clip : track->clips) end = std::max(end, clip.start + clip.duration);
    }
    return duration.value_or(end);
}

void Sequence::Describe(Fields& fields) {
    fields.Short("tracks", tracks);
    fields("duration", duration);
}

}  // namespace Platform
