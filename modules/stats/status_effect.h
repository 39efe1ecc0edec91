#pragma once

#include <array>

#include "modules/stats/definitions.h"

namespace Platform {
class SceneObject;
}

namespace Tessera::Core {
class Actions;
class IActionsList;
}  // namespace Tessera::Core

namespace Tessera {

/// A condition that an object is in, for a time or until it is lifted. It stacks, and each entry of the stack runs its
/// own copies of three lists of actions.
struct StatusEffect : StatsDefinition {
    enum class Type { Positive, Negative, Other };
    class Runtime;

    Type type = Type::Positive;
    bool hasDuration = false;
    /// Seconds of game time.
    float duration = 60;
    int maxStack = 1;
    /// Each is on a template, and is optional.
    Ref<IActionsList> actionsOnStart, actionsWhileActive, actionsOnEnd;

    void Describe(Fields& fields);
};

/// One entry of a stack. Once it has ended or been discarded, it starts nothing more.
class StatusEffect::Runtime {
public:
    Runtime(const StatusEffect& definition, float startTime);

    /// The game time at which it started.
    const float time;

    void OnStart(Ref<SceneObject> invoker) const;
    /// Starts the while-active list again, unless it is running.
    void OnUpdate(Ref<SceneObject> invoker) const;
    /// Runs the end list. Each copy is destroyed as soon as it is not running.
    void OnEnd(Ref<SceneObject> invoker);
    /// Ends it without the end list. A run that is under way finishes, and then its copy goes.
    void Release();

    /// Whether any of its copies is still running.
    bool IsBusy() const;

private:
    std::array<Ref<Actions>, 3> Copies() const { return {onStart, whileActive, onEnd}; }
    void LetCopiesGo() const;

    Ref<Actions> onStart, whileActive, onEnd;
    bool ended = false;
};

/// A `StatusEffect` that others can refer to.
class StatusEffectAsset : public DefinitionAsset {
public:
    StatusEffect statusEffect;

    void Describe(Fields& fields) override;
};

}  // namespace Tessera
