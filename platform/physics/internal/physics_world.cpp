#include "platform/physics/internal/physics_world.h"

#include "platform/base/engine_local.h"
#include "platform/physics/rigidbody.h"

namespace Platform::Physics {
namespace {

EngineLocal<PhysicsWorld> current;

bool IsVolume(TouchKind kind) { return kind == BODILESS_VOLUME || kind == VOLUME_ON_BODY || kind == HEARING_VOLUME; }

/// A body that was not given only so that a volume is heard; a character controller is as good.
bool HasOwnBody(TouchKind kind) { return kind == SOLID_ON_BODY || kind == VOLUME_ON_BODY; }

/// An overlap is reported when one of the two is a volume and one has a body of its own. A hearing volume, whose body
/// is there only so that it is heard, hears solid colliders as well, even those without a body; but two volumes without
/// a body of their own never notice each other.
bool IsReported(TouchKind a, TouchKind b) {
    const auto hears = [](TouchKind volume, TouchKind other) { return volume == HEARING_VOLUME && !IsVolume(other); };
    return (IsVolume(a) || IsVolume(b)) && (HasOwnBody(a) || HasOwnBody(b) || hears(a, b) || hears(b, a));
}

TouchKind KindOf(const ColliderProxy& collider) {
    // A solid collider counts any body, a volume igniter's as well.
    if (!collider.isTrigger) return collider.body || collider.isCharacter ? SOLID_ON_BODY : SCENERY;
    if (collider.isCharacter || (collider.body && !collider.body->owner->forVolumesOnly)) return VOLUME_ON_BODY;
    return collider.body ? HEARING_VOLUME : BODILESS_VOLUME;
}

bool ReportsOverlap(const ColliderProxy& a, const ColliderProxy& b) {
    const bool sameThing = &a == &b || (a.body && a.body == b.body);
    return IsReported(TouchKind(a.touchKind), TouchKind(b.touchKind)) && !sameThing && a.MayMeet(b);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return *current; }

PhysicsWorld* PhysicsWorld::IfUsed() { return current.IfMade(); }

void PhysicsWorld::Add(ColliderProxy& collider) {
    collider.serial = ++lastSerial;
    collider.collider->GetTransform().Watch(collider);
    collider.Invalidate(ColliderProxy::ROLE);
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
    collider.serial = 0;
    collider.collider->GetTransform().Unwatch(collider);
    collider.JoinBody(nullptr);
    tree.Remove(collider);
    SortForTouches(collider);
    simulation.UpdateScenery(collider);
    // Each leaves a gap in the lists, so that many may go at once.
    if (std::exchange(collider.awaitsRefresh, false)) stale[collider.staleAt] = nullptr;
    if (std::exchange(collider.changed, false)) changedSinceStep[collider.changedAt] = nullptr;
}

void PhysicsWorld::RefreshLater(ColliderProxy& collider) {
    if (std::exchange(collider.awaitsRefresh, true)) return;
    collider.staleAt = stale.size();
    stale.push_back(&collider);
}

void PhysicsWorld::RefreshColliders() {
    // By index: a bad size is logged, and whoever listens to the log may move things.
    for (std::size_t i = 0; i < stale.size(); ++i) {
        if (!stale[i]) continue;
        ColliderProxy& collider = *stale[i];
        collider.awaitsRefresh = false;
        if (!collider.Refresh()) continue;
        collider.shape ? tree.Place(collider) : tree.Remove(collider);
        SortForTouches(collider);
        if (!std::exchange(collider.changed, true)) {
            collider.changedAt = changedSinceStep.size();
            changedSinceStep.push_back(&collider);
        }
    }
    stale.clear();
    tree.Rebalance();
    for (ColliderTree& kind : touchers) kind.Rebalance();
}

void PhysicsWorld::SortForTouches(ColliderProxy& collider) {
    const int kind = collider.IsPlaced() ? KindOf(collider) : -1;
    const auto hasTree = [](int kind) { return kind >= 0 && kind < SCENERY; };
    if (kind != collider.touchKind && hasTree(collider.touchKind)) touchers[collider.touchKind].Remove(collider);
    collider.touchKind = kind;
    if (hasTree(kind)) touchers[kind].Place(collider);
}

const ColliderTree& PhysicsWorld::Colliders() {
    RefreshColliders();
    return tree;
}

Body* PhysicsWorld::BodyOf(const Collider& collider) {
    const SceneObject* owner = &collider.Owner();
    if (lastBody.owner != owner || lastBody.roleChanges != roleChanges) {
        lastBody = {owner, Body::Of(collider.AttachedBody()), roleChanges};
    }
    return lastBody.body;
}

void PhysicsWorld::Add(Body& body) {
    RolesChanged();
    body.serial = ++lastSerial;
    simulation.Add(body);
    body.owner->Owner().FindInTree(Inactive::Skip, [](SceneObject& object) {
        for (const Ref<Collider> collider : object.GetComponents<Collider>()) {
            if (collider->proxy) collider->proxy->Invalidate(ColliderProxy::ROLE);
        }
        return false;
    });
}

void PhysicsWorld::Remove(Body& body) {
    RolesChanged();
    simulation.Remove(body);
    while (!body.Colliders().empty()) {
        ColliderProxy& collider = *body.Colliders().back();
        collider.JoinBody(nullptr);
        collider.Invalidate(ColliderProxy::ROLE);
    }
}

void PhysicsWorld::Refresh(Body& body) {
    RefreshColliders();
    simulation.Refresh(body);
}

void PhysicsWorld::Step(float seconds) {
    RefreshColliders();
    for (ColliderProxy* collider : changedSinceStep) {
        if (collider) simulation.UpdateScenery(*collider);
    }
    simulation.Step(seconds, tree, contacts);

    // The step moves only colliders that have a body, so the scenery is still as it was entered.
    RefreshColliders();
    FindVolumeTouches();
    for (ColliderProxy* collider : changedSinceStep) {
        if (collider) collider->changed = false;
    }
    changedSinceStep.clear();

    volumes.Deliver();
    contacts.Deliver();
}

void PhysicsWorld::FindVolumeTouches() {
    const auto isAsItWas = [](Ref<Collider> collider) {
        return collider && collider->proxy->IsPlaced() && !collider->proxy->changed;
    };
    for (const Touch& touch : volumes.Previous()) {
        if (isAsItWas(touch.contact.own) && isAsItWas(touch.contact.other)) volumes.Add(touch);
    }
    for (const ColliderProxy* collider : changedSinceStep) {
        if (!collider || !collider->IsPlaced()) continue;
        const auto test = [&](const ColliderProxy& other) {
            const bool othersTurn = other.changed && other.serial < collider->serial;
            if (othersTurn || !ReportsOverlap(*collider, other)) return;
            if (collider->Overlaps(other)) volumes.Add({*collider, other});
        };
        // Each looks only among the kinds that it can be reported with. One that can be reported with any looks among
        // all at once.
        const auto kind = TouchKind(collider->touchKind);
        bool withAny = true;
        for (int other = 0; other < TOUCH_KINDS; ++other) withAny &= IsReported(kind, TouchKind(other));
        if (withAny) {
            tree.ForEachIn(collider->bounds, test);
            continue;
        }
        for (int other = 0; other < TOUCH_KINDS; ++other) {
            if (!IsReported(kind, TouchKind(other))) continue;
            other == SCENERY ? simulation.ForEachSceneryIn(collider->bounds, test)
                             : touchers[other].ForEachIn(collider->bounds, test);
        }
    }
}

}  // namespace Platform::Physics
