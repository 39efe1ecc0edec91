/*
 * Keeps the shown text in step with the language. Creation, each enabling and `onChangeLanguage`
 * all lead to `UpdateText`, which asks `locString` for its text afresh.
 */
#include "core/localization/text_localized.h"

#include "core/localization/localization_manager.h"
#include "platform/object/methods.h"

namespace Tessera::Localization {

void TextLocalized::Created() {
    Text::Created();
    UpdateText();
    if (const auto manager = LocalizationManager::Instance()) {
        manager->onChangeLanguage.Add(this, &TextLocalized::UpdateText);
    }
}

void TextLocalized::Enabled() {
    Text::Enabled();
    UpdateText();
}

void TextLocalized::UpdateText() {
    if (!locString.content.empty()) SetText(locString.GetText());
}

void TextLocalized::ChangeKey(std::string_view textKey) {
    // As `translationID` stays, a language that has a translation still shows that one; the new
    // text appears in the main language or where a translation is missing.
    locString.content = textKey;
    UpdateText();
}

void TextLocalized::Describe(Fields& fields) {
    Text::Describe(fields);
    fields("locString", locString);
}

void TextLocalized::DescribeMethods(Methods& methods) {
    Text::DescribeMethods(methods);
    methods("UpdateText", &TextLocalized::UpdateText);
    methods("ChangeKey", &TextLocalized::ChangeKey);
}

}  // namespace Tessera::Localization
