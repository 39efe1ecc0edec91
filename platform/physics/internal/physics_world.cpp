#include "platform/physics/internal/physics_world.h"

#include "platform/base/engine_local.h"
#include "platform/physics/rigidbody.h"

namespace Platform::Physics {
namespace {

EngineLocal<PhysicsWorld> current;

/// Whether its body is there only so that its volumes are heard, as a volume igniter adds one.
bool IsForVolumesOnly(const Body* body) { return body && body->owner->forVolumesOnly; }

/// A report needs a trigger, and on one side something that has a body or is a character. A body that is there only
/// for a volume's sake makes that volume hear solid colliders that never move as well; but two volumes without a body
/// of their own never notice each other.
bool CanMove(const ColliderProxy& collider) {
    return collider.isCharacter || (collider.body && !(collider.isTrigger && IsForVolumesOnly(collider.body)));
}

bool Hears(const ColliderProxy& volume, const ColliderProxy& other) {
    return volume.isTrigger && !other.isTrigger && IsForVolumesOnly(volume.body);
}

bool ReportsOverlap(const ColliderProxy& a, const ColliderProxy& b) {
    const bool sameThing = &a == &b || (a.body && a.body == b.body);
    return (a.isTrigger || b.isTrigger) && (CanMove(a) || CanMove(b) || Hears(a, b) || Hears(b, a)) && !sameThing &&
           a.MayMeet(b);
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
    int kind = -1;
    if (collider.IsPlaced() && collider.isTrigger) {
        kind = CanMove(collider) ? MOVING_TRIGGER : collider.body ? HEARING_TRIGGER : STILL_TRIGGER;
    } else if (collider.IsPlaced() && CanMove(collider)) {
        kind = MOVING_SOLID;
    }
    if (kind != collider.touchKind && collider.touchKind >= 0) touchers[collider.touchKind].Remove(collider);
    collider.touchKind = kind;
    if (kind >= 0) touchers[kind].Place(collider);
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
            if (simulation.Overlap(*collider, other)) volumes.Add({*collider, other});
        };
        // A report needs a trigger and a collider that moves, so each looks only among those that make up for what it
        // lacks. A moving trigger lacks nothing, and looks among all; a hearing one hears scenery as well.
        const auto lookAmong = [&](std::initializer_list<TouchKind> kinds) {
            for (const TouchKind kind : kinds) touchers[kind].ForEachIn(collider->bounds, test);
        };
        switch (collider->touchKind) {
            case STILL_TRIGGER: lookAmong({MOVING_SOLID, MOVING_TRIGGER}); break;
            case MOVING_SOLID: lookAmong({STILL_TRIGGER, MOVING_TRIGGER, HEARING_TRIGGER}); break;
            case MOVING_TRIGGER: tree.ForEachIn(collider->bounds, test); break;
            case HEARING_TRIGGER:
                lookAmong({MOVING_SOLID, MOVING_TRIGGER});
                simulation.ForEachSceneryIn(collider->bounds, test);
                break;
            default: lookAmong({MOVING_TRIGGER, HEARING_TRIGGER});
        }
    }
}

}  // namespace Platform::Physics
