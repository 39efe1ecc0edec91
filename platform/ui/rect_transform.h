#pragma once

#include <optional>

#include "platform/base/rect.h"
#include "platform/scene/component.h"

namespace Platform {

class Camera;

/// The usual ways to hang a rectangle in its parent. Each stands for two anchors and a pivot.
// clang-format off
enum class Anchor {
    BottomLeft, Bottom, BottomRight,
    Left, Center, Right,
    TopLeft, Top, TopRight,
    Stretch, StretchBottom, StretchTop, StretchLeft, StretchRight,
};
// clang-format on

/// A rectangle on a canvas, hung in the rectangle of the nearest ancestor that has one.
///
/// It keeps its object's transform at the pivot, so rotation and scale go round that. Moving the transform by other
/// means moves the rectangle too.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle. Where the two differ, this one stretches with the parent.
    Rect Anchors() const;
    void SetAnchors(Rect anchors);
    /// A fraction of its own rectangle.
    Vector2 Pivot() const;

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return position + Drift(); }
    void SetAnchoredPosition(Vector2 newPosition);
    /// What it has beyond the distance between its anchors; all of its size, unless it stretches.
    void SetSizeDelta(Vector2 newSize);
    /// Its whole size, whatever the anchors.
    void SetSize(Vector2 newSize) { SetSizeDelta(newSize - GetRect().Size() + size); }

    /// In its own coordinates, in which the pivot is zero.
    const Rect& GetRect();

    /// Where a screen point falls in its own coordinates, if it does. `camera` is absent for an overlay canvas.
    std::optional<Vector2> ScreenToLocal(Vector2 point, Ref<Camera> camera) const;
    Vector2 LocalToScreen(Vector2 point, Ref<Camera> camera) const;

    /// That of `object`; one that fills its parent is added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// For the canvas, every frame. Nothing to hang in leaves the transform alone.
    void PlaceIn(const std::optional<Rect>& parent);

    void Created() override { Place(); }
    void ParentChanged() override;
    void FieldsChanged() override { Place(); }
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    void Place();
    Vector2 Drift() const;

    Anchor anchor = Anchor::Center;
    /// Each overrides its share of `anchor`.
    std::optional<Vector2> anchorMin, anchorMax, pivot;
    Vector2 position, size;

    std::optional<Rect> rect;
    /// Where it last put the transform.
    std::optional<Vector2> placedAt;
};

}  // namespace Platform
