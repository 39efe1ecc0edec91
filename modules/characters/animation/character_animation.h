#pragma once

#include <span>
#include <vector>

#include "modules/characters/animation/playables.h"
#include "platform/animation/animator.h"

namespace Tessera::Characters {

/// A character's blend graph. From the bottom up: the base controller, the states layer by layer, and the gestures.
///
/// Whatever is given no clip, controller or state to play does nothing.
class CharacterAnimation {
public:
    enum class Layer { Layer1, Layer2, Layer3 };
    using Parameters = std::span<const PlayableGesture::Parameter>;

    static constexpr std::string_view ERR_NORTC = "No Runtime Controller found in Character Animation";

    /// Has `animator` play the graph afresh, without states or gestures, over `controller` or else the one it had.
    /// Throws `MissingValue` when there is none.
    void ChangeRuntimeController(Animator& animator, Ref<RuntimeController> controller);
    /// Once a frame: fades, and drops what has finished.
    void Update();

    /// Running gestures end at once.
    void PlayGesture(Ref<AnimationClip> clip, Ref<BodyMask> mask, float fadeIn, float fadeOut, float speed);
    /// Running gestures go on underneath.
    void CrossFadeGesture(Ref<AnimationClip> clip, Ref<BodyMask> mask, float fadeIn, float fadeOut, float speed);
    void CrossFadeGesture(Ref<RuntimeController> controller, Ref<BodyMask> mask, float fadeIn, float fadeOut,
                          float speed, Parameters parameters = {});
    void StopGesture(float fadeOut);

    // The layer's old state plays on underneath while the new one fades in over `transition`.
    void SetState(Ref<AnimationClip> clip, Ref<BodyMask> mask, float weight, float transition, float speed, int layer);
    /// With `syncTime` it keeps step with the base controller.
    void SetState(Ref<RuntimeController> controller, Ref<BodyMask> mask, float weight, float transition, float speed,
                  int layer, bool syncTime, Parameters parameters = {});
    void SetState(Ref<CharacterState> state, Ref<BodyMask> mask, float weight, float transition, float speed, int layer,
                  Parameters parameters = {});
    void ResetState(float time, int layer);
    void ChangeStateWeight(int layer, float weight);
    /// During a transition, the one being left.
    Ref<CharacterState> GetState(int layer) const;

private:
    std::shared_ptr<BlendNode> MakeNode(Ref<RuntimeController> controller, Parameters parameters, bool syncTime) const;
    void AddGesture(PlayableGesture gesture, float fadeIn);
    void AddState(PlayableState state, float transition);
    void Relink();

    Ref<RuntimeController> runtimeController;
    std::shared_ptr<BlendNode> runtimeControllerPlayable;
    std::shared_ptr<MixerNode> output = std::make_shared<MixerNode>(1);
    /// The top one is last.
    std::vector<PlayableGesture> gestures;
    /// The top one is first.
    std::vector<PlayableState> states;
};

}  // namespace Tessera::Characters
