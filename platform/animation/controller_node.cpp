/*
 * Runs a state machine step by step and hands the blended clips to a rig. For each layer, Moved
 * first looks for a transition, then advances the fade between visited states, and then lets the
 * visits collect weighted clips as the layer's parts. Pose changes nothing in the node and reads
 * only those parts, so it shows what the last Moved left behind. The node's layers and the
 * machine's layers share their indices.
 */
#include "platform/animation/controller_node.h"

#include "platform/animation/rig.h"

namespace Platform {
namespace {

using Motion = AnimatorController::Motion;

/// 1 at the motion's own point, falling to 0 toward each of the others. Along one line that is a plain cross-fade.
float Influence(const Motion& motion, const std::vector<Motion>& all, Vector2 point) {
    // With motions at 0 and 1 and the point at 0.25, the first gets 1 - 0.25 = 0.75 and the second
    // 1 - 0.75 = 0.25. The motion also meets itself here, where the squared length is 0 and the
    // fallback of 0 leaves the influence alone.
    float influence = 1;
    for (const Motion& other : all) {
        const Vector2 toward = other.at - motion.at;
        influence = std::min(influence, 1 - DivideOr(glm::dot(point - motion.at, toward), SquaredLength(toward), 0));
    }
    return Clamp01(influence);
}

}  // namespace

ControllerNode::ControllerNode(Ref<RuntimeController> played)
    : controller(played), machine(played ? played->Machine() : nullptr) {
    if (!machine) return;
    // Each layer begins with one visit, to state 0 at full weight.
    for (const auto& layer : machine->layers) layers.push_back({Clamp01(layer.weight), {Visit()}});
}

void ControllerNode::SetLayerWeight(int layer, float weight) {
    // A negative index turns into a huge one when cast, so one comparison rejects both ends.
    if (std::size_t(layer) < layers.size()) layers[layer].weight = Clamp01(weight);
}

std::string_view ControllerNode::StateName(int layer) const {
    if (!machine || std::size_t(layer) >= layers.size()) return {};
    return machine->layers[layer].states[layers[layer].visits.back().state].name;
}

float ControllerNode::Read(const AnimationStep& step, int id) const {
    const float* own = ownParameters.Find(id);
    return own ? *own : step.parameters.Get(id);
}

void ControllerNode::Moved(AnimationStep& step, double from, float weight) {
    // With no layers left, Pose has nothing to loop over and never touches the missing machine.
    if (!controller || !machine) return layers.clear();
    const bool isFirst = !std::exchange(started, true);
    for (std::size_t i = 0; isFirst && i < machine->parameters.size(); ++i) {
        const auto& parameter = machine->parameters[i];
        // Defaults fill only the gaps, so a value set before the first step is kept.
        if (!step.parameters.Find(parameter.name.id)) step.parameters.Set(parameter.name.id, parameter.value);
    }

    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto& layer = machine->layers[i];
        LayerRun& run = layers[i];
        // Brings the first state up to the time the node starts from. The parts this collects are
        // cleared below, before the real pass.
        if (isFirst) PlayVisit(step, layer.states[0], run.visits[0], run, from, 0);
        TakeTransition(step, layer, run);
        // The fade goes forward even when time runs backward.
        Fade(run, float(std::abs(time - from)));
        run.parts.clear();
        for (Visit& visit : run.visits) {
            PlayVisit(step, layer.states[visit.state], visit, run, time - from, weight * run.weight);
        }
    }
}

