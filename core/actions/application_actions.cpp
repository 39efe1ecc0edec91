/*
 * Passes settings from actions on to the program's wide services: time scale, quality, mouse
 * pointer, language, browser and shutdown. Values held in properties are resolved for the invoker
 * at the moment the action runs, so the same action can give different results on later runs.
 */
#include "core/actions/application_actions.h"

#include "core/localization/database_localization.h"
#include "core/localization/localization_manager.h"
#include "core/services/time_manager.h"
#include "platform/content/assets.h"
#include "platform/device/application.h"
#include "platform/device/browser.h"
#include "platform/render/quality.h"

namespace Tessera::Core {

void ActionTimescale::Perform(Ref<SceneObject> invoker) {
    TimeManager::Instance()->SetTimeScale(timeScale.GetValue(invoker));
}

void ActionQualitySettings::Describe(Fields& fields) {
    fields("level", level);
    fields("applyExpensiveSettings", applyExpensiveSettings);
}

void ActionQualitySettings::Perform(Ref<SceneObject> invoker) {
    // The level is a float property and loses its fraction: 2.9 chooses level 2.
    Quality::SetLevel(TruncateToInt(level.GetValue(invoker)), applyExpensiveSettings);
}

void ActionCursor::Describe(Fields& fields) {
    fields("changeTexture", changeTexture);
    fields("texture", texture);
    fields("hotspot", hotspot);
    fields("changeCursorLock", changeCursorLock);
    fields("cursorLockMode", cursorLockMode);
    fields("changeVisibility", changeVisibility);
    fields("isVisible", isVisible);
}

void ActionCursor::Perform(Ref<SceneObject> invoker) {
    // The texture property is read only when its flag is set, so it may stay unset otherwise.
    if (changeTexture) Cursor::SetImage(texture.GetValue(invoker), hotspot);
    if (changeCursorLock) Cursor::SetLockMode(cursorLockMode);
    if (changeVisibility) Cursor::SetVisible(isVisible);
}

void ActionChangeLanguage::AfterReading() const {
    // Checked on reading so that the author hears of it early; the action itself still asks for
    // the language when it runs.
    if (!DatabaseLocalization::Load()->Lists(language)) {
        Assets::TellAuthor(fmt::format("the localization database lists no language {}", EnumText(language)));
    }
}

void ActionChangeLanguage::Perform(Ref<SceneObject>) { LocalizationManager::Instance()->ChangeLanguage(language); }

void ActionOpenURL::Perform(Ref<SceneObject> invoker) { OpenWebAddress(link.GetValue(invoker)); }

void ActionQuit::Perform(Ref<SceneObject>) { Application::Current().Quit(); }

}  // namespace Tessera::Core
