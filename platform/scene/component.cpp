/*
 * Connects a component to the systems that drive it. Enabling goes through Lifecycle, which makes
 * the resulting callbacks, and routines go to Scheduler with this component as their owner. Name()
 * and Path() still answer when there is no owner.
 */
#include "platform/scene/component.h"

#include "platform/object/methods.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace Platform {
namespace {

// Taken by value, so that the coroutine owns a share of the function through the wait; a reference
// would dangle once CallAfter() returned.
Routine WaitThenCall(float seconds, std::shared_ptr<std::function<void()>> function) {
    co_yield WaitSeconds{seconds};
    (*function)();
}

}  // namespace

void Component::SetEnabled(bool enable) {
    enabledSelf = enable;
    // Enabled() or Disabled() may run inside this call. Setting the same value again tells the
    // component nothing new.
    if (owner) Lifecycle::Current().Reconcile(*this);
}

bool Component::IsLeavingWithScene() const { return owner && owner->GetScene().IsClosing(); }

RoutineHandle Component::StartOwn(Routine routine) {
    return Scheduler::Current().Start(*this, std::move(routine), Work::Own);
}

RoutineHandle Component::StartAuthored(Routine routine) {
    return Scheduler::Current().Start(*this, std::move(routine), Work::Authored);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> function) {
    // Kept here, so that a refused start can still call it.
    const auto kept = std::make_shared<std::function<void()>>(std::move(function));
    RoutineHandle call = StartOwn(WaitThenCall(seconds, kept));
    if (call.WasRefused()) (*kept)();
    return call;
}

void Component::StopAllRoutines() {
    if (newestRoutine) Scheduler::Current().StopAllOn(*this);
}

const std::string& Component::Name() const { return owner ? owner->Name() : Type().name; }

std::string Component::Path() const { return (owner ? owner->Path() : "(destroyed)") + ":" + Type().name; }

void Component::DescribeMethods(Methods& methods) { methods("SetEnabled", &Component::SetEnabled); }

}  // namespace Platform
