#pragma once

#include "core/localization/loc_string.h"
#include "core/services/database.h"
#include "platform/base/language.h"
#include "platform/base/ordered_map.h"

namespace Tessera::Localization {

/// The project's languages and translations.
class DatabaseLocalization : public IDatabase {
public:
    struct TranslationLanguage {
        Language language = Language::Unknown;
        std::string updateDate;

        void Describe(Fields& fields);
    };

    struct TranslationContent {
        Language language = Language::Unknown;
        std::string text;

        void Describe(Fields& fields);
    };

    /// The translations of every `LocString` whose `translationID` is `key`.
    struct TranslationStrings {
        int key = 0;
        /// A reminder of the text, for translators.
        std::string placeholder;
        std::vector<TranslationContent> content;

        void Describe(Fields& fields);
    };

    static std::shared_ptr<DatabaseLocalization> Load() { return LoadDatabase<DatabaseLocalization>(); }

    /// The main language first.
    std::vector<TranslationLanguage> languages;
    std::vector<TranslationStrings> translationList;

    Language GetMainLanguage() const { return languages.empty() ? Language::Unknown : languages.front().language; }
    bool Lists(Language language) const {
        return std::ranges::count(languages, language, &TranslationLanguage::language) > 0;
    }

    /// Where a translation is missing, it logs a warning and gives the text in the main language.
    std::string GetText(const LocString& locString, Language language);

    /// Indexes `translationList`, as the first `GetText` does. Throws `DuplicateKey` for a key, or a language of one
    /// key, that is there twice.
    void BuildContentDictionary();

    void Describe(Fields& fields) override;

private:
    std::optional<OrderedMap<int, OrderedMap<Language, std::string>>> content;
};

}  // namespace Tessera::Localization
