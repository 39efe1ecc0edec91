/*
 * Keeps a local pose and derives the world pose from it on demand. A setter stores the local value
 * and calls `Invalidate`, which marks this transform and all below it stale and tells the
 * watchers; the next read goes through `Refresh`, which brings the transforms above up to date
 * first. `Invalidate` may stop at a stale transform because everything below that is stale
 * already.
 */
#include "platform/scene/transform.h"

#include "platform/base/log.h"
#include "platform/object/fields.h"

namespace Platform {
namespace {

Vector3 Unscaled(Vector3 v, Vector3 scale, Vector3 fallback) {
    return {DivideOr(v.x, scale.x, fallback.x), DivideOr(v.y, scale.y, fallback.y), DivideOr(v.z, scale.z, fallback.z)};
}

}  // namespace

const Transform* Transform::Above() const { return object->parent ? object->parent->transform : nullptr; }

bool Transform::Accepts(bool finite) const {
    if (!finite) Log::Error("A pose that is not finite was refused", Path());
    return finite;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition || !Accepts(IsFinite(position))) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation) return;
    // Also refuses finite components so large that their squares overflow to infinity.
    const float squaredLength = glm::dot(rotation, rotation);
    if (!Accepts(std::isfinite(squaredLength))) return;
    localRotation = std::abs(squaredLength - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale || !Accepts(IsFinite(scale))) return;
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Above() ? Above()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Above() ? glm::conjugate(Above()->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::WorldScale() const {
    // Refreshed although the local scale needs no cache, so that this read too lets watchers hear
    // of the next change.
    if (!Above()) return Refreshed().localScale;
    // Projecting each column on its own axis, instead of taking its length, keeps the sign of a
    // mirrored scale.
    const Matrix4& matrix = WorldMatrix();
    return {glm::dot(Vector3(matrix[0]), Right()), glm::dot(Vector3(matrix[1]), Up()),
            glm::dot(Vector3(matrix[2]), Forward())};
}

void Transform::SetWorldScale(Vector3 scale) {
    // Rounding alone must not creep into the scale of an object that changes parent again and again.
    if (Approximately(scale, WorldScale())) return;
    // With a local scale of one, `WorldScale` tells what the parents contribute. Under a parent
    // scaled by 2, a wanted 6 gives 6 / 2 = 3.
    SetLocalScale(Vector3(1));
    SetLocalScale(Unscaled(scale, WorldScale(), scale));
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    if (!IsZero(point - Position())) SetRotation(LookRotation(point - Position(), up));
}

Vector3 Transform::PointToLocal(Vector3 world) const {
    const Vector3 inParent = Above() ? Above()->PointToLocal(world) : world;
    return Unscaled(glm::conjugate(localRotation) * (inParent - localPosition), localScale, {});
}

void Transform::Watch(PoseWatcher& watcher) {
    // On a stale transform `Invalidate` returns early, so without this read the new watcher would
    // miss the next change.
    Refreshed();
    watcher.place = watchers.size();
    watchers.push_back(&watcher);
}

void Transform::Unwatch(PoseWatcher& watcher) {
    if (watcher.place >= watchers.size() || watchers[watcher.place] != &watcher) return;
    watchers[watcher.place] = nullptr;
    // Closes the gaps only once they are more than half: of four watchers, the first two to go
    // leave gaps, and the third leads to a tidy-up.
    if (++gaps * 2 <= watchers.size()) return;
    std::erase(watchers, nullptr);
    gaps = 0;
    for (std::size_t i = 0; i < watchers.size(); ++i) watchers[i]->place = i;
}

void Transform::Describe(Fields& fields) {
    fields("localPosition", localPosition);
    fields("localRotation", localRotation);
    fields("localScale", localScale);
}

void Transform::Refresh() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    worldMatrix = Matrix4(Vector4(axes[0] * localScale.x, 0), Vector4(axes[1] * localScale.y, 0),
                          Vector4(axes[2] * localScale.z, 0), Vector4(localPosition, 1));
    worldRotation = localRotation;
    if (const Transform* above = Above()) {
        // `WorldMatrix()` refreshes the parent, so its `worldRotation` can be read directly
        // afterwards; the order matters.
        worldMatrix = above->WorldMatrix() * worldMatrix;
        worldRotation = above->worldRotation * localRotation;
    }
    stale = false;
    ++version;
}

void Transform::Invalidate() {
    if (std::exchange(stale, true)) return;
    for (PoseWatcher* watcher : watchers) {
        if (watcher) watcher->PoseChanged();
    }
    for (const auto& child : object->children) child->transform->Invalidate();
}

}  // namespace Platform
