#pragma once

#include "platform/base/color.h"
#include "platform/ui/canvas_element.h"

namespace Platform {

class Painter;

/// Something that a canvas draws and a pointer can hit. An object may have several, drawn in order.
class Graphic : public CanvasElement {
public:
    Color color;
    /// Whether its rectangle stops pointers, however transparent it is.
    bool raycastTarget = true;

    /// A second colour that multiplies the first, for controls to show their state with.
    Color Tint() const;
    /// Over that much real time.
    void FadeTint(Color target, float seconds);

    virtual void Draw(Painter& painter) = 0;

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    struct {
        Color from, to;
        float start = 0, duration = 0;
    } fade;
};

}  // namespace Platform
