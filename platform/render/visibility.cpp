/*
 * Compares what the cameras can see now with what each listener was last told, and notifies those
 * for which it differs. Constructors and destructors keep the list of listeners. A delivery turns
 * the cameras into frustums, tests renderer bounds against them, gathers the changed components
 * and only then calls them.
 */
#include "platform/render/visibility.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace Platform {
namespace {

struct Sight {
    Frustum frustum;
    LayerMask layers;
};

struct State {
    /// In the order they were made.
    std::vector<VisibilityListener*> listeners;

    // Kept for their memory.
    std::vector<Sight> sights;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Component>> changed;
};

EngineLocal<State> state;

bool IsSeen(const SceneObject& object) {
    state->renderers.clear();
    object.CollectComponents(state->renderers);
    for (const Ref<Renderer> renderer : state->renderers) {
        if (!renderer->IsActiveAndEnabled()) continue;
        for (const auto& [frustum, layers] : state->sights) {
            // One camera is enough, but the same one must both include the layer and touch the
            // bounds.
            if (layers.Has(object.GetLayer()) && frustum.Touches(renderer->WorldBounds())) return true;
        }
    }
    return false;
}

}  // namespace

VisibilityListener::VisibilityListener() { state->listeners.push_back(this); }

VisibilityListener::~VisibilityListener() {
    if (State* made = state.IfMade()) std::erase(made->listeners, this);
}

void VisibilityListener::DeliverNotices() {
    if (state->listeners.empty()) return;
    state->sights.clear();
    for (const Camera* camera : Camera::All()) {
        state->sights.push_back({Frustum(View::Of(*camera).WorldToClip()), camera->cullingMask});
    }

    // A notice may make or destroy listeners, so all are looked at before any is told.
    state->changed.clear();
    for (VisibilityListener* listener : state->listeners) {
        auto& component = dynamic_cast<Component&>(*listener);
        if (!component.IsActiveAndEnabled()) {
            // Reset without a notice, so a component enabled again while in view hears
            // BecameVisible() afresh.
            listener->toldVisible = false;
        } else if (IsSeen(component.Owner()) != listener->toldVisible) {
            state->changed.emplace_back(component);
        }
    }
    for (const Ref<Component> component : state->changed) {
        // An earlier notice may have destroyed or disabled this one.
        if (!component || !component->IsActiveAndEnabled()) continue;
        auto& listener = dynamic_cast<VisibilityListener&>(*component);
        // Only components with a differing answer were gathered, so flipping gives the new one. It
        // comes before the call, so a notice that fails is not repeated.
        listener.toldVisible = !listener.toldVisible;
        Guarded(component.Get(), [&] { listener.toldVisible ? listener.BecameVisible() : listener.BecameInvisible(); });
    }
}

}  // namespace Platform
