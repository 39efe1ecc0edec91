/*
 * Checks and runs authored lists of steps. On reading, steps check the calls whose subject or
 * class is already known, and the graph checks those on its own object. At run time the first
 * frame or a received event starts a routine, which waits, performs a step and enters one of its
 * branches, handing a single result along. Each run has its own result, but reads the steps in
 * place, so the lists must not change while one is under way.
 */
#include "platform/services/graph.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/object/registry.h"
#include "platform/scene/method_call.h"
#include "platform/scene/search.h"

namespace Platform {
namespace {

// False and zero are false; any other kind of value counts as true unless it is absent.
bool IsTrue(const Value& value) {
    const bool isNumber = value.If<bool>() || value.If<int>() || value.If<float>();
    return isNumber ? value.ToFloat() != 0 : !value.IsAbsent();
}

}  // namespace

void GraphStep::Describe(Fields& fields) {
    fields("wait", wait);
    fields("realTime", realTime);
    fields("target", target);
    fields("find", find);
    fields("field", field);
    fields("method", method);
    fields("arguments", arguments);
    fields("then", then);
    fields("else", otherwise);
}

void GraphStep::AfterReading() const {
    for (const auto* steps : {&then, &otherwise}) {
        for (const GraphStep& step : *steps) step.AfterReading();
    }
    if (target && !method.empty()) MethodCall{target, method, arguments}.RefuseUnlessCallable(RESULT);
    // What an earlier step will leave as the result has no known class yet.
    if (find.empty() || find == RESULT) return;
    const TypeInfo* type = Registry::Current().Find(find);
    if (!type) throw ContentError(fmt::format("there is no class {} to find", QuoteName(find)));
    if (method.empty() || target) return;
    // What is found is only known when the step is taken, but what its class can be asked is known now.
    if (!HasMethod(*type, method, arguments.empty() ? std::nullopt : std::optional(arguments.size()))) {
        throw ContentError(fmt::format("the class {} has no method {} that takes {} argument(s)", type->name,
                                       QuoteName(method), arguments.size()));
    }
    std::vector<Value> known = arguments;
    // The type of the result is not known yet, so an empty value takes its place for this check.
    std::ranges::replace(known, Value(std::string(RESULT)), Value());
    if (const std::string why = WhyArgumentsDoNotFit(*type, method, known); !why.empty()) {
        throw ContentError(
            fmt::format("the class {} cannot take these arguments for {}: {}", type->name, QuoteName(method), why));
    }
}

// A step with neither `target` nor `find` calls the graph's own object, which the step cannot know
// by itself; the graph therefore passes it in.
void GraphStep::RefuseUnlessOwnerCalls(SceneObject& owner, const std::vector<GraphStep>& steps) {
    for (const GraphStep& step : steps) {
        if (!step.method.empty() && !step.target && step.find.empty()) {
            MethodCall{Ref<Object>(owner), step.method, step.arguments}.RefuseUnlessCallable(RESULT);
        }
        RefuseUnlessOwnerCalls(owner, step.then);
        RefuseUnlessOwnerCalls(owner, step.otherwise);
    }
}

void Graph::AfterReading() const {
    GraphStep::RefuseUnlessOwnerCalls(Owner(), start);
    for (const auto& [event, steps] : events) GraphStep::RefuseUnlessOwnerCalls(Owner(), steps);
}

void Graph::Send(SceneObject& receiver, std::string_view event, Arguments arguments) {
    // One argument at most is handed on; with none, the run starts with an empty result.
    receiver.Notify<Graph>([&](Graph& graph) { graph.Receive(event, arguments.empty() ? Value() : arguments[0]); });
}

void Graph::FirstFrame() { StartAuthored(Run(&start, {})); }

void Graph::Receive(std::string_view event, Value argument) {
    // An event that the graph does not list, or one that comes while it is disabled, is dropped.
    if (const auto* steps = events.Find(event); steps && IsActiveAndEnabled())
        StartAuthored(Run(steps, std::move(argument)));
}

Routine Graph::Run(const std::vector<GraphStep>* steps, Value result) {
    // What is left of each list that a branch has entered, the innermost last.
    std::vector<std::span<const GraphStep>> pending{*steps};
    // Looked at before each step, so switching the object off ends the run instead of holding it.
    while (!pending.empty() && Owner().IsActiveInScene()) {
        if (pending.back().empty()) {
            pending.pop_back();
            continue;
        }
        const GraphStep& step = pending.back().front();
        // Moves past the step before its branch is pushed, so that the list resumes after it. If A
        // in the list A, B branches to C, the order is A, C, B.
        pending.back() = pending.back().subspan(1);
        // Steps without a wait do not yield, so a row of them runs within one frame.
        if (step.wait > 0 && step.realTime) co_yield WaitRealSeconds{step.wait};
        if (step.wait > 0 && !step.realTime) co_yield WaitSeconds{step.wait};
        Perform(step, result);
        // `step` refers to the graph's own list, not to `pending`, so it outlasts any growth here.
        // A step that sets no result branches on the earlier one, and an empty branch is popped on
        // the next turn.
        pending.emplace_back(IsTrue(result) ? step.then : step.otherwise);
    }
}

Ref<Object> Graph::SubjectOf(const GraphStep& step, const Value& result) const {
    // `find` comes first: a step that has it does not use its `target`.
    if (step.find == GraphStep::RESULT) return result.AsRef<Object>();
    if (step.find.empty()) return step.target == Ref<Object>() ? Ref<Object>(Owner()) : step.target;
    const std::vector<Ref<Component>> found = FindComponentsOfType(step.find);
    return found.empty() ? nullptr : found.front();
}

void Graph::Perform(const GraphStep& step, Value& result) const {
    const bool onlyFinds = step.field.empty() && step.method.empty();
    if (onlyFinds && step.find.empty()) return;
    const Ref<Object> subject = SubjectOf(step, result);
    // A missing subject becomes the result too, as an empty reference, so later steps do not see
    // the older value.
    if (!subject || onlyFinds) return void(result = subject);
    // A step with both a field and a method reads the field and makes no call.
    if (!step.field.empty()) {
        const FieldRef field = FindField(*subject, step.field);
        if (!field) throw NotFound(fmt::format("{} has no field {}", subject->Path(), QuoteName(step.field)));
        return void(result = field.Get());
    }

    MethodCall call{subject, step.method, step.arguments};
    // Works on the call's own copy, so the step can run again with another result. With 5 as the
    // result, the arguments `$result`, 2 become 5, 2.
    std::ranges::replace(call.arguments, Value(std::string(GraphStep::RESULT)), result);
    // A call that gives nothing back keeps the earlier result, but a reference replaces it even
    // when it is empty.
    if (Value given = call.Invoke(); given != Value() || given.If<Ref<Object>>()) result = std::move(given);
}

void Graph::Describe(Fields& fields) {
    fields("start", start);
    fields("events", events);
}

void Graph::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    // Both forms reach this graph alone, unlike the static `Send`, which notifies the graphs on an
    // object.
    methods("Send", [](Graph& graph, std::string_view event) { graph.Receive(event, {}); });
    methods("Send", &Graph::Receive);
}

}  // namespace Platform
