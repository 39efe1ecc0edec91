/*
 * Takes each enabled animator through its frame: advance the graph, pose the rig, run the IK pass
 * for a humanoid, then send events. Advancing only collects the due events and used triggers in
 * lists that the animator keeps between frames to reuse, so they are emptied before each step.
 */
#include "platform/animation/animator.h"

#include "platform/animation/rig.h"
#include "platform/base/engine_local.h"
#include "platform/base/scope_exit.h"
#include "platform/object/methods.h"
#include "platform/scene/game_time.h"
#include "platform/scene/step_list.h"

namespace Platform {
namespace {

EngineLocal<StepList<Animator>> enabledAnimators;

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Enabled() {
    // Now, while the model is still at rest.
    GetRig();
    enabledAnimators->Add(*this);
}

void Animator::Disabled() {
    enabledAnimators->Remove(*this);
    // Only the controller's node is dropped; parameters and a graph that was set stay as they are.
    if (!Owner().IsActiveInScene()) baseNode.reset();
}

void Animator::StepAll() {
    enabledAnimators->ForEach([](Animator& animator) { animator.Step(); });
}

// Built on first use, by `Enabled` or an earlier call to `Bone`, with the value that `humanoid`
// has then.
Rig& Animator::GetRig() {
    if (!rig) rig = std::make_unique<Rig>(Owner(), humanoid);
    return *rig;
}

Ref<Transform> Animator::Bone(HumanBone bone) { return GetRig().Bone(bone); }

bool Animator::HasParameter(int id) const {
    return controller && controller->Machine() && controller->Machine()->FindParameter(id);
}

const std::shared_ptr<ControllerNode>& Animator::BaseNode() {
    // The exchange comes first so that it runs even when there is no node yet; otherwise the
    // controller would not be remembered, and the next call would replace the new node.
    if (std::exchange(baseNodeController, controller) != controller || !baseNode) {
        baseNode = std::make_shared<ControllerNode>(controller);
    }
    return baseNode;
}

void Animator::Step() {
    BlendNode& root = graph ? *graph : *BaseNode();
    dueEvents.clear();
    usedTriggers.clear();
    AnimationStep step{GetRig(), parameters, dueEvents, usedTriggers};
    root.Advance(step, unscaledTime ? Time::RealDelta() : Time::Delta(), 1);
    for (const int trigger : usedTriggers) parameters.Set(trigger, 0);

    // Opens the empty pose that the root fills. The rig exists by now, since the step above was
    // made with `GetRig`.
    rig->BeginPose();
    root.Pose(*rig);
    rig->ApplyPose(parameters);

    if (humanoid) RunIkPass();
    // Last, so that receivers find this frame's pose in place. A parameter that they set counts
    // from the next step.
    for (const auto& due : dueEvents) Send(due);
}

void Animator::RunIkPass() {
    ik.Reset(*rig);
    Owner().Notify<IkPassListener>([](IkPassListener& listener) { listener.IkPass(0); });
    ik.Solve(*rig, GetTransform());
}

void Animator::Send(const AnimationStep::DueEvent& due) {
    const AnimationClip::TimedEvent& event = due.clip->events[due.index];
    const Value argument = event.argument.IsAbsent() ? Value(due.weight) : event.argument;
    eventWeight = due.weight;
    // Resets the weight however the sending ends, an exception included.
    const ScopeExit sent([this] { eventWeight = 1; });
    receivers.clear();
    Owner().CollectComponents(receivers);
    for (const Ref<Component> receiver : receivers) {
        Guarded(receiver.Get(), [&] {
            // If the call with the argument finds no match, the method is tried without one.
            if (!CallMethod(*receiver, event.method, {&argument, 1})) CallMethod(*receiver, event.method);
        });
    }
}

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("humanoid", humanoid);
    fields("unscaledTime", unscaledTime);
}

void Animator::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetTrigger", [](Animator& animator, std::string_view name) { animator.SetTrigger(ParameterId(name)); });
}

}  // namespace Platform
