/*
 * Looks up the console's labels by position in three parallel lists, where the key list alone
 * decides which positions exist.
 */
#include "console/localization.h"

#include "platform/object/fields.h"

namespace Orla::DEBUG {

std::string_view Localization::LanguageValue(int index) const {
    if (index < 0 || index >= std::ssize(LanguageKey)) return "<None>";
    // Past the end of a shorter language list the lookup falls through to the key.
    if (Language == LanguageType::Chinese && index < std::ssize(LanguageChinese)) return LanguageChinese[index];
    if (Language == LanguageType::English && index < std::ssize(LanguageEnglish)) return LanguageEnglish[index];
    return LanguageKey[index];
}

void Localization::Describe(Fields& fields) {
    fields("Language", Language);
    fields("LanguageKey", LanguageKey);
    fields("LanguageChinese", LanguageChinese);
    fields("LanguageEnglish", LanguageEnglish);
}

}  // namespace Orla::DEBUG
