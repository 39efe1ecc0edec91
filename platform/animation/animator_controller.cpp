/*
 * Prepares controllers for running and answers what an animator asks of them. After loading, the
 * state names in transitions become indices, and a later check makes sure that the parameters in
 * use are listed; either throws a `ContentError` on bad content. An `OverrideController` adds no
 * states of its own: it passes on another controller's machine and swaps clips through
 * `Substitute`.
 */
#include "platform/animation/animator_controller.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/object/fields.h"

namespace Platform {
namespace {

// The match is exact, and of two states with the same name the first is found.
int IndexOf(const AnimatorController::Layer& layer, const std::string& name) {
    const auto found = std::ranges::find(layer.states, name, &AnimatorController::State::name);
    if (found == layer.states.end()) throw ContentError(fmt::format("the layer has no state {}", QuoteName(name)));
    return int(found - layer.states.begin());
}

}  // namespace

float RuntimeController::LongestClip() {
    float longest = 0;
    if (!Machine()) return longest;
    for (const auto& layer : Machine()->layers) {
        for (const auto& state : layer.states) {
            for (const auto& motion : state.clips) {
                // `Substitute` is virtual, so an override's replacement is what gets measured.
                // Playing speeds of motions and states don't count here.
                if (const auto clip = Substitute(motion.clip)) longest = std::max(longest, clip->length);
            }
        }
    }
    return longest;
}

bool AnimatorController::Condition::Holds(float value) const {
    if (!above && !below && !equals) return value != 0;
    // Each bound that is given must hold, and both are exclusive: with `above` 1 and `below` 3, a
    // value of 2 passes while 1 and 3 fail.
    return (!above || value > *above) && (!below || value < *below) && (!equals || value == *equals);
}

// The result points into `parameters`, so it is good only until that list changes.
const AnimatorController::Parameter* AnimatorController::FindParameter(int id) const {
    const auto found = std::ranges::find(parameters, id, [](const Parameter& parameter) { return parameter.name.id; });
    return found == parameters.end() ? nullptr : &*found;
}

void AnimatorController::AfterLoad() {
    for (Layer& layer : layers) {
        // Playing starts at the first state, so there has to be one.
        if (layer.states.empty()) throw ContentError("a layer needs at least one state");
        for (Transition& transition : layer.transitions) {
            // -1 stands for a transition without `from`. `to` has no such default and must name a
            // state of the same layer.
            transition.fromIndex = transition.from.empty() ? -1 : IndexOf(layer, transition.from);
            transition.toIndex = IndexOf(layer, transition.to);
        }
    }
}

// Looks parameters up by id, so each `Name` must have had its own `AfterLoad` before this runs.
void AnimatorController::AfterReading() const {
    const auto check = [this](const Name& used) {
        // An empty name counts as no parameter, as for a state that blends by `x` alone or by
        // neither.
        if (used.name.empty() || FindParameter(used.id)) return;
        throw ContentError(fmt::format("the controller has no parameter {}", QuoteName(used.name)));
    };
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            check(state.x);
            check(state.y);
        }
        for (const Transition& transition : layer.transitions) {
            for (const Condition& condition : transition.when) check(condition.parameter);
        }
    }
}

// `id` is not a field, since it follows from the name.
void AnimatorController::Name::Describe(Fields& fields) { fields.Short("name", name); }

void AnimatorController::Parameter::Describe(Fields& fields) {
    fields.Short("name", name);
    fields("type", type);
    fields("value", value);
}

void AnimatorController::Motion::Describe(Fields& fields) {
    fields.Short("clip", clip);
    fields("at", at);
    fields("speed", speed);
}

void AnimatorController::State::Describe(Fields& fields) {
    fields("name", name);
    fields("clips", clips);
    fields("x", x);
    fields("y", y);
    fields("speed", speed);
}

void AnimatorController::Condition::Describe(Fields& fields) {
    fields.Short("parameter", parameter);
    fields("above", above);
    fields("below", below);
    fields("equals", equals);
}

// The two indices are not fields either; `AfterLoad` derives them from `from` and `to`.
void AnimatorController::Transition::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("duration", duration);
    fields("exitTime", exitTime);
    fields("when", when);
}

void AnimatorController::Layer::Describe(Fields& fields) {
    fields("weight", weight);
    fields("mask", mask);
    fields("states", states);
    fields("transitions", transitions);
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", parameters);
    fields("layers", layers);
}

Ref<AnimationClip> OverrideController::Substitute(Ref<AnimationClip> clip) const {
    const auto found = std::ranges::find(overrides, clip, &Override::clip);
    // The first entry for a clip decides, and one with nothing in `with` leaves the clip as it is.
    // A replacement is not looked up again: with A to B and B to C listed, A plays B.
    return found != overrides.end() && found->with ? found->with : clip;
}

void OverrideController::Override::Describe(Fields& fields) {
    fields("clip", clip);
    fields("with", with);
}

void OverrideController::Describe(Fields& fields) {
    fields("controller", controller);
    fields("overrides", overrides);
}

}  // namespace Platform
