/*
 * Lays out, draws and hit-tests the trees of interface objects under the enabled canvases.
 * Canvases enter and leave one shared list as they are enabled and disabled, and the static
 * methods go through that list. Layout fits a canvas to the screen and then places rectangles from
 * parent to child; drawing and raycasting walk the same trees in the same order, so what is drawn
 * last is also what is touched first. Drawing and raycasting rely on the rectangles that layout
 * has left behind.
 */
#include "platform/ui/canvas.h"

#include "platform/device/application.h"
#include "platform/object/methods.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"

namespace Platform {
namespace {

constexpr float WORLD_PIXELS_PER_UNIT = 2;
/// Canvases nearer to each other than this count as level, and their order decides.
constexpr float SAME_DISTANCE = 1e-3f;

EngineLocal<std::vector<Ref<Canvas>>> shown;

/// From the back to the front.
const std::vector<Ref<Canvas>>& InOrder() {
    // Sorts the shared list in place. The instance id settles equal orders, so canvases of the
    // same order don't swap places between frames.
    std::ranges::sort(*shown, {}, [](Ref<Canvas> canvas) { return std::pair(canvas->order, canvas->InstanceId()); });
    return *shown;
}

void ForEachChildOnCanvas(SceneObject& object, FunctionRef<void(SceneObject&)> visit) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // A nested canvas is in `shown` itself, so walking into it here would lay it out and draw
        // it twice.
        if (child.IsActiveInScene() && !child.GetComponent<Canvas>()) visit(child);
    }
}

const CanvasGroup* EnabledGroupOf(const SceneObject& object) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>().Get();
    return group && group->IsEnabled() ? group : nullptr;
}

// An object without a `RectTransform` hands its parent's area on to its children unchanged. The
// root starts with no area, since a canvas has its size set by `FitScreen` or by its author.
void LayOutTree(SceneObject& object, std::optional<Rect> area) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        rect->PlaceIn(area);
        area = rect->GetRect();
    }
    object.Notify<CanvasElement>([](CanvasElement& element) { element.Arrange(); });
    ForEachChildOnCanvas(object, [&](SceneObject& child) { LayOutTree(child, area); });
}

void DrawTree(SceneObject& object, Painter& painter, float alpha) {
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. At zero the whole branch is skipped,
    // as nothing below could become visible again.
    if (const CanvasGroup* group = EnabledGroupOf(object)) alpha *= Clamp01(group->alpha);
    if (alpha == 0) return;
    object.Notify<Graphic>([&](Graphic& graphic) {
        painter.Begin(graphic.GetTransform().WorldMatrix(), graphic.Tint() * WHITE.WithAlpha(alpha));
        graphic.Draw(painter);
    });
    ForEachChildOnCanvas(object, [&](SceneObject& child) { DrawTree(child, painter, alpha); });
}

/// Leaves in `hit` the last graphic to be drawn over `point`.
void RaycastTree(SceneObject& object, Vector2 point, Ref<Camera> camera, PointerHit& hit) {
    // Leaves out the whole branch, so a group further down can't turn raycasts on again.
    if (const CanvasGroup* group = EnabledGroupOf(object); group && !group->blocksRaycasts) return;
    object.Notify<Graphic>([&](Graphic& graphic) {
        if (!graphic.raycastTarget) return;
        const std::optional<Vector2> local = graphic.GetRectTransform().ScreenToLocal(point, camera);
        if (!local || !graphic.GetRect().Contains(*local)) return;
        const Vector3 inWorld = graphic.GetTransform().PointToWorld(Vector3(*local, 0));
        // Graphics drawn later overwrite the hit of earlier ones. An overlay has no camera and
        // reports -1, which puts it in front of anything at a real distance.
        hit = {object, inWorld, camera ? glm::distance(camera->ScreenPointToRay(point).origin, inWorld) : -1, camera};
    });
    ForEachChildOnCanvas(object, [&](SceneObject& child) { RaycastTree(child, point, camera, hit); });
}

}  // namespace

