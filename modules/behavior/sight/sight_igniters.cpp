/*
 * Turns changes of sight into triggers. FirstFrame starts a routine that waits a frame, finds the
 * observer's Perception and has the derived class register its targets. From then on that
 * Perception's physics step leads to OnSense, and FireFor lets through only the wanted kind of
 * change. The group igniter also listens to its list, so that the watched targets follow the
 * members.
 */
#include "modules/behavior/sight/sight_igniters.h"

#include <fmt/format.h>

#include "core/variables/variables_manager.h"
#include "platform/base/log.h"

namespace Tessera::Behavior {
namespace {

std::string NameOf(Ref<SceneObject> object) { return object ? object->Name() : "(none)"; }

}  // namespace

void SightIgniter::FirstFrame() {
    hadFirstFrame = true;
    beginning = StartOwn(BeginNextFrame());
}

void SightIgniter::Enabled() {
    // The last test keeps a second routine from starting while an earlier one still waits for its
    // frame.
    if (hadFirstFrame && !IsWatching() && !beginning.IsRunning()) beginning = StartOwn(BeginNextFrame());
}

Routine SightIgniter::BeginNextFrame() {
    // Whatever fills in our variables at the start has then had its turn.
    co_yield NextFrame{};
    cacheObserver = observer.GetComponent<Perception>(Owner());
    if (cacheObserver) BeginWatching();
}

void SightIgniter::Watch(Ref<SceneObject> target) {
    if (cacheObserver)
        cacheObserver->StartListenPerceptron(Perception::Type::Sight, target, {this, &SightIgniter::OnSense});
}

void SightIgniter::Unwatch(Ref<SceneObject> target) {
    if (cacheObserver)
        cacheObserver->StopListenPerceptron(Perception::Type::Sight, target, {this, &SightIgniter::OnSense});
}

void SightIgniter::FireFor(bool inSight, Ref<SceneObject> observerObject) {
    // With OnLoseSight a loss gives false == false and fires, while a gain gives true == false and
    // does not.
    if (inSight == (when == Operation::OnSight)) ExecuteTrigger(observerObject);
}

void SightIgniter::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("observer", observer);
    fields("when", when);
}

void IgniterLineOfSight::BeginWatching() {
    watched = target.GetSceneObject(Owner());
    Watch(watched);
}

void IgniterLineOfSight::OnSense(bool inSight, Ref<SceneObject>) {
    // The observer is asked for again, so a reference to the player follows whoever that is now.
    if (const Ref<SceneObject> observerObject = observer.GetSceneObject(Owner())) FireFor(inSight, observerObject);
}

void IgniterLineOfSight::Describe(Fields& fields) {
    SightIgniter::Describe(fields);
    fields("target", target);
}

void IgniterGroupInSight::BeginWatching() {
    // Ends the subscription to the list of an earlier start before `cacheList` is overwritten and
    // that list can no longer be reached.
    ForgetList();
    cacheList = listVariables.GetListVariables(Owner());
    if (!cacheList) return;
    VariablesManager::events->StartListenListAny({this, &IgniterGroupInSight::OnListCallback}, cacheList->Owner());

    Log::Info(fmt::format("Count: {}", cacheList->Count()));
    // The loop walks a copy, so it does not depend on the list staying unchanged. An element
    // without an object gives a null reference, which the perceptron ignores.
    for (const VariablePtr& element : std::deque(cacheList->Elements())) {
        const Ref<SceneObject> member = element->Get().IfRef<SceneObject>();
        Log::Info("Registering: " + NameOf(member));
        Watch(member);
    }
}

void IgniterGroupInSight::OnListCallback(int, const Value& previous, const Value& next) {
    if (!cacheList) return;
    // When an entry goes from A to B, this stops listening to A and starts on B; a side without an
    // object is skipped.
    Unwatch(previous.IfRef<SceneObject>());
    Watch(next.IfRef<SceneObject>());
}

void IgniterGroupInSight::OnSense(bool inSight, Ref<SceneObject> seen) {
    Log::Info("Callback: " + NameOf(seen));
    // Stored before firing, so that whatever is triggered can already read it.
    storeObserved.Set(seen, Owner());
    FireFor(inSight, cacheObserver ? Ref(cacheObserver->Owner()) : observer.GetSceneObject(Owner()));
}

void IgniterGroupInSight::ForgetList() {
    if (!cacheList) return;
    VariablesManager::events->StopListenListAny({this, &IgniterGroupInSight::OnListCallback}, cacheList->Owner());
}

void IgniterGroupInSight::Destroyed() {
    if (!isExitingApplication) ForgetList();
}

void IgniterGroupInSight::Describe(Fields& fields) {
    SightIgniter::Describe(fields);
    fields("listVariables", listVariables);
    fields("storeObserved", storeObserved);
}

}  // namespace Tessera::Behavior
