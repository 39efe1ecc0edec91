/*
 * Tests whether a list holds an object, or how long it is. Both conditions look their list up with
 * the invoker at each check and answer false when there is none.
 */
#include "core/conditions/list_conditions.h"

#include <algorithm>

namespace Tessera::Variables {

void ConditionSceneObjectInList::Describe(Fields& fields) {
    fields("listVariables", listVariables);
    fields("containsObject", containsObject);
}

bool ConditionSceneObjectInList::Check(Ref<SceneObject> invoker) {
    const Ref<SceneObject> wanted = containsObject.GetSceneObject(invoker);
    const Ref<ListVariables> list = listVariables.GetListVariables(invoker);
    // With no object to look for, the answer is false before the search, so it cannot match an
    // element that holds none.
    if (!wanted || !list || list->type != Variable::DataType::SceneObject) return false;
    return std::ranges::any_of(
        list->Elements(), [&](const VariablePtr& element) { return element->Get().IfRef<SceneObject>() == wanted; });
}

void ConditionListVariableCount::Describe(Fields& fields) {
    fields("listVariable", listVariable);
    fields("comparison", comparison);
    fields("count", count);
}

bool ConditionListVariableCount::Check(Ref<SceneObject> invoker) {
    const Ref<ListVariables> list = listVariable.GetListVariables(invoker);
    // A missing list is not an empty one: `Equals` with a `count` of 0 is false here, and so is
    // `Different` with a `count` of 3.
    if (!list) return false;
    switch (comparison) {
        case Comparison::Equals: return list->Count() == count;
        case Comparison::Different: return list->Count() != count;
        case Comparison::LessThan: return list->Count() < count;
        case Comparison::GreaterThan: return list->Count() > count;
    }
    return false;
}

}  // namespace Tessera::Variables
