#pragma once

#include "platform/ui/canvas_element.h"

namespace Platform {

/// Lines its active children up, left to right or top to bottom. They keep their sizes, and across the line they stay
/// where their own anchors put them.
class LinearLayout final : public CanvasElement {
public:
    enum class Direction { Row, Column };
    enum class Alignment { Start, Center, End };

    Direction direction = Direction::Row;
    Alignment alignment = Alignment::Start;
    float spacing = 0;
    /// At each end.
    float padding = 0;

    void Arrange() override;
    void Describe(Fields& fields) override;

private:
    void ForEachItem(FunctionRef<void(RectTransform&)> visit);
};

}  // namespace Platform
