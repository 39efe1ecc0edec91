#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/asset.h"

namespace Platform {

class SceneObject;

/// What one clip does during one run of a director.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// Each time the director enters the clip.
    virtual void OnPlay() = 0;
    /// Each frame inside the clip, and at least once for each `OnPlay`. `bound` is what its track is bound to, if
    /// anything.
    virtual void ProcessFrame(Ref<Object> bound) = 0;
};

/// A kind of clip. Higher layers derive their own.
class SequenceClipAsset : public Asset {
public:
    /// `player` is the director's object.
    virtual std::unique_ptr<ClipBehaviour> MakeBehaviour(SceneObject& player) = 0;
};

struct SequenceClip {
    std::string displayName;
    /// In seconds.
    float start = 0, duration = 1;
    Ref<SequenceClipAsset> asset;

    void Describe(Fields& fields);
};

/// A row of clips that all act on one bound object. A kind of track fills in what its clips leave out, in `AfterLoad`.
class SequenceTrack : public Asset {
public:
    /// What a director's bindings call it.
    std::string name;
    std::vector<SequenceClip> clips;

    void Describe(Fields& fields) override;
};

/// A cut-scene: tracks of timed clips, for a `Director` to play.
class Sequence : public Asset {
public:
    std::vector<Ref<SequenceTrack>> tracks;
    /// Left out, the sequence ends with its last clip.
    std::optional<float> duration;

    float Length() const;

    void Describe(Fields& fields) override;
};

}  // namespace Platform
