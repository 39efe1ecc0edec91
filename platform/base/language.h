#pragma once

namespace Platform {

/// The languages that text can be translated into. Saved games hold these numbers, so never reorder them.
enum class Language {
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    Portuguese,
    French,
    German,
    Italian,
    Dutch,
    Polish,
    Czech,
    Swedish,
    Russian,
    Ukrainian,
    Greek,
    Turkish,
    Arabic,
    Japanese,
    Korean,
    Thai,
    Vietnamese,
    Indonesian,
    Unknown = 42,
};

}  // namespace Platform
