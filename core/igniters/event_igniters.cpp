/*
 * Ties igniters to the event bus and the save manager, and passes a given target on to the
 * trigger. What `FirstFrame` adds, `Destroyed` takes off with the same object and method, except
 * while the application is exiting. Stored invokers are written before the trigger runs.
 */
#include "core/igniters/event_igniters.h"

#include "core/saveload/save_load_manager.h"
#include "core/services/event_dispatch_manager.h"

namespace Tessera::Core {
namespace {

std::string WithoutBlanks(std::string text) {
    std::erase_if(text,
                  [](char letter) { return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r'; });
    return text;
}

}  // namespace

void IgniterEventReceive::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("eventName", eventName);
    fields("storeInvoker", storeInvoker);
}

void IgniterEventReceive::FirstFrame() {
    // The name is kept as it was subscribed, because `eventName` is public and may have changed by
    // the time `Destroyed` has to unsubscribe.
    subscribedName = WithoutBlanks(eventName);
    EventDispatchManager::Instance()->Subscribe(*subscribedName, {this, &IgniterEventReceive::OnReceiveEvent});
}

void IgniterEventReceive::Destroyed() {
    // An igniter destroyed before its first frame has no name here, and so nothing to take off.
    if (!subscribedName || EventDispatchManager::IsExiting()) return;
    EventDispatchManager::Instance()->Unsubscribe(*subscribedName, {this, &IgniterEventReceive::OnReceiveEvent});
}

void IgniterEventReceive::OnReceiveEvent(Ref<SceneObject> invoker) {
    storeInvoker.Set(invoker, invoker);
    ExecuteTrigger(invoker);
}

void IgniterVariable::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("variable", variable);
}

void IgniterOnSave::FirstFrame() { SaveLoadManager::Instance()->onSave.Add(this, &IgniterOnSave::OnSave); }

void IgniterOnSave::Destroyed() {
    if (!isExitingApplication) SaveLoadManager::Instance()->onSave.Remove(this, &IgniterOnSave::OnSave);
}

void IgniterOnLoad::FirstFrame() { SaveLoadManager::Instance()->onLoad.Add(this, &IgniterOnLoad::OnLoad); }

void IgniterOnLoad::Destroyed() {
    if (!isExitingApplication) SaveLoadManager::Instance()->onLoad.Remove(this, &IgniterOnLoad::OnLoad);
}

void IgniterOnLoad::OnLoad(int) {
    // A load that finds the object inactive is dropped, not kept until the object becomes active.
    if (Owner().IsActiveInScene()) StartAuthored(FireNextFrame());
}

Routine IgniterOnLoad::FireNextFrame() {
    co_yield NextFrame{};
    ExecuteTrigger();
}

void IgniterInvoke::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("storeInvoker", storeInvoker);
}

void IgniterInvoke::ExecuteTrigger(Ref<SceneObject> target, Parameters parameters) {
    // Without a target the variable keeps its earlier value, but the trigger still runs.
    if (target) storeInvoker.Set(target);
    Igniter::ExecuteTrigger(target, parameters);
}

}  // namespace Tessera::Core
