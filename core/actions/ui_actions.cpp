/*
 * Fades canvas groups and graphics over time, and changes sprites, texts, font sizes and the
 * selected control at once. The two fading actions have two ways in: `InstantExecute` does the
 * whole job and returns true when there is no duration, and otherwise returns false and leaves the
 * work to `Execute`, which yields the shared `Fade` routine. The goal of a fade is read from its
 * property once, with the invoker, before the fade begins. An action whose element is not set
 * changes nothing.
 */
#include "core/actions/ui_actions.h"

#include "core/actions/countdown.h"
#include "core/services/event_system_manager.h"
#include "platform/base/format.h"
#include "platform/ui/event_system.h"

namespace Tessera::Core {
namespace {

/// Takes one field of `element` straight to `goal`, unless the element goes first.
template <class Element, class T>
Routine Fade(Ref<Element> element, T Element::*field, T goal, float seconds) {
    // Read once, so that each frame blends from the same start and not from the value the frame
    // before has left.
    const T start = (*element).*field;
    for (const Countdown time = Countdown::InRealTime(seconds); element && !time.IsOverdue();) {
        (*element).*field = Lerp(start, goal, time.Fraction());
        co_yield NextFrame{};
    }
    // The loop ends without a step at the full fraction, so the exact goal is written here. From 0
    // to 1, a last step at fraction 0.9 would otherwise leave 0.9.
    if (element) (*element).*field = goal;
}

}  // namespace

void ActionCanvasGroup::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("duration", duration);
    fields("alpha", alpha);
    fields("interactible", interactible);
    fields("blockRaycasts", blockRaycasts);
}

bool ActionCanvasGroup::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    // A positive duration must change nothing here, or the fade would start from its own goal.
    if (duration > 0) return false;
    if (canvasGroup) {
        canvasGroup->alpha = alpha.GetValue(invoker);
        SetSwitches(invoker);
    }
    return true;
}

Routine ActionCanvasGroup::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (canvasGroup) {
        // Set before the fade is yielded, so a group that fades out with `blockRaycasts` false
        // stops blocking from the first frame and not from the last.
        SetSwitches(invoker);
        co_yield Fade(canvasGroup, &CanvasGroup::alpha, alpha.GetValue(invoker), duration);
    }
    co_yield 0;
}

// Uses `canvasGroup` without a test, so a caller has to make sure of it first, as both do.
void ActionCanvasGroup::SetSwitches(Ref<SceneObject> invoker) const {
    canvasGroup->interactable = interactible.GetValue(invoker);
    canvasGroup->blocksRaycasts = blockRaycasts.GetValue(invoker);
}

void ActionGraphicColor::Describe(Fields& fields) {
    fields("graphic", graphic);
    fields("duration", duration);
    fields("color", color);
}

bool ActionGraphicColor::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (duration > 0) return false;
    if (graphic) graphic->color = color.GetValue(invoker);
    return true;
}

Routine ActionGraphicColor::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (graphic) co_yield Fade(graphic, &Graphic::color, color.GetValue(invoker), duration);
    co_yield 0;
}

void ActionImageSprite::Describe(Fields& fields) {
    fields("image", image);
    fields("sprite", sprite);
}

void ActionImageSprite::Perform(Ref<SceneObject> invoker) {
    if (image) image->sprite = sprite.GetValue(invoker);
}

void ActionChangeText::Describe(Fields& fields) {
    fields("text", text);
    fields("content", content);
    fields("variable", variable);
}

void ActionChangeText::Perform(Ref<SceneObject> invoker) {
    // The variable is turned to text first and then put into `content`: "Item: {0}" with a
    // variable that holds "Key" shows "Item: Key".
    if (text) text->SetText(FormatText(content, {variable.ToStringValue(invoker)}));
}

void ActionChangeFontSize::Describe(Fields& fields) {
    fields("text", text);
    fields("size", size);
}

void ActionChangeFontSize::Perform(Ref<SceneObject> invoker) {
    if (text) text->fontSize = size.GetInt(invoker);
}

void ActionFocusOnElement::Perform(Ref<SceneObject> invoker) {
    const Ref<SceneObject> element = uiTarget.GetSceneObject(invoker);
    if (!element) return;
    // Comes before the question for the current event system. There may still be none afterwards,
    // hence the test below.
    EventSystemManager::Wakeup();
    if (const Ref<EventSystem> system = EventSystem::Current()) system->SetSelected(element);
}

}  // namespace Tessera::Core
