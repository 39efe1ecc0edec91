#pragma once

#include "platform/scene/method_call.h"
#include "platform/ui/selectable.h"

namespace Platform {

/// Raises `onClick` for a tap, a left click, or the return key while it is selected.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    AuthoredEvent<> onClick;

    /// Does nothing unless it is interactable.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { Press(); }
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
};

}  // namespace Platform
