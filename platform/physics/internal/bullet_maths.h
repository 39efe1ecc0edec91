/*
 * Converts vectors and poses between the engine's types and Bullet's, by value and without any
 * scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/internal/geometry.h"

namespace Platform::Physics {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
    const Quaternion& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // This constructor takes w first, whereas Bullet's takes it last, so the order differs from
    // the conversion above.
    return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace Platform::Physics
