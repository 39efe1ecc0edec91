/*
 * Turns a field's setting into a character, and reports changes of the variable it may read.
 * `GetCharacter` goes by `target`, and its branches work by updating `cacheCharacter`, which is
 * then returned; a branch that finds nothing to resolve can leave the earlier result standing.
 * `VariableKind` decides whether the listening calls have anything to do.
 */
#include "modules/characters/target_character.h"

#include "core/services/hooks.h"

namespace Tessera::Characters {

Ref<Character> TargetCharacter::GetCharacter(Ref<SceneObject> invoker) const {
    switch (target) {
        case Target::Player:
            if (const Ref<HookPlayer> hook = HookPlayer::Instance()) cacheCharacter = hook->Get<Character>();
            break;
        case Target::Invoker: ResolveInvoker(invoker); break;
        case Target::Character:
            if (character) cacheCharacter = character;
            break;
        case Target::LocalVariable: ResolveVariable(local.Get(invoker)); break;
        case Target::GlobalVariable: ResolveVariable(global.Get()); break;
        case Target::ListVariable: ResolveVariable(list.Get(invoker)); break;
    }
    return cacheCharacter;
}

void TargetCharacter::ResolveInvoker(Ref<SceneObject> invoker) const {
    if (!invoker) {
        cacheCharacter = {};
    } else if (!cacheCharacter || invoker->InstanceId() != cacheCharacterID) {
        Search(*invoker);
    }
}

void TargetCharacter::ResolveVariable(const Value& value) const {
    const Ref<SceneObject> object = value.IfRef<SceneObject>();
    // A variable that holds the cached character's own object skips the search. One that holds a
    // parent or child of it is searched on each call, since the owner differs.
    if (object && !(cacheCharacter && &cacheCharacter->Owner() == object.Get())) Search(*object);
}

void TargetCharacter::Search(SceneObject& object) const {
    cacheCharacter = object.GetComponentInChildren<Character>();
    // Parents are tried second, so a character on or below the object wins over one above it.
    if (!cacheCharacter) cacheCharacter = object.GetComponentInParent<Character>();
    cacheCharacterID = object.InstanceId();
}

std::optional<Variable::VarType> TargetCharacter::VariableKind() const {
    switch (target) {
        case Target::LocalVariable: return Variable::VarType::LocalVariable;
        case Target::GlobalVariable: return Variable::VarType::GlobalVariable;
        case Target::ListVariable: return Variable::VarType::ListVariable;
        default: return {};
    }
}

// The kind is worked out from `target` at the time of the call, here and when stopping. Changing
// `target` between the two would make the stop ask for another kind, or do nothing.
void TargetCharacter::StartListeningVariableChanges(Ref<SceneObject> invoker) {
    if (const auto kind = VariableKind()) eventChangeVariable.StartListening(*this, *kind, invoker);
}

void TargetCharacter::StopListeningVariableChanges(Ref<SceneObject> invoker) {
    if (const auto kind = VariableKind()) eventChangeVariable.StopListening(*this, *kind, invoker);
}

std::string TargetCharacter::ToString() const {
    switch (target) {
        case Target::Player:
        case Target::Invoker: return std::string(EnumName(target));
        case Target::Character: return character ? character->Name() : "(none)";
        case Target::LocalVariable: return local.ToString();
        case Target::GlobalVariable: return global.ToString();
        case Target::ListVariable: return list.ToString();
    }
    // Reached when `target` holds a number outside the enumeration.
    return "(unknown)";
}

void TargetCharacter::Describe(Fields& fields) {
    fields.Short("target", target);
    fields("character", character);
    VariableReferences::Describe(fields);
}

}  // namespace Tessera::Characters
