#pragma once

#include "core/services/event_system_manager.h"
#include "core/variables/variable_listener.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace Tessera::Core {

/// A `Control` whose value, a `T`, and a variable follow each other. Its own object is the invoker.
///
/// If the variable has no value at the first frame, the control never writes it. If it is of the wrong type, that is an
/// error and the two stay apart.
template <class Control, class T>
class BoundControl : public Control {
public:
    VariableProperty variable;

    virtual void SyncValueWithVariable(std::string_view /*variableName*/) { ShowVariable(); }
    virtual void SyncVariableWithValue(T newValue) { variable.Set(newValue, this->Owner()); }

    void Describe(Fields& fields) override {
        Control::Describe(fields);
        fields("variable", variable);
    }
    void Created() override {
        Control::Created();
        EventSystemManager::Wakeup();
    }
    void FirstFrame() override {
        if (ShowVariable()) this->onValueChanged.Add(this, &BoundControl::SyncVariableWithValue);
        GetListener().Subscribe(variable, this->Owner());
    }
    void Destroyed() override { GetListener().Unsubscribe(variable, this->Owner()); }

protected:
    /// `held` is never absent.
    virtual void Show(const Value& held) = 0;

private:
    /// False when there is no value to show.
    bool ShowVariable() {
        const Value held = variable.Get(this->Owner());
        if (!held.IsAbsent()) Show(held);
        return !held.IsAbsent();
    }
    void SyncValueWithList(int, const Value&, const Value&) { SyncValueWithVariable({}); }
    VariableListener GetListener() {
        return {{this, &BoundControl::SyncValueWithVariable}, {this, &BoundControl::SyncValueWithList}};
    }
};

/// A slider for a number.
class SliderVariable : public BoundControl<Slider, float> {
    void Show(const Value& held) override;
};

/// A slider for one axis of a vector. It stays still for an axis that the vector lacks.
class SliderVectorVariable : public BoundControl<Slider, float> {
public:
    enum class Axis { X, Y, Z };

    Axis component = Axis::X;

    void SyncVariableWithValue(float newValue) override;
    void Describe(Fields& fields) override;

private:
    void Show(const Value& held) override;
};

/// A toggle for a bool.
class ToggleVariable : public BoundControl<Toggle, bool> {
    void Show(const Value& held) override { SetOn(held.As<bool>()); }
};

}  // namespace Tessera::Core
