/*
 * Clicks, submits and calls by name all end in `Press`, so the check for being interactable sits
 * in one place.
 */
#include "platform/ui/button.h"

namespace Platform {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) Press();
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
}

void Button::DescribeMethods(Methods& methods) {
    Selectable::DescribeMethods(methods);
    methods("Press", &Button::Press);
}

}  // namespace Platform
