#pragma once

#include <memory>

#include "modules/characters/animation/character_state.h"
#include "platform/animation/blend_graph.h"

// What a character's blend graph is a chain of.
namespace Tessera::Characters {

/// An animation that lies over the chain below it, by a weight and within a mask.
class PlayableBase {
public:
    /// Puts it on top of `below`, and gives the new top.
    std::shared_ptr<BlendNode> LayOver(std::shared_ptr<BlendNode> below) const;

protected:
    PlayableBase(std::shared_ptr<BlendNode> animation, Ref<BodyMask> avatarMask, float fadeIn, float fadeOut,
                 float speed);

    BlendNode& Animation() const { return *mixer->Input(OWN); }
    void UpdateMixerWeights(float weight) const { mixer->SetWeight(OWN, weight); }

    float fadeIn, fadeOut;

private:
    static constexpr int BELOW = 0, OWN = 1;

    std::shared_ptr<LayerMixerNode> mixer;
};

/// Plays once, fading in at its start and out at its end.
class PlayableGesture : public PlayableBase {
public:
    /// A value for one controller alone, in place of the animator's.
    struct Parameter {
        Parameter(int id, float value) : id(id), value(value) {}
        Parameter(std::string_view name, float value) : Parameter(ParameterId(name), value) {}

        int id;
        float value;
    };

    PlayableGesture(std::shared_ptr<BlendNode> animation, float duration, Ref<BodyMask> avatarMask, float fadeIn,
                    float fadeOut, float speed);

    /// True when it has finished.
    bool Update();
    void Stop(float fadeOutTime);
    /// Makes it last `extra` seconds more, frozen if it would end sooner.
    void StretchDuration(float extra);

private:
    std::optional<float> endFreezeTime;
};

/// Plays on one of the layers until it is stopped or replaced.
class PlayableState : public PlayableBase {
public:
    int layer;
    /// What it was made from, unless that was a bare clip or controller.
    Ref<CharacterState> characterState;
    /// What it fades toward.
    float weight;

    PlayableState(std::shared_ptr<BlendNode> animation, Ref<BodyMask> avatarMask, float weight, float fadeIn,
                  float speed, int layer);

    /// True when it has finished.
    bool Update();
    void Stop(float fadeOutTime);
    /// Lets it play for that long, and then end.
    void StretchDuration(float seconds);

private:
    bool isDisposing = false;
    float currentWeight = 0;
};

}  // namespace Tessera::Characters