// Takes at most one transition for each step, the first in the list that fits. A negative
// fromIndex leads from any state but the target itself.
void ControllerNode::TakeTransition(AnimationStep& step, const AnimatorController::Layer& layer, LayerRun& run) const {
    const Visit current = run.visits.back();
    const auto taken = std::ranges::find_if(layer.transitions, [&](const Transition& transition) {
        const bool leadsFromHere =
            transition.fromIndex < 0 ? transition.toIndex != current.state : transition.fromIndex == current.state;
        // The phase counts rounds, so an exit time of 1.5 waits for one and a half. The absolute
        // value lets a state that plays backward reach it too.
        return leadsFromHere && std::abs(current.phase) >= transition.exitTime &&
               std::ranges::all_of(transition.when,
                                   [&](auto& test) { return test.Holds(Read(step, test.parameter.id)); });
    });
    if (taken == layer.transitions.end()) return;

    for (const auto& condition : taken->when) {
        const auto* parameter = machine->FindParameter(condition.parameter.id);
        // The trigger is only noted as used, not cleared, so a later layer in this step can still
        // answer to it.
        if (parameter && parameter->type == ParameterType::Trigger) step.usedTriggers.push_back(parameter->name.id);
    }
    // The new visit starts at weight 0, which keeps the sum of the weights as it was until Fade
    // shifts it.
    run.visits.push_back({taken->toIndex, 0, 0});
    run.fadeSeconds = taken->duration;
}

void ControllerNode::Fade(LayerRun& run, float seconds) {
    constexpr float UNSEEN = 1e-3f;
    Visit& current = run.visits.back();
    const float weight = Clamp01(current.weight + Progress(seconds, run.fadeSeconds));
    // The older visits shrink together so that the sum stays the same. From weights of 0.75 and
    // 0.25, a gain of 0.25 takes the current one to 0.5; shrink is 0.5 / 0.75, and the older one
    // falls to 0.5 as well.
    const float shrink = DivideOr(1 - weight, 1 - current.weight, 0);
    for (Visit& visit : run.visits) visit.weight *= shrink;
    // Set after the loop, which has scaled the current visit along with the rest.
    current.weight = weight;

    // The current visit is kept out of the search. It may still weigh 0, and `visits.back()` needs
    // at least one entry.
    const auto last = run.visits.end() - 1;
    run.visits.erase(std::remove_if(run.visits.begin(), last, [](Visit& visit) { return visit.weight < UNSEEN; }),
                     last);
}

// Moves a visit on by `seconds` and adds its clips to the layer's parts. All its clips share one
// phase, so clips of different lengths stay in step.
void ControllerNode::PlayVisit(AnimationStep& step, const State& state, Visit& visit, LayerRun& run, double seconds,
                               float weight) {
    const Vector2 point(Read(step, state.x.id), Read(step, state.y.id));
    const std::size_t first = run.parts.size();
    float total = 0, length = 0;
    for (const Motion& motion : state.clips) {
        const Ref<AnimationClip> clip = controller->Substitute(motion.clip);
        const float influence = clip ? Influence(motion, state.clips, point) : 0;
        // Clips without influence are left out, so `total` is above 0 whenever there are parts to
        // divide by it.
        if (influence == 0) continue;
        run.parts.push_back({clip, influence, 0});
        total += influence;
        length += influence * DivideOr(clip->length, motion.speed, 0);
    }

    // A state without a length counts as one second long, so that exit times still mean something.
    const double from = visit.phase;
    // Two clips of 1 and 2 seconds with influences of 0.5 give a length of 1.5, so a second adds
    // two thirds of a round at speed 1.
    visit.phase += seconds * state.speed * DivideOr(total, length, 1);
    for (Part& part : std::span(run.parts).subspan(first)) {
        const double to = visit.phase * part.clip->length;
        // The parts of one visit add up to that visit's weight. The layer's own weight is left to
        // Pose.
        part.weight *= visit.weight / total;
        part.time = part.clip->LocalTime(to);
        step.Play(*part.clip, from * part.clip->length, to, weight * part.weight);
    }
}

void ControllerNode::Pose(Rig& rig) const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Moved still advances a layer of weight 0, so it has kept its place when its weight is
        // raised.
        if (layers[i].weight == 0) continue;
        rig.BeginPose();
        for (const Part& part : layers[i].parts) rig.AddClip(*part.clip, part.time, part.weight);
        rig.EndPoseAsLayer(layers[i].weight, BodyMask::BitsOf(machine->layers[i].mask));
    }
}

}  // namespace Platform
