#pragma once

#include "core/localization/loc_string.h"
#include "platform/ui/text.h"

namespace Tessera::Localization {

/// A text on a canvas that follows the current language.
class TextLocalized : public Text {
public:
    LocString locString{"My Text..."};

    /// An empty `locString` leaves what is shown as it is.
    void UpdateText();
    /// Replaces the text in the main language; `translationID` stays.
    void ChangeKey(std::string_view textKey);

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void Created() override;
    void Enabled() override;
};

}  // namespace Tessera::Localization
