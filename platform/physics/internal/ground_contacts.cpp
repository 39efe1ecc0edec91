/*
 * Turns contacts that would push a convex body down through an upward mesh triangle into ones that
 * push it up. Bullet calls back for contacts added on flagged scenery, and the callback rewrites
 * the point in place before the solver reads it.
 */
#include "platform/physics/internal/ground_contacts.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace Platform::Physics {
namespace {

/// The cosine of the steepest face that counts as ground.
constexpr float LEAST_GROUND_UP = 0.5f;
/// A contact pushes underground when its normal is this far against the face's.
constexpr float AGAINST = -0.2f;

bool IsTriangle(const btCollisionObjectWrapper& side) {
    return side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

btVector3 FrontOf(const btCollisionObjectWrapper& triangle) {
    const btVector3* corners = static_cast<const btTriangleShape*>(triangle.getCollisionShape())->m_vertices1;
    const btVector3 wound = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    // The winding decides the front: corners counterclockwise as seen from above give a normal
    // that points up.
    return (triangle.getWorldTransform().getBasis() * wound).safeNormalize();
}

btVector3 FarthestAlong(const btCollisionObjectWrapper& convex, const btVector3& direction) {
    const btTransform& pose = convex.getWorldTransform();
    const auto& shape = *static_cast<const btConvexShape*>(convex.getCollisionShape());
    return pose * shape.localGetSupportingVertex(direction * pose.getBasis());
}

/// The solver ignores the result.
bool CorrectContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int, int) {
    const bool groundIsB = IsTriangle(*b);
    const btCollisionObjectWrapper &ground = groundIsB ? *b : *a, &body = groundIsB ? *a : *b;
    if (!IsTriangle(ground) || !body.getCollisionShape()->isConvex()) return false;

    // A contact's normal points from B to A.
    const btVector3 up = FrontOf(ground), normal = groundIsB ? up : -up;
    // With the ground as B and `up` at (0, 1, 0), a normal of (0, -1, 0) gives -1 and is
    // corrected; a sideways one gives 0 and is left.
    if (up.y() < LEAST_GROUND_UP || contact.m_normalWorldOnB.dot(normal) > AGAINST) return false;

    const btVector3 deepest = FarthestAlong(body, -up);
    // Negative below the face: ground at height 0 and a deepest point at -0.3 give -0.3.
    contact.m_distance1 = (deepest - (groundIsB ? contact.m_positionWorldOnB : contact.m_positionWorldOnA)).dot(up);
    const btVector3 onGround = deepest - up * contact.m_distance1;
    contact.m_normalWorldOnB = normal;
    contact.m_positionWorldOnA = groundIsB ? deepest : onGround;
    contact.m_positionWorldOnB = groundIsB ? onGround : deepest;
    // Bullet recomputes world positions and depth from these local points in later steps, so old
    // ones would undo the correction.
    contact.m_localPointA = a->getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnA);
    contact.m_localPointB = b->getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnB);
    return true;
}

}  // namespace

void PushOutOfGroundUpward(btCollisionObject& scenery) {
    // One callback serves the whole program; the flag picks the objects it is called for.
    gContactAddedCallback = CorrectContact;
    scenery.setCollisionFlags(scenery.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

}  // namespace Platform::Physics
