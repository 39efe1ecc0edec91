/*
 * Looks up text in a table with one row per term and one column per language, the chosen column
 * being a preference. TranslatedText checks its label in each late step and rewrites it when the
 * label or the language has changed.
 */
#include "platform/services/terms.h"

#include "platform/device/preferences.h"
#include "platform/object/methods.h"
#include "platform/ui/text.h"

namespace Platform {

void TermTable::Describe(Fields& fields) { fields("terms", terms); }

std::string Terms::Translate(std::string_view text) {
    if (!Instance() || !Instance()->table) return std::string(text);
    for (const std::vector<std::string>& row : Instance()->table->terms) {
        // Any column may match, so text already translated can be turned into another language. A
        // row too short for the language gives its first column: with 2 entries, language 2 gives
        // entry 0.
        if (std::ranges::count(row, text) > 0) return row[Language() < std::ssize(row) ? Language() : 0];
    }
    return std::string(text);
}

int Terms::Language() { return std::max(Preferences::GetInt(PREFERENCE), 0); }

void Terms::SetLanguage(int language) { Preferences::SetInt(PREFERENCE, language); }

void Terms::Describe(Fields& fields) { fields("table", table); }

void Terms::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Language", &Language);
    methods("SetLanguage", &SetLanguage);
}

void TranslatedText::LateStep() {
    const Ref<Text> label = GetComponent<Text>();
    if (!label || (label->text == text && language == Terms::Language())) return;
    // Remembers the result, so that the next step can tell its own text from text that other code
    // has set.
    label->text = text = Terms::Translate(label->text);
    language = Terms::Language();
}

}  // namespace Platform
