/*
 * Holds the language in use and tells listeners when it is set by `ChangeLanguage`. It starts with
 * the main language of its own copy of the database, then joins the save system, which can replace
 * it through `OnLoad`.
 */
#include "core/localization/localization_manager.h"

#include <fmt/format.h>

#include "core/saveload/save_load_manager.h"
#include "platform/base/log.h"
#include "platform/object/methods.h"

namespace Tessera::Localization {

void LocalizationManager::OnCreate() {
    // Comes before `Initialize`, so that the default cannot overwrite a loaded language.
    ResetData();
    if (const auto saves = SaveLoadManager::Instance()) saves->Initialize(*this);
}

const DatabaseLocalization& LocalizationManager::Database() {
    if (!databaseLocalization) databaseLocalization = IDatabase::LoadDatabaseCopy<DatabaseLocalization>();
    return *databaseLocalization;
}

void LocalizationManager::ChangeLanguage(Language language) {
    if (!Database().Lists(language)) return Log::Warning(fmt::format("Language {} not available", EnumText(language)));
    // Set before the event, because listeners read it back through `LocString::GetText`.
    currentLanguage = language;
    onChangeLanguage.Invoke();
}

void LocalizationManager::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("ChangeLanguage", &LocalizationManager::ChangeLanguage);
}

}  // namespace Tessera::Localization
