/*
 * Fills a format with a variable's value, and refreshes the text when the object is created,
 * enabled or disabled and when a change is announced. It listens only between being enabled and
 * disabled, so enabling must read the value again to catch up.
 */
#include "core/variables/text_variable.h"

#include "platform/base/format.h"

namespace Tessera::Variables {

void TextVariable::UpdateText() {
    if (format.find("{0}") == std::string::npos) return SetText(format);
    const Value value = variable.Get(Owner());
    const float* number = value.If<float>();
    // A number is passed on as a float, so that FormatText decides how it is written.
    SetText(number ? FormatText(format, {*number}) : FormatText(format, {value.ToText()}));
}

void TextVariable::Describe(Fields& fields) {
    Text::Describe(fields);
    fields("format", format);
    fields("variable", variable);
}

void TextVariable::Created() {
    Text::Created();
    UpdateText();
}

void TextVariable::Enabled() {
    Text::Enabled();
    UpdateText();
    SubscribeOnChange();
}

void TextVariable::Disabled() {
    Text::Disabled();
    if (exitingApplication) return;
    UnsubscribeOnChange();
    // As a scene closes, reading would only wake variables that are about to go.
    if (!IsLeavingWithScene()) UpdateText();
}

VariableListener TextVariable::GetListener() {
    return {{this, &TextVariable::OnUpdateVariable}, {this, &TextVariable::OnUpdateList}};
}

void TextVariable::OnUpdateVariable(std::string_view variableID) {
    // An empty ID names no variable, and must not match a property whose own ID is empty.
    if (!variableID.empty() && variableID == variable.GetVariableID()) UpdateText();
}

}  // namespace Tessera::Variables
