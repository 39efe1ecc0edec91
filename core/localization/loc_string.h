#pragma once

#include <string>

#include "core/tessera.h"
#include "platform/object/fields.h"

namespace Tessera::Localization {

/// A text that the player sees.
struct LocString {
    enum class PostProcess { None, FirstUppercase, TitleCase, AllUppercase, AllLowercase };

    LocString() = default;
    LocString(std::string content) : content(std::move(content)) {}

    /// In the main language.
    std::string content;
    PostProcess postProcess = PostProcess::None;
    /// The key of its translations; 0 when it has none.
    int translationID = 0;

    /// In the current language, post-processed.
    std::string GetText() const;

    /// Turns a written-out \n or \" into the character, then applies `postProcess`.
    std::string PostProcessContent(std::string_view text) const;
    /// The byte at which the first letter starts; -1 when there is none.
    static int GetFirstCharacterIndex(std::string_view input);

    void Describe(Fields& fields);
};

}  // namespace Tessera::Localization
