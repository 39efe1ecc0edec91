#pragma once

#include <fmt/format.h>

#include "core/runtime/trigger.h"
#include "core/variables/variables_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "tests/support/world.h"

// Authored logic for tests, written inline. Wherever a list is taken, it is the records with commas between and no
// brackets around.
namespace Testing {

using namespace Tessera;

namespace Inline {

/// Adds `objects` and, after them, an object named "Logic" with `component`. One file holds them all, so "@id" reaches
/// from any to any. Throws when there is a mistake.
template <class T>
std::pair<Ref<T>, Ref<SceneObject>> Add(World& world, std::string_view component, std::string_view objects) {
    const Ref<SceneObject> first = world.Add(
        fmt::format(R"({}{}{{"name": "Logic", "components": [{}]}})", objects, objects.empty() ? "" : ",", component));
    if (!first) throw ContentError(fmt::format("{}", fmt::join(world.TakeErrors(), "\n")));
    std::vector<Ref<SceneObject>> roots = Scene::Active().Roots();
    std::erase_if(roots, [](Ref<SceneObject> root) { return root->Name() != "Logic"; });
    return {roots.back()->GetComponent<T>(), objects.empty() ? nullptr : first};
}

inline std::string ActionsOf(std::string_view actions) {
    return fmt::format(R"({{"$type": "Actions", "actionsList": [{}]}})", actions);
}

inline std::string ConditionsOf(std::string_view conditions) {
    return fmt::format(R"({{"$type": "IConditionsList", "conditions": [{}]}})", conditions);
}

/// From records such as `{"name": "Score", "type": "Number", "varNum": 3}`.
inline std::string References(std::initializer_list<std::string_view> variables) {
    std::vector<std::string> references;
    for (const std::string_view variable : variables)
        references.push_back(fmt::format(R"({{"variable": {}}})", variable));
    return fmt::format(R"("references": [{}])", fmt::join(references, ","));
}

}  // namespace Inline

/// A list that has not been started, beside `objects` that it may refer to by id.
inline Ref<Actions> AddActions(World& world, std::string_view actions, std::string_view objects = {}) {
    return Inline::Add<Actions>(world, Inline::ActionsOf(actions), objects).first;
}

/// Starts a list. Instant actions are done when this returns; for others, step the world.
///
///     RunActions(world, R"({"$type": "ActionDebugName"})", world.Find("Tank"));
inline Ref<Actions> RunActions(World& world, std::string_view actions, Ref<SceneObject> invoker = {}) {
    const Ref<Actions> list = AddActions(world, actions);
    list->Execute(invoker);
    return list;
}

/// The same beside `objects` that it may refer to by id. The first of them is the invoker.
inline Ref<Actions> RunActions(World& world, std::string_view actions, std::string_view objects) {
    const auto [list, invoker] = Inline::Add<Actions>(world, Inline::ActionsOf(actions), objects);
    list->Execute(invoker);
    return list;
}

/// Steps until the list has finished, and gives how many frames that took. Fails the test if it does not finish.
inline int Finish(World& world, Ref<Actions> list, int mostFrames = 600) {
    int frames = 0;
    for (; list && list->IsExecuting() && frames < mostFrames; ++frames) world.Step();
    EXPECT_FALSE(list && list->IsExecuting()) << "The list is still running after " << frames << " frames";
    return frames;
}

/// Conditions to ask more than once, beside `objects` that they may refer to by id.
inline Ref<IConditionsList> AddConditions(World& world, std::string_view conditions, std::string_view objects = {}) {
    return Inline::Add<IConditionsList>(world, Inline::ConditionsOf(conditions), objects).first;
}

inline bool CheckCondition(World& world, std::string_view condition, Ref<SceneObject> invoker = {}) {
    return AddConditions(world, condition)->Check(invoker);
}

/// The same beside `objects` that it may refer to by id. The first of them is the invoker.
inline bool CheckCondition(World& world, std::string_view condition, std::string_view objects) {
    const auto [list, invoker] = Inline::Add<IConditionsList>(world, Inline::ConditionsOf(condition), objects);
    return list->Check(invoker);
}

/// A component: a trigger with that igniter, which logs its invoker's name each time. See `World::TakeInfos`.
inline std::string LoggingTrigger(std::string_view igniter) {
    return fmt::format(R"({{"$type": "Trigger", "igniters": {{"keys": [-1], "values": [{}]}},
                           "items": [{{"actions": [{{"$type": "ActionDebugName"}}]}}]}})",
                       igniter);
}

