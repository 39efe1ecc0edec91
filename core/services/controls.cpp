/*
 * Connects buttons, text fields and canvases to the framework's events, variables and settings.
 * Pointer clicks and submits both go through Press; a text field reads its variable at the first
 * frame and writes back later edits; a canvas takes its render mode once, when created.
 */
#include "core/services/controls.h"

#include "core/services/database_general.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "platform/ui/canvas.h"

namespace Tessera::Core {

void ButtonActions::Created() {
    Selectable::Created();
    EventSystemManager::Wakeup();
}

void ButtonActions::Press() {
    if (IsInteractable()) onClick.Invoke(Owner());
}

void ButtonActions::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) Press();
}

void ButtonActions::OnSubmit() {
    Press();
    // Asked again after Press, because a listener may have made the button non-interactable.
    if (IsInteractable()) StartOwn(LookPressedBriefly());
}

Routine ButtonActions::LookPressedBriefly() {
    ShowState(State::Pressed);
    co_yield WaitRealSeconds{colors.fadeDuration};
    // The state is worked out after the wait, since it may have changed meanwhile.
    ShowState(CurrentState());
}

void ButtonActions::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("actions", actions);
    fields("onClick", onClick);
}

void ButtonActions::DescribeMethods(Methods& methods) {
    Selectable::DescribeMethods(methods);
    methods("Press", &ButtonActions::Press);
}

void InputFieldVariable::Created() {
    InputField::Created();
    EventSystemManager::Wakeup();
}

void InputFieldVariable::FirstFrame() {
    InputField::FirstFrame();
    const Value value = variable.Get(Owner());
    // Leaves before the listener is added, so later edits are not written back either.
    if (value.IsAbsent()) return;
    // Set before the listener is added, so that the starting text is not written back.
    SetText(value.ToText());
    onValueChanged.Add(this, &InputFieldVariable::WriteBack);
}

void InputFieldVariable::Describe(Fields& fields) {
    InputField::Describe(fields);
    fields("variable", variable);
}

void CanvasRenderMode::Created() {
    using Mode = DatabaseGeneral::GENERAL_SCREEN_SPACE;
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;

    const Mode mode = DatabaseGeneral::Load()->generalRenderMode;
    // Whatever is not one of the two camera modes becomes an overlay.
    if (mode != Mode::ScreenSpaceCamera && mode != Mode::WorldSpaceCamera) {
        canvas->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
        return;
    }
    const Ref<HookCamera> hook = HookCamera::Instance();
    canvas->worldCamera = hook ? hook->Get<Camera>() : Camera::Main();
    canvas->renderMode =
        mode == Mode::WorldSpaceCamera ? Canvas::RenderMode::WorldSpace : Canvas::RenderMode::ScreenSpaceCamera;
}

}  // namespace Tessera::Core
