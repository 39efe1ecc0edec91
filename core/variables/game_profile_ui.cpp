/*
 * Writes a profile's number and its save date into two optional texts, at the first frame and
 * again when `onSave` reports that profile.
 */
#include "core/variables/game_profile_ui.h"

#include "core/saveload/save_load_manager.h"
#include "platform/base/date_time.h"
#include "platform/base/format.h"

namespace Tessera::Core {

void GameProfileUI::UpdateUI(int updateProfile) {
    // `nearbyint` rounds halves to the even neighbour in the default rounding mode, so 2.5 shows
    // profile 2 and 3.5 shows profile 4.
    const int shown = TruncateToInt(std::nearbyint(profile.GetValue(Owner())));
    if (updateProfile != ANY_PROFILE && updateProfile != shown) return;
    if (textProfile) textProfile->SetText(FormatText(formatProfile, {shown}));

    const std::optional<SavesData::Profile> info = SaveLoadManager::Instance()->GetProfileInfo(shown);
    const std::optional<DateTime> date = info ? DateTime::Parse(info->date) : std::nullopt;
    // Without a record or a readable date, only the number has been refreshed by now.
    if (date && textDate) textDate->SetText(date->ToText(formatDate));
}

void GameProfileUI::Describe(Fields& fields) {
    fields("profile", profile);
    fields("textProfile", textProfile);
    fields("formatProfile", formatProfile);
    fields("textDate", textDate);
    fields("formatDate", formatDate);
}

void GameProfileUI::FirstFrame() {
    UpdateUI();
    SaveLoadManager::Instance()->onSave.Add(this, &GameProfileUI::UpdateUI);
}

void GameProfileUI::Destroyed() {
    // The manager's instance is not asked for once the application is exiting.
    if (!SaveLoadManager::IsExiting()) SaveLoadManager::Instance()->onSave.Remove(this, &GameProfileUI::UpdateUI);
}

}  // namespace Tessera::Core
