#pragma once

#include "platform/object/asset.h"
#include "platform/services/placed_service.h"

namespace Platform {

/// Texts in several languages.
class TermTable : public Asset {
public:
    /// Each row is one text in every language. The first of them is the term that it goes by.
    std::vector<std::vector<std::string>> terms;

    void Describe(Fields& fields) override;
};

/// The localization service: translates terms into the player's language, which it remembers.
class Terms : public PlacedService<Terms> {
public:
    static constexpr std::string_view PREFERENCE = "Language";

    Ref<TermTable> table;

    /// A term, or any translation of it, in the current language. Anything else comes back as it is.
    static std::string Translate(std::string_view text);

    /// A column of the table.
    static int Language();
    static void SetLanguage(int language);

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
};

/// Keeps the `Text` on its object in the current language, whoever writes to it.
class TranslatedText : public Component {
public:
    void LateStep() override;

private:
    /// As it was left last time.
    std::string text;
    int language = -1;
};

}  // namespace Platform
