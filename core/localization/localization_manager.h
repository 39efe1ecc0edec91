#pragma once

#include "core/localization/database_localization.h"
#include "core/saveload/game_save.h"
#include "core/services/singleton.h"
#include "platform/base/event.h"

namespace Tessera::Localization {

/// Keeps the current language, which is saved with a profile.
class LocalizationManager : public Singleton<LocalizationManager>, public IGameSave {
public:
    Event<> onChangeLanguage;

    Language GetCurrentLanguage() const { return currentLanguage; }
    /// Tells the listeners even when it is the current one. One that the project lacks is refused with a warning.
    void ChangeLanguage(Language language);

    std::string GetUniqueName() const override { return "localization"; }
    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<Memory>(); }
    SaveData GetSaveData() override { return Memory{currentLanguage}; }
    void ResetData() override { currentLanguage = Database().GetMainLanguage(); }
    void OnLoad(const SaveData& data) override { currentLanguage = data.As<Memory>().language; }

    static void DescribeMethods(Methods& methods);

protected:
    void OnCreate() override;

private:
    struct Memory {
        Language language = Language::Unknown;

        void Describe(Fields& fields) { fields("language", language); }
    };

    const DatabaseLocalization& Database();

    std::shared_ptr<DatabaseLocalization> databaseLocalization;
    Language currentLanguage = Language::Unknown;
};

}  // namespace Tessera::Localization
