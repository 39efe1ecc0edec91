#pragma once

#include "core/variables/variable_listener.h"
#include "platform/ui/text.h"

namespace Tessera::Variables {

/// A text that shows a variable's value, and follows its announced changes. Its own object is the invoker.
class TextVariable : public Text {
public:
    /// Without "{0}" it is shown as it stands.
    std::string format = "Variable: {0}";
    VariableProperty variable;

    void UpdateText();

    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void ApplicationQuitting() override { exitingApplication = true; }

private:
    void SubscribeOnChange() { GetListener().Subscribe(variable, Owner()); }
    void UnsubscribeOnChange() { GetListener().Unsubscribe(variable, Owner()); }
    VariableListener GetListener();
    void OnUpdateVariable(std::string_view variableID);
    void OnUpdateList(int, const Value&, const Value&) { UpdateText(); }

    bool exitingApplication = false;
};

}  // namespace Tessera::Variables