bool Canvas::IsOverlay() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ||
           (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

float Canvas::PixelsPerUnit() const {
    if (renderMode == RenderMode::WorldSpace) return WORLD_PIXELS_PER_UNIT;
    if (scaling == Scaling::Pixels) return 1;
    // The smaller ratio wins so that both sides fit: a 1920x1440 screen with a reference of
    // 1280x720 gives 1.5 and 2, hence 1.5. The lower bound of 1 keeps a zero reference size from
    // dividing.
    const Vector2 ratio = Application::Current().screenSize / glm::max(referenceSize, 1.0f);
    return std::min(ratio.x, ratio.y);
}

Ref<Camera> Canvas::EventCamera() const { return IsOverlay() ? nullptr : worldCamera ? worldCamera : Camera::Main(); }

void Canvas::FitScreen() {
    RectTransform& rect = RectTransform::Of(Owner());
    if (renderMode == RenderMode::WorldSpace) return;

    const Vector2 screen = Application::Current().screenSize, pivot = screen * rect.Pivot();
    const float scale = PixelsPerUnit();
    // The size is in canvas units: 1920 pixels at a scale of 1.5 make 1280 units, which the world
    // scale below turns back into the full screen.
    rect.SetSizeDelta(screen / scale);
    Transform& transform = GetTransform();
    if (IsOverlay()) {
        transform.SetPose(Vector3(pivot, 0), {});
        transform.SetWorldScale(Vector3(scale));
    } else {
        const auto ahead = [&](Vector2 point) { return worldCamera->ScreenToWorldPoint({point, planeDistance}); };
        // The height of the camera's view at `planeDistance`, divided by the pixels it covers, is
        // the world size of one pixel there.
        const float pixel = glm::distance(ahead({0, 0}), ahead({0, screen.y})) / screen.y;
        transform.SetPose(ahead(pivot), worldCamera->GetTransform().Rotation());
        transform.SetWorldScale(Vector3(scale * pixel));
    }
}

void Canvas::Draw(DrawQueue& queue) {
    drawList.Clear();
    const Matrix4& toWorld = GetTransform().WorldMatrix();
    // A canvas flattened to zero scale has no inverse matrix, which the painter needs below.
    if (glm::determinant(toWorld) == 0) return;

    Painter painter(drawList, IsOverlay() ? std::nullopt : std::optional(glm::inverse(toWorld)), PixelsPerUnit());
    DrawTree(Owner(), painter, 1);
    if (drawList.Batches().empty()) return;
    IsOverlay() ? queue.overlays.push_back(&drawList)
                : queue.inWorld.push_back({&drawList, toWorld, Owner().GetLayer()});
}

bool Canvas::AnyIsShown() { return !shown->empty(); }

void Canvas::LayOutAll() {
    // Goes by index because `Arrange` runs component code that may enable a canvas and so grow the
    // list.
    for (std::size_t i = 0; i < shown->size(); ++i) {
        Canvas& canvas = *(*shown)[i];
        canvas.FitScreen();
        LayOutTree(canvas.Owner(), {});
    }
}

void Canvas::DrawAll(DrawQueue& queue) {
    for (const Ref<Canvas> canvas : InOrder()) canvas->Draw(queue);
}

PointerHit Canvas::RaycastAll(Vector2 point) {
    PointerHit nearest;
    for (const Ref<Canvas> canvas : InOrder()) {
        const Ref<Camera> camera = canvas->EventCamera();
        PointerHit hit;
        // Without a camera only an overlay can be hit; a canvas in the world that no camera shows
        // is passed over.
        if (camera || canvas->IsOverlay()) RaycastTree(canvas->Owner(), point, camera, hit);
        // Canvases come from back to front, so letting a level hit replace the earlier one gives
        // the touch to the canvas drawn later. Two overlays, both at -1, are settled this way.
        if (hit.object && hit.distance < nearest.distance + SAME_DISTANCE) nearest = hit;
    }
    return nearest;
}

void Canvas::Enabled() { shown->push_back(this); }
void Canvas::Disabled() { std::erase(*shown, this); }

void Canvas::Describe(Fields& fields) {
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
    fields("planeDistance", planeDistance);
    fields("scaling", scaling);
    fields("referenceSize", referenceSize);
    fields("order", order);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetAlpha", [](CanvasGroup& group, float value) { group.alpha = value; });
    methods("SetInteractable", [](CanvasGroup& group, bool value) { group.interactable = value; });
    methods("SetBlocksRaycasts", [](CanvasGroup& group, bool value) { group.blocksRaycasts = value; });
}

}  // namespace Platform
