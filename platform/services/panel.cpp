/*
 * Moves visibility towards the shown flag frame by frame and passes both on to the canvas group,
 * the window's scale and the children. Change sets the target, and FrameStep does the fading
 * unless the change is instant. Apply is the one place where the state reaches the scene.
 */
#include "platform/services/panel.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/object/methods.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"

namespace Platform {
namespace {

constexpr float SMALLEST_WINDOW = 0.85f;

}  // namespace

void Panel::Change(bool show, bool instant) {
    shown = show;
    if (instant) visibility = float(show);
    Apply();
}

void Panel::FrameStep() {
    if (visibility == float(shown)) return;
    visibility = MoveTowards(visibility, float(shown), Progress(Time::RealDelta(), fadeSeconds));
    Apply();
}

void Panel::Apply() {
    CanvasGroup& group = *Owner().GetOrAddComponent<CanvasGroup>();
    group.alpha = visibility;
    // Follows the request, not the fade, so a panel that is fading out no longer blocks what is
    // behind it.
    group.blocksRaycasts = shown;
    // The shrinking is squared, so it slows as the panel nears full size: at visibility 0.5 the
    // scale is 1 - 0.15 * 0.25 = 0.9625.
    if (window) window->SetLocalScale(Vector3(Lerp(1.0f, SMALLEST_WINDOW, (1 - visibility) * (1 - visibility))));
    // Children stay on through a fade out, and go off once visibility reaches 0.
    for (const Ref<SceneObject> child : Owner().Children()) child->SetActive(shown || visibility > 0);
}

void Panel::Describe(Fields& fields) {
    fields("shown", shown);
    fields("window", window);
    fields("fadeSeconds", fadeSeconds);
}

void Panel::AfterReading() const {
    // Put as a negated range so that NaN is refused too.
    if (!(fadeSeconds >= 0 && fadeSeconds <= MOST_FADE_SECONDS)) {
        throw ContentError(fmt::format("fadeSeconds is {}, not from 0 to {}", fadeSeconds, MOST_FADE_SECONDS));
    }
}

void Panel::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Show", [](Panel& panel) { panel.Show(false); });
    methods("Hide", [](Panel& panel) { panel.Hide(false); });
    methods("Show", &Panel::Show);
    methods("Hide", &Panel::Hide);
    methods("IsShown", &Panel::IsShown);
}

}  // namespace Platform
