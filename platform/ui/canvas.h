#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// The root of a tree of rectangles. Parents are drawn before their children, and earlier children before later ones.
/// A canvas inside another is a root of its own all the same.
class Canvas final : public Component {
public:
    enum class RenderMode {
        /// Over everything. Its world coordinates are screen pixels.
        ScreenSpaceOverlay,
        /// Filling the view of `worldCamera`, `planeDistance` ahead of it. Without a camera it is an overlay.
        ScreenSpaceCamera,
        /// Wherever its object is, as large as its rectangle.
        WorldSpace,
    };
    enum class Scaling {
        /// As large as it can be with all of `referenceSize` on the screen.
        Fit,
        /// One unit is one pixel.
        Pixels,
    };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 1;
    Scaling scaling = Scaling::Fit;
    Vector2 referenceSize{1280, 720};
    /// A higher one is drawn later and touched first.
    int order = 0;

    /// Screen pixels to a unit; in the world, how finely text is drawn.
    float PixelsPerUnit() const;
    /// The camera through which pointers reach it: none for an overlay, and in the world the main one unless it is set.
    Ref<Camera> EventCamera() const;

    // For the engine. Each goes through the enabled canvases.
    static bool AnyIsShown();
    static void LayOutAll();
    static void DrawAll(DrawQueue& queue);
    static PointerHit RaycastAll(Vector2 point);

    void Created() override { FitScreen(); }
    void Enabled() override;
    void Disabled() override;
    void Describe(Fields& fields) override;

private:
    bool IsOverlay() const;
    void FitScreen();
    void Draw(DrawQueue& queue);

    DrawList drawList;
};

/// Fades everything at and below its object, or takes it out of the player's reach. Nested groups add up.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// Off, the controls show as disabled.
    bool interactable = true;
    /// Off, pointers pass through.
    bool blocksRaycasts = true;

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
};

}  // namespace Platform
