#pragma once

#include "platform/scene/method_call.h"
#include "platform/ui/selectable.h"

namespace Platform {

/// A setting that a tap turns on or off, with one look for each. It can be remembered from run to run.
class Switch : public Selectable, public PointerClickHandler {
public:
    Ref<SceneObject> onLook, offLook;
    /// The preference that it is kept under, if any. Switches with one key show the same whenever they come up.
    std::string preference;
    /// One of them is raised at each change, and whenever it comes up.
    AuthoredEvent<> onTurnedOn, onTurnedOff;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Enabled() override;
    void Describe(Fields& fields) override;

private:
    void Announce();

    bool isOn = true;
};

}  // namespace Platform
