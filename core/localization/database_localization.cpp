/*
 * Finds the text of a `LocString` in a given language. The translations are loaded as a flat list;
 * the first `GetText` indexes it into a map by key and then by language, and later calls search
 * only that map. A change to `translationList` after that is not seen until
 * `BuildContentDictionary` runs again.
 */
#include "core/localization/database_localization.h"

#include <fmt/format.h>

#include "platform/base/log.h"

namespace Tessera::Localization {

std::string DatabaseLocalization::GetText(const LocString& locString, Language language) {
    if (!content) BuildContentDictionary();
    const int id = locString.translationID;
    // `content` of the `LocString` is already in the main language, so these cases need no lookup
    // and log no warning.
    if (id == 0 || language == Language::Unknown || language == GetMainLanguage()) return locString.content;

    const auto* translations = content->Find(id);
    const std::string* text = translations ? translations->Find(language) : nullptr;
    if (text) return *text;
    Log::Warning(translations ? fmt::format("Can't find localization language {} for key {}", EnumText(language), id)
                              : fmt::format("Can't find localization key {}", id));
    return locString.content;
}

void DatabaseLocalization::BuildContentDictionary() {
    // Built aside and moved in last, so that a throw on a duplicate leaves the old index as it
    // was.
    decltype(content)::value_type built;
    for (const TranslationStrings& translation : translationList) {
        auto& texts = built.Add(translation.key, {});
        for (const auto& [language, text] : translation.content) texts.Add(language, text);
    }
    content = std::move(built);
}

void DatabaseLocalization::TranslationLanguage::Describe(Fields& fields) {
    fields.Short("language", language);
    fields("updateDate", updateDate);
}

void DatabaseLocalization::TranslationContent::Describe(Fields& fields) {
    fields("language", language);
    fields("text", text);
}

void DatabaseLocalization::TranslationStrings::Describe(Fields& fields) {
    fields("key", key);
    fields("placeholder", placeholder);
    fields("content", content);
}

void DatabaseLocalization::Describe(Fields& fields) {
    fields("languages", languages);
    fields("translationList", translationList);
}

}  // namespace Tessera::Localization
