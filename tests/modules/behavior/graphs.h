#pragma once

#include "modules/behavior/behavior.h"
#include "tests/core/logic.h"

// Behaviour graphs for tests, written inline.
namespace Testing {

using Agent = Tessera::Behavior::Behavior;

inline std::string GraphOf(std::string_view top) {
    return fmt::format(R"({{"$type": "BehaviorGraph", "root": {{"outputs": [{}]}}}})", top);
}

inline std::string Composite(std::string_view rule, const auto&... children) {
    return fmt::format(R"({{"$type": "NodeComposite", "composite": "{}", "outputs": [{}]}})", rule,
                       Joined(children...));
}

/// `rule` is the end of its class's name, and `settings` are its fields, each followed by a comma.
inline std::string Decorator(std::string_view rule, std::string_view child, std::string_view settings = {}) {
    return fmt::format(
        R"({{"$type": "NodeDecorator", "decorator": {{{} "$type": "NodeDecorator{}"}}, "outputs": [{}]}})", settings,
        rule, child);
}

inline std::string Task(std::string_view actions, std::string_view conditions = {}) {
    return fmt::format(R"({{"$type": "NodeTask", "actions": [{}], "conditions": [{}]}})", actions, conditions);
}

/// `node` with more fields.
inline std::string With(std::string_view fields, std::string_view node) {
    return fmt::format("{{{}, {}", fields, node.substr(1));
}

/// An object named "Agent" whose graph has `top` under its root. `settings` are fields, each followed by a comma.
inline std::string AgentRunning(std::string_view top, std::string_view settings = {}) {
    return fmt::format(R"({{"name": "Agent", "components": [{{"$type": "Behavior", {} "behaviorGraph": {}}}]}})",
                       settings, GraphOf(top));
}

inline Agent& AddAgent(World& world, std::string_view top, std::string_view settings = {}) {
    return *world.Add(AgentRunning(top, settings))->GetComponent<Agent>();
}

}  // namespace Testing
