#include "platform/ui/linear_layout.h"

#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Platform {

void LinearLayout::ForEachItem(FunctionRef<void(RectTransform&)> visit) {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const SceneObject& child = Owner().Child(i);
        const Ref<RectTransform> item = child.GetComponent<RectTransform>();
        if (item && child.IsActiveSelf()) visit(*item);
    }
}

void LinearLayout::Arrange() {
    const Rect area = GetRect();
    const int axis = direction == Direction::Column;
    float length = 2 * padding - spacing;
    ForEachItem([&](RectTransform& item) {
        item.PlaceIn(area);
        length += item.GetRect().Size()[axis] + spacing;
    });

    // How far the next item is from the start: the left of a row, the top of a column.
    float along = padding + (area.Size()[axis] - length) * int(alignment) / 2;
    ForEachItem([&](RectTransform& item) {
        const Rect& rect = item.GetRect();
        Vector3 position = item.GetTransform().LocalPosition();
        position[axis] = axis == 0 ? area.min.x + along - rect.min.x : area.max.y - along - rect.max.y;
        if (!Approximately(position, item.GetTransform().LocalPosition()))
            item.GetTransform().SetLocalPosition(position);
        along += rect.Size()[axis] + spacing;
    });
}

void LinearLayout::Describe(Fields& fields) {
    fields("direction", direction);
    fields("alignment", alignment);
    fields("spacing", spacing);
    fields("padding", padding);
}

}  // namespace Platform
