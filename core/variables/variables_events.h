/*
 * Registers listeners for variables and lists, and calls them when told of a change. Nothing here
 * watches the values: whoever writes one must call the matching `On` method itself. A removal
 * needs the same listener and the same name or object as the subscription did.
 */
#pragma once

#include "core/tessera.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"
#include "platform/object/value.h"
#include "platform/scene/scene_object.h"

namespace Tessera::Variables {

/// Who listens to which variables. Whatever is given an absent object does nothing.
class VariablesEvents {
public:
    /// With the variable's name.
    using VarEvent = Event<std::string_view>;
    using VarListener = Listener<std::string_view>;
    /// With the index, the element that was there, and the one that is there now.
    using ListEvent = Event<int, const Value&, const Value&>;
    using ListListener = Listener<int, const Value&, const Value&>;

    // The name is not checked against any variable, so a listener may be added before its variable
    // is defined.
    void SetOnChangeGlobal(const VarListener& action, std::string_view variableID);
    void RemoveChangeGlobal(const VarListener& action, std::string_view variableID);
    // The object is turned into its instance id at once, so a variable of the same name on another
    // object is not heard.
    void SetOnChangeLocal(const VarListener& action, Ref<SceneObject> object, std::string_view variableID);
    void RemoveChangeLocal(const VarListener& action, Ref<SceneObject> object, std::string_view variableID);

    /// `Any` hears of what each of the other three does, after them.
    void StartListenListAny(const ListListener& action, Ref<SceneObject> list) { Listen(onListAny, action, list); }
    // These three each hear of one sort of change: an element replaced, added or removed.
    void StartListenListChg(const ListListener& action, Ref<SceneObject> list) { Listen(onListChg, action, list); }
    void StartListenListAdd(const ListListener& action, Ref<SceneObject> list) { Listen(onListAdd, action, list); }
    void StartListenListRmv(const ListListener& action, Ref<SceneObject> list) { Listen(onListRmv, action, list); }
    void StopListenListAny(const ListListener& action, Ref<SceneObject> list) { Unlisten(onListAny, action, list); }
    void StopListenListChg(const ListListener& action, Ref<SceneObject> list) { Unlisten(onListChg, action, list); }
    void StopListenListAdd(const ListListener& action, Ref<SceneObject> list) { Unlisten(onListAdd, action, list); }
    void StopListenListRmv(const ListListener& action, Ref<SceneObject> list) { Unlisten(onListRmv, action, list); }

    // Call this after the write. Listeners get only the name, so one that reads the variable in an
    // earlier call would still find the old value.
    void OnChangeGlobal(std::string_view variableID) {
        // Most writes have nobody to tell.
        if (!onVariableChange.empty()) AnnounceChange(variableID);
    }
    void OnChangeLocal(Ref<SceneObject> object, std::string_view variableID);
    // The caller has to supply the old element, since no values are kept here.
    void OnListChange(Ref<SceneObject> list, int index, const Value& prevElem, const Value& newElem);
    void OnListAdd(Ref<SceneObject> list, int index, const Value& newElem);
    void OnListRemove(Ref<SceneObject> list, int index, const Value& prevElem);

    static std::string GetLocalID(const SceneObject& object, std::string_view variableID);
    // An object with the id 42 gives "list:42".
    static std::string GetListID(const SceneObject& list);

private:
    using ListTable = TextMap<ListEvent>;

    // The table is a parameter so that all four kinds of list listener share one way of building
    // the key and one test for an absent list.
    static void Listen(ListTable& table, const ListListener& action, Ref<SceneObject> list);
    static void Unlisten(ListTable& table, const ListListener& action, Ref<SceneObject> list);
    void AnnounceChange(std::string_view variableID);
    void Announce(const ListTable& table, Ref<SceneObject> list, int index, const Value& before, const Value& after);

    // Holds globals and locals side by side, as "hp" and "local:42:hp", so a listener to either
    // kind makes it non-empty for both.
    TextMap<VarEvent> onVariableChange;
    // `Announce` reads `onListAny` along with one of the other three, so a listener in both is
    // called twice for one change.
    ListTable onListAny, onListChg, onListAdd, onListRmv;
};

}  // namespace Tessera::Variables
