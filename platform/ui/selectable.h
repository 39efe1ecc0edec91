#pragma once

#include <bitset>
#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/input_module.h"

namespace Platform {

/// The base of the controls: it can be pressed and selected, and tints a graphic to show how it stands.
/// A derived class that overrides one of its callbacks calls this one's too.
class Selectable : public CanvasElement,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectionHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    struct Colors {
        Color normal, highlighted{0.93f, 0.93f, 0.93f}, pressed{0.72f, 0.72f, 0.72f}, selected;
        Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
        /// In real seconds.
        float fadeDuration = 0.1f;

        void Describe(Fields& fields);
    };

    bool interactable = true;
    /// The first graphic of its own object, unless it is set.
    Ref<Graphic> targetGraphic;
    Colors colors;

    /// It is active and enabled, and neither it nor a canvas group above it is switched off.
    bool IsInteractable() const;
    State CurrentState() const;
    /// Fades to the look of `state`, which lasts until the control's own state next changes.
    void ShowState(State state, bool instant = false);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override { inside[event.pointerId] = true; }
    void OnPointerExit(const PointerEvent& event) override { inside[event.pointerId] = false; }

    void Arrange() override;
    void Disabled() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

protected:
    /// Whether the control should act on this event.
    bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::Left && IsInteractable(); }
    bool IsSelected() const;

private:
    /// By pointer.
    std::bitset<InputModule::MOST_POINTERS> inside, holding;
    std::optional<State> lastState;
};

}  // namespace Platform
