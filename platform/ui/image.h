#pragma once

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace Platform {

/// A sprite stretched over its rectangle, or a plain colour without one. A sprite that has a border is sliced.
class Image : public Graphic {
public:
    /// How a fill amount below 1 cuts it short: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Ref<Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    Ref<Sprite> overrideSprite;
    Fill fill = Fill::Horizontal;
    /// Fills from the other end, or the other way round.
    bool reverseFill = false;
    /// Keeps the sprite's proportions, in the middle of the rectangle.
    bool preserveAspect = false;
    /// Calls `SetNativeSize` when it is created.
    bool nativeSize = false;

    Ref<Sprite> ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    /// Kept between 0 and 1.
    float FillAmount() const { return Clamp01(fillAmount); }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// Gives the rectangle the size of the sprite, if there is one.
    void SetNativeSize();

    void Draw(Painter& painter) override;
    void Created() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    Rect Area();
    /// The part of `area` that a straight fill leaves.
    Rect FilledPart(const Rect& area) const;
    void DrawSlices(Painter& painter, const Rect& area, Ref<Texture> texture) const;
    void DrawSector(Painter& painter, const Rect& area, Ref<Texture> texture) const;

    float fillAmount = 1;
};

}  // namespace Platform
