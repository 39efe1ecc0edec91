/*
 * Turns a `LocString` into the text to show. `GetText` loads the database once into
 * `LOCAL_DATABASE`, asks it for the text in the manager's current language, and passes the result
 * through `PostProcessContent`. The helpers for upper and lower case take characters off the front
 * of a view, so positions are in bytes and a letter of several bytes stays whole.
 */
#include "core/localization/loc_string.h"

#include "core/localization/localization_manager.h"
#include "platform/base/text.h"

namespace Tessera::Localization {
namespace {

EngineLocal<std::shared_ptr<DatabaseLocalization>> LOCAL_DATABASE;

std::string UpperFirstLetter(std::string_view text) {
    const int start = LocString::GetFirstCharacterIndex(text);
    if (start < 0) return std::string(text);
    std::string_view rest = text.substr(start);
    TakeCharacter(rest);
    // What `TakeCharacter` took off is the letter: for "(hello", `start` is 1 and `rest` ends as
    // "ello", so 6 - 1 - 4 = 1 byte is raised, giving "(Hello".
    const std::string_view letter = text.substr(start, text.size() - start - rest.size());
    return std::string(text.substr(0, start)).append(ToUpper(letter)).append(rest);
}

/// Takes everything up to the end of the next word off `text`. Digits and apostrophes do not end a word.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view whole = text;
    for (bool inWord = false; !text.empty();) {
        const char32_t character = TakeCharacter(text);
        if (IsLetter(character)) {
            inWord = true;
        } else if (inWord && character != '\'' && (character < '0' || character > '9')) {
            // The character that ends the word is already taken and goes with it, so the pieces
            // join up without loss: "don't stop, now" gives "don't ", "stop," and " now".
            break;
        }
    }
    return whole.substr(0, whole.size() - text.size());
}

std::string ToTitleCase(std::string_view text) {
    std::string title;
    while (!text.empty()) {
        const std::string_view word = TakeWord(text);
        // A word already in capitals is kept, so "USA report" becomes "USA Report".
        const bool isAcronym = ToUpper(word) == word;
        title += isAcronym ? std::string(word) : UpperFirstLetter(ToLower(word));
    }
    return title;
}

}  // namespace

std::string LocString::GetText() const {
    if (content.empty()) return {};
    if (!*LOCAL_DATABASE) *LOCAL_DATABASE = DatabaseLocalization::Load();
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    // Without a manager the language is `Unknown`, for which the database gives the main text.
    const Language language = manager ? manager->GetCurrentLanguage() : Language::Unknown;
    return PostProcessContent((*LOCAL_DATABASE)->GetText(*this, language));
}

std::string LocString::PostProcessContent(std::string_view text) const {
    // This comes before the change of case, since `ToUpper` would make a written-out \n into \N,
    // which would no longer be found.
    std::string plain = ReplaceAll(ReplaceAll(text, "\\n", "\n"), "\\\"", "\"");
    switch (postProcess) {
        case PostProcess::FirstUppercase: return UpperFirstLetter(plain);
        case PostProcess::TitleCase: return ToTitleCase(plain);
        case PostProcess::AllUppercase: return ToUpper(plain);
        case PostProcess::AllLowercase: return ToLower(plain);
        default: return plain;
    }
}

int LocString::GetFirstCharacterIndex(std::string_view input) {
    for (std::string_view rest = input; !rest.empty();) {
        // Measured before `TakeCharacter` moves `rest` on, so it is where the letter starts: 3 for
        // "1. go".
        const int index = int(input.size() - rest.size());
        if (IsLetter(TakeCharacter(rest))) return index;
    }
    return -1;
}

void LocString::Describe(Fields& fields) {
    fields.Short("content", content);
    fields("postProcess", postProcess);
    fields("translationID", translationID);
}

}  // namespace Tessera::Localization
