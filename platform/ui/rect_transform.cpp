#include "platform/ui/rect_transform.h"

#include "platform/object/methods.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"

namespace Platform {
namespace {

Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Stretch: return {{0, 0}, {1, 1}};
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
        case Anchor::StretchTop: return {{0, 1}, {1, 1}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}};
        default: {
            const Vector2 point = Vector2(int(anchor) % 3, int(anchor) / 3) / 2.0f;
            return {point, point};
        }
    }
}

/// Objects without a rectangle of their own hand that of their parent down.
std::optional<Rect> RectAbove(const SceneObject& object) {
    if (!object.Parent() || object.GetComponent<Canvas>()) return {};
    const Ref<RectTransform> above = object.Parent()->GetComponent<RectTransform>();
    return above ? above->GetRect() : RectAbove(*object.Parent());
}

}  // namespace

Rect RectTransform::Anchors() const {
    const Rect usual = AnchorsOf(anchor);
    return {anchorMin.value_or(usual.min), anchorMax.value_or(usual.max)};
}

void RectTransform::SetAnchors(Rect anchors) {
    if (anchors == Anchors()) return;
    anchorMin = anchors.min;
    anchorMax = anchors.max;
    Place();
}

Vector2 RectTransform::Pivot() const { return pivot.value_or(AnchorsOf(anchor).Center()); }

void RectTransform::SetAnchoredPosition(Vector2 newPosition) {
    if (newPosition == AnchoredPosition()) return;
    position = newPosition;
    placedAt.reset();
    Place();
}

void RectTransform::SetSizeDelta(Vector2 newSize) {
    if (std::exchange(size, newSize) != newSize) Place();
}

const Rect& RectTransform::GetRect() {
    if (!rect) Place();
    return *rect;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 point, Ref<Camera> camera) const {
    const Transform& transform = GetTransform();
    const Ray ray = camera ? camera->ScreenPointToRay(point) : Ray{Vector3(point, 0)};
    const float distance = DivideOr(glm::dot(transform.Position() - ray.origin, transform.Forward()),
                                    glm::dot(ray.direction, transform.Forward()), INFINITE);
    const Vector3 scale = transform.WorldScale();
    if (distance == INFINITE || (camera && distance < 0) || scale.x == 0 || scale.y == 0) return {};
    return Vector2(transform.PointToLocal(ray.At(distance)));
}

Vector2 RectTransform::LocalToScreen(Vector2 point, Ref<Camera> camera) const {
    const Vector3 inWorld = GetTransform().PointToWorld(Vector3(point, 0));
    return Vector2(camera ? camera->WorldToScreenPoint(inWorld) : inWorld);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> found = object.GetComponent<RectTransform>()) return *found;
    return *object.AddComponent<RectTransform>([](RectTransform& made) { made.anchor = Anchor::Stretch; });
}

Vector2 RectTransform::Drift() const {
    return placedAt ? Vector2(GetTransform().LocalPosition()) - *placedAt : Vector2();
}

void RectTransform::Place() { PlaceIn(RectAbove(Owner())); }

void RectTransform::PlaceIn(const std::optional<Rect>& parent) {
    const Rect anchors = Anchors();
    const Rect span = parent ? Rect{parent->At(anchors.min), parent->At(anchors.max)} : Rect();
    const Vector2 whole = span.Size() + size, corner = -whole * Pivot();
    rect = {corner, corner + whole};
    if (!parent) return;

    position += Drift();
    Transform& transform = GetTransform();
    transform.SetLocalPosition(Vector3(span.At(Pivot()) + position, transform.LocalPosition().z));
    placedAt = Vector2(transform.LocalPosition());
}

void RectTransform::ParentChanged() {
    placedAt.reset();
    Place();
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", anchor);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("position", position);
    fields("size", size);
}

void RectTransform::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
    methods("SetSize", &RectTransform::SetSize);
}

}  // namespace Platform
