#pragma once

#include "core/runtime/parameters.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Tessera::Core {

class IAction;
using ActionSpan = std::span<const Ref<IAction>>;

/// One step of authored logic. `target` is the invoker, which may be absent; `actions` is the list that runs this
/// action and `index` its place there. Both spans are good for as long as the action's routine runs.
///
/// Each longer form falls back on the shorter one, so override only the form you need. An error that an action raises
/// is logged and finishes its list.
class IAction : public Component {
public:
    /// True when that was all there was to do. False makes the list run `Execute`.
    virtual bool InstantExecute(Ref<SceneObject> target, ActionSpan actions, int index);
    virtual bool InstantExecute(Ref<SceneObject> target, ActionSpan actions, int index, Parameters parameters);

    /// The part that spans frames. It ends by yielding how many actions the list is to skip: 0 goes on with the next
    /// one, -1 runs this one again. A jump to before the first action restarts the list.
    virtual Routine Execute(Ref<SceneObject> target, ActionSpan actions, int index);
    virtual Routine Execute(Ref<SceneObject> target, ActionSpan actions, int index, Parameters parameters);

    /// Asks a running routine to end early.
    virtual void Stop() {}
};

/// An action that is always done at once and needs only the invoker, as most are.
class InstantAction : public IAction {
public:
    /// Defined once, in the core: a copy inlined beside some one action would guess at that action's `Perform`, and
    /// every other action, whichever copy the program kept, would pay for the guess.
    bool InstantExecute(Ref<SceneObject> target, ActionSpan, int, Parameters) final;

protected:
    virtual void Perform(Ref<SceneObject> target) = 0;
};

/// An action whose routine can be cut short. It clears `forceStop` as it starts, and looks at it every frame.
class StoppableAction : public IAction {
public:
    void Stop() override { forceStop = true; }

protected:
    bool forceStop = false;
};

}  // namespace Tessera::Core
