#pragma once

#include "core/runtime/igniter.h"
#include "core/variables/variable_listener.h"

namespace Tessera::Core {

// Those that listen do so from their first frame until they are destroyed, even while they are disabled.

/// Fires on an event of the event bus, with the object that came with it.
class IgniterEventReceive : public Igniter {
public:
    /// Blanks are left out of it, whereas a sender's become "-". So "my event" hears "myevent", and not "my event".
    std::string eventName = "my-event";
    VariableProperty storeInvoker;

    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Destroyed() override;

private:
    void OnReceiveEvent(Ref<SceneObject> invoker);

    std::optional<std::string> subscribedName;
};

/// Fires when a change to a variable is announced.
class IgniterVariable : public Igniter {
public:
    VariableProperty variable;

    void Describe(Fields& fields) override;
    void FirstFrame() override { GetListener().Subscribe(variable, Owner()); }
    void Destroyed() override { GetListener().Unsubscribe(variable, Owner()); }

private:
    VariableListener GetListener() { return {{this, &IgniterVariable::OnVariable}, {this, &IgniterVariable::OnList}}; }
    void OnVariable(std::string_view) { ExecuteTrigger(); }
    void OnList(int, const Value&, const Value&) { ExecuteTrigger(); }
};

/// Fires as any profile is saved, in time for what it changes to be saved too.
class IgniterOnSave : public Igniter {
public:
    void FirstFrame() override;
    void Destroyed() override;

private:
    void OnSave(int) { ExecuteTrigger(); }
};

/// Fires a frame after any profile has been loaded.
class IgniterOnLoad : public Igniter {
public:
    void FirstFrame() override;
    void Destroyed() override;

private:
    void OnLoad(int);
    Routine FireNextFrame();
};

/// Fires only when its `ExecuteTrigger` is called, and stores the target that it is given.
class IgniterInvoke : public Igniter {
public:
    VariableProperty storeInvoker;

    void Describe(Fields& fields) override;
    void ExecuteTrigger(Ref<SceneObject> target = {}, Parameters parameters = {}) override;
};

}  // namespace Tessera::Core
