/*
 * Turns what each pointer does into one state, and shows that state as a tint. The pointer
 * callbacks only set bits; Arrange compares the state they add up to with the last one remembered,
 * and starts a fade when they differ. Disabled forgets both, so the next Arrange tints at once.
 */
#include "platform/ui/selectable.h"

#include "platform/object/methods.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Platform {

void Selectable::Colors::Describe(Fields& fields) {
    fields("normal", normal);
    fields("highlighted", highlighted);
    fields("pressed", pressed);
    fields("selected", selected);
    fields("disabled", disabled);
    fields("fadeDuration", fadeDuration);
}

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

bool Selectable::IsSelected() const {
    const Ref<EventSystem> system = EventSystem::Current();
    return system && system->Selected() == Owner();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Asked before `inside`, so a control that is held stays pressed while the pointer is off it.
    if (holding.any()) return State::Pressed;
    if (inside.any()) return State::Highlighted;
    return IsSelected() ? State::Selected : State::Normal;
}

void Selectable::ShowState(State state, bool instant) {
    const Color tints[] = {colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
    const Ref<Graphic> graphic = targetGraphic ? targetGraphic : GetComponent<Graphic>();
    if (graphic) graphic->FadeTint(tints[int(state)], instant ? 0 : colors.fadeDuration);
    // Not `state`: with Pressed shown on a control that is Normal, this keeps Normal, and Arrange
    // leaves the tint alone until the control's own state changes.
    lastState = CurrentState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (Accepts(event)) holding[event.pointerId] = true;
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Does not ask IsInteractable as the press does: a control switched off while held must still
    // let go.
    if (event.button == PointerButton::Left) holding[event.pointerId] = false;
}

void Selectable::Arrange() {
    if (const State state = CurrentState(); state != lastState) ShowState(state, !lastState);
}

void Selectable::Disabled() {
    inside = holding = {};
    ShowState(State::Normal, true);
    // After ShowState, which sets it again.
    lastState.reset();
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
    fields("colors", colors);
}

void Selectable::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetInteractable", [](Selectable& selectable, bool value) { selectable.interactable = value; });
}

}  // namespace Platform
