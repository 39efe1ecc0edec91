#pragma once

#include "core/variables/properties.h"
#include "platform/ui/text.h"

namespace Tessera::Core {

/// Shows a profile's number and when it was last saved. It follows saves, but not loads or deletions.
class GameProfileUI : public Component {
public:
    static constexpr int ANY_PROFILE = -1;

    NumberProperty profile{1};
    Ref<Text> textProfile;
    std::string formatProfile = "{0:00}";
    /// Keeps what it shows until there is a date.
    Ref<Text> textDate;
    std::string formatDate = "dd/MM/yyyy HH:mm";

    /// Does nothing for another profile than its own.
    void UpdateUI(int updateProfile = ANY_PROFILE);

    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Destroyed() override;
};

}  // namespace Tessera::Core
