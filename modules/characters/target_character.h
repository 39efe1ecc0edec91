#pragma once

#include "core/targets/variable_change_event.h"
#include "modules/characters/character.h"

namespace Tessera::Characters {

/// A field that names a character. While it names none, it goes on giving the last one that it found; only an absent
/// invoker makes it forget.
struct TargetCharacter : VariableReferences {
    enum class Target { Player, Invoker, Character, LocalVariable, GlobalVariable, ListVariable };
    using ChangeEvent = VariableChangeEvent;

    TargetCharacter() = default;
    explicit TargetCharacter(Target target) : target(target) {}

    Target target = Target::Character;
    Ref<Character> character;
    /// While we listen: the variable that this reads has changed.
    ChangeEvent eventChangeVariable;

    /// An object stands for the character on or below it, or else for the one above it.
    Ref<Character> GetCharacter(Ref<SceneObject> invoker) const;

    void StartListeningVariableChanges(Ref<SceneObject> invoker);
    void StopListeningVariableChanges(Ref<SceneObject> invoker);

    std::string ToString() const;

    void Describe(Fields& fields);
    void AfterReading() const { TellOfUndefined(VariableKind()); }

private:
    std::optional<Variable::VarType> VariableKind() const;
    void ResolveInvoker(Ref<SceneObject> invoker) const;
    void ResolveVariable(const Value& value) const;
    void Search(SceneObject& object) const;

    mutable Ref<Character> cacheCharacter;
    /// The instance id of the object that was last searched.
    mutable int cacheCharacterID = 0;
};

}  // namespace Tessera::Characters
