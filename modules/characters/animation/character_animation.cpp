/*
 * Keeps lists of running states and gestures and builds from them the chain of blend nodes that
 * the animator plays. Adding to a list, or dropping finished entries from it, is followed by
 * `Relink`, which rebuilds the chain from the base controller up. `ChangeRuntimeController`
 * supplies that base and hands the output to the animator, so it has to come before anything can
 * play.
 */
#include "modules/characters/animation/character_animation.h"

#include <ranges>

#include "platform/base/errors.h"

namespace Tessera::Characters {

void CharacterAnimation::ChangeRuntimeController(Animator& animator, Ref<RuntimeController> controller) {
    if (controller) runtimeController = controller;
    // Thrown before anything is touched, so a failed call leaves the graph and the animator as
    // they were.
    if (!runtimeController) throw MissingValue(std::string(ERR_NORTC));

    // The animator's own node, so that whoever sets the weight of its layers reaches the one that plays.
    animator.controller = runtimeController;
    runtimeControllerPlayable = animator.BaseNode();
    states.clear();
    gestures.clear();
    Relink();
    animator.SetGraph(output);
}

void CharacterAnimation::Relink() {
    std::shared_ptr<BlendNode> top = runtimeControllerPlayable;
    // Each entry wraps the chain built so far, so the lowest must go first. States are stored top
    // first and need reversing, while gestures are stored oldest first and do not. Layers 2 and 1
    // with gestures A and B give base, 1, 2, A, B.
    for (const PlayableState& state : states | std::views::reverse) top = state.LayOver(top);
    for (const PlayableGesture& gesture : gestures) top = gesture.LayOver(top);
    output->Connect(0, top);
}

void CharacterAnimation::Update() {
    const auto finishes = [](auto& playable) { return playable.Update(); };
    // The test itself advances each playable, once per entry. The sum evaluates both calls, where
    // a short-circuiting `||` could skip one list for a frame.
    if (std::erase_if(states, finishes) + std::erase_if(gestures, finishes) > 0) Relink();
}

std::shared_ptr<BlendNode> CharacterAnimation::MakeNode(Ref<RuntimeController> controller, Parameters parameters,
                                                        bool syncTime) const {
    const auto node = std::make_shared<ControllerNode>(controller);
    for (const auto& [id, value] : parameters) node->SetFloat(id, value);
    // Starts the node at the point the base controller has reached, not at its beginning.
    if (syncTime && runtimeControllerPlayable) node->time = runtimeControllerPlayable->time;
    return node;
}

void CharacterAnimation::AddGesture(PlayableGesture gesture, float fadeIn) {
    // Only the gesture that was on top is adjusted to the new fade. After `PlayGesture` the list
    // is empty and there is none.
    if (!gestures.empty()) gestures.back().StretchDuration(fadeIn);
    gestures.push_back(std::move(gesture));
    Relink();
}

void CharacterAnimation::PlayGesture(Ref<AnimationClip> clip, Ref<BodyMask> mask, float fadeIn, float fadeOut,
                                     float speed) {
    // Cleared only for a real clip, because the call below ignores an empty one and the running
    // gestures would be lost for nothing.
    if (clip) gestures.clear();
    CrossFadeGesture(clip, mask, fadeIn, fadeOut, speed);
}

void CharacterAnimation::CrossFadeGesture(Ref<AnimationClip> clip, Ref<BodyMask> mask, float fadeIn, float fadeOut,
                                          float speed) {
    if (clip) AddGesture({std::make_shared<ClipNode>(clip), clip->length, mask, fadeIn, fadeOut, speed}, fadeIn);
}

void CharacterAnimation::CrossFadeGesture(Ref<RuntimeController> controller, Ref<BodyMask> mask, float fadeIn,
                                          float fadeOut, float speed, Parameters parameters) {
    if (!controller) return;
    AddGesture({MakeNode(controller, parameters, false), controller->LongestClip(), mask, fadeIn, fadeOut, speed},
               fadeIn);
}

void CharacterAnimation::StopGesture(float fadeOut) {
    for (PlayableGesture& gesture : gestures) gesture.Stop(fadeOut);
}

void CharacterAnimation::AddState(PlayableState state, float transition) {
    // Finds the first state on the same or a lower layer, and the new one goes in front of it.
    // Adding layer 2 to layers 3, 2, 1 gives 3, new 2, old 2, 1.
    const auto below = std::ranges::find_if(states, [&](const auto& other) { return other.layer <= state.layer; });
    // This has to happen before the insertion, which invalidates `below`.
    if (below != states.end() && below->layer == state.layer) below->StretchDuration(transition);
    states.insert(below, std::move(state));
    Relink();
}

void CharacterAnimation::SetState(Ref<AnimationClip> clip, Ref<BodyMask> mask, float weight, float transition,
                                  float speed, int layer) {
    if (clip) AddState({std::make_shared<ClipNode>(clip), mask, weight, transition, speed, layer}, transition);
}

void CharacterAnimation::SetState(Ref<RuntimeController> controller, Ref<BodyMask> mask, float weight, float transition,
                                  float speed, int layer, bool syncTime, Parameters parameters) {
    if (!controller) return;
    AddState({MakeNode(controller, parameters, syncTime), mask, weight, transition, speed, layer}, transition);
}

void CharacterAnimation::SetState(Ref<CharacterState> state, Ref<BodyMask> mask, float weight, float transition,
                                  float speed, int layer, Parameters parameters) {
    if (!state) return;
    const auto node = MakeNode(state->GetRuntimeAnimatorController(), parameters, true);
    PlayableState playable(node, mask, weight, transition, speed, layer);
    playable.characterState = state;
    AddState(std::move(playable), transition);
    // Called last, so that the state finds itself already in the graph.
    state->StartState(*this);
}

void CharacterAnimation::ResetState(float time, int layer) {
    for (PlayableState& state : states) {
        if (state.layer != layer) continue;
        // The loop is walking `states`, so an `ExitState` must not add a state to this animation.
        // The entry itself stays in the list until `Update` finds it finished.
        if (state.characterState) state.characterState->ExitState(*this);
        state.Stop(time);
    }
}

void CharacterAnimation::ChangeStateWeight(int layer, float weight) {
    for (PlayableState& state : states) {
        // During a transition this reaches both the old and the new state of the layer.
        if (state.layer == layer) state.weight = weight;
    }
}

Ref<CharacterState> CharacterAnimation::GetState(int layer) const {
    // Searching from the bottom meets the older of two states on a layer first. One made from a
    // clip or a plain controller has no character state, so the result is then empty.
    for (const PlayableState& state : states | std::views::reverse) {
        if (state.layer == layer) return state.characterState;
    }
    return {};
}

}  // namespace Tessera::Characters