/// An action that logs `message`.
inline std::string Say(std::string_view message) {
    return fmt::format(R"({{"$type": "ActionDebugMessage", "message": "{}"}})", message);
}

/// An action that waits.
inline std::string Wait(float seconds) { return fmt::format(R"({{"$type": "ActionWait", "waitTime": {}}})", seconds); }

/// Records with commas between.
inline std::string Joined(const auto&... records) {
    return fmt::format("{}", fmt::join(std::array{std::string_view(records)...}, ","));
}

/// What has been logged since it was last taken, run together.
inline std::string Said(World& world) { return fmt::format("{}", fmt::join(world.TakeInfos(), "")); }

/// The project's global variables, for `WorldOptions::files`.
///
///     World world({.files = {Globals({R"({"name": "Score", "type": "Number", "varNum": 3})"})}});
inline WorldOptions::File Globals(std::initializer_list<std::string_view> variables) {
    return {"Tessera/Databases/DatabaseVariables.json",
            fmt::format(R"({{"$type": "DatabaseVariables", "variables": {{{}}}}})", Inline::References(variables))};
}

/// A component with those local variables.
inline std::string Locals(std::initializer_list<std::string_view> variables) {
    return fmt::format(R"({{"$type": "LocalVariables", {}}})", Inline::References(variables));
}

/// Authored lists that start themselves twice and then wait: they fill what may run in some 17 frames, and hold it
/// until their waits end, `FLOOD_SECONDS` later.
struct Flood {
    static constexpr float FLOOD_SECONDS = 3;

    explicit Flood(World& world) {
        const std::string fork = R"({"$type": "ActionActions", "actions": "@flood"})";
        lists = world.AddWith<Actions>(R"({"$type": "Actions", "$id": "flood", "actionsList": [)" +
                                       Joined(Wait(0), fork, fork, Wait(FLOOD_SECONDS)) + "]}");
        memory = lists->actionsList->shared_from_this();
        lists->Execute();
        EXPECT_TRUE(world.StepUntil([] { return Scheduler::Current().RunningCount() >= Scheduler::MOST_RUNNING; }, 60));
    }

    /// Whether its lists still hold most of what may run.
    bool Holds() const { return Scheduler::Current().RunningCount() > Scheduler::MOST_RUNNING / 2; }

    Ref<Actions> lists;
    /// Runs keep it until the last of them has finished.
    std::weak_ptr<const Object> memory;
};

/// Destroys the flood's lists, which go on until their waits end, and steps until every run of them has finished.
/// Meanwhile what authored content started was refused and told, as the errors given say; then it starts again.
inline std::vector<std::string> OutlastFlood(World& world, const Flood& flood) {
    // It may have gone with its scene already.
    if (flood.lists) Destroy(flood.lists->Owner());
    world.Step(2);
    EXPECT_TRUE(flood.Holds()) << "a destroyed list goes on";
    EXPECT_TRUE(world.StepUntil([&] { return flood.memory.expired(); }, int(Flood::FLOOD_SECONDS * 60) + 10))
        << "every run of the flood has finished";
    std::vector<std::string> errors = world.TakeErrors();
    EXPECT_THAT(errors, AllOf(Not(IsEmpty()), Each(HasSubstr("routines are running; no more start until some end"))));
    const Ref<Actions> probe = world.AddWith<Actions>(Inline::ActionsOf(""));
    EXPECT_FALSE(probe->actionsList->Execute({}).WasRefused()) << "what authored content starts runs again";
    Destroy(probe->Owner());
    return errors;
}

}  // namespace Testing

namespace Platform {

inline void PrintTo(const Value& value, std::ostream* out) { *out << (value.IsAbsent() ? "(absent)" : value.ToText()); }

}  // namespace Platform
