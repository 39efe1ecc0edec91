/*
 * Gives a track's clips the display name and the asset they lack; clips without an asset share
 * one.
 */
#include "core/sequencer/logic_tracks.h"

namespace Tessera::Playables {

void LogicTrack::CompleteClips(std::string_view displayName, const std::shared_ptr<SequenceClipAsset>& asset) {
    Embed(asset);
    for (SequenceClip& clip : clips) {
        if (clip.displayName.empty()) clip.displayName = displayName;
        if (!clip.asset) clip.asset = asset.get();
    }
}

}  // namespace Tessera::Playables
