#pragma once

#include <string>

namespace Platform {

enum class FontFile {
    Regular,
    Bold,
    /// For the characters that the other two lack, Chinese above all.
    Fallback,
};

/// Where the system keeps that font. Empty, with a logged error, when it is not installed.
std::string FindFontFile(FontFile font);

}  // namespace Platform
