/*
 * Connects the menu screens to the game manager. BaseCanvas finds the panel and fills the listed
 * controls from the children, and the derived screens then attach their click handlers and
 * register themselves with the manager. In each FirstFrame the base call has to come first, since
 * OnClick silently passes over a button that is still null. Showing and hiding go through the
 * panel.
 */
#include "game/ui/screens.h"

#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/tools/tools_ex.h"
#include "platform/services/scene_collections.h"

namespace Gunship {
namespace {

constexpr float PAUSE_SCREEN_HIDES_AFTER = 0.1f;

}  // namespace

void BaseCanvas::Show(bool instantAction) const {
    // Until a panel is set or found in FirstFrame, this does nothing.
    if (view) view->Show(instantAction);
}

void BaseCanvas::Hide(bool instantAction) const {
    if (view) view->Hide(instantAction);
}

void BaseCanvas::FirstFrame() {
    if (!view) view = GetComponent<Panel>();
    // Searches from this screen's own object downwards, using the child names that the most
    // derived Describe lists.
    ToolsEx::AutoInjectProperty(*this, Owner());
}

void BaseCanvas::OnClick(Ref<Button> button, std::function<void()> handler) {
    if (button) button->onClick.Add(this, std::move(handler));
}

void BaseCanvas::Describe(Fields& fields) { fields("view", view); }

void BaseCanvas::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Show", &BaseCanvas::Show);
    methods("Hide", &BaseCanvas::Hide);
}

void HomeCanvas::FirstFrame() {
    BaseCanvas::FirstFrame();
    OnClick(gameStartBtn, [] { GameManager::Instance()->ClickGameStart(); });
    OnClick(settingBtn, [] { GameManager::Instance()->OpenSettingUI(); });
    GameManager::Instance()->onLevelStart.Add(this, &HomeCanvas::OnLevelStart);
    // Fills the label at once, since the event covers only later level starts.
    UpdateLevel();
    GameManager::Instance()->titleCanvas = this;
}

void HomeCanvas::UpdateLevel() {
    if (levelText) levelText->SetText(LevelManager::Instance()->CurrentLevelLabel());
}

void HomeCanvas::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    // The third argument is the name of the child to look for, so renaming that object breaks the
    // link even though the code still builds.
    fields.Child("settingBtn", settingBtn, "Setting");
    fields.Child("levelText", levelText, "Level");
    fields.Child("gameStartBtn", gameStartBtn, "gameStartBtn");
}

// Leaves out languageDropdown because the derived screens list it differently: PauseCanvas by
// child name, SettingCanvas as a plain field.
void OptionsCanvas::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields.Child("musicSwitch", musicSwitch, "MusicSwitch");
    fields.Child("soundSwitch", soundSwitch, "SoundSwitch");
    fields.Child("shakeSwitch", shakeSwitch, "ShakeSwitch");
    fields.Child("producerBtn", producerBtn, "Producer_Btn");
    fields.Child("closeBtn", closeBtn, "Close_Btn");
}

// Registers the object rather than the component, and does so each time the screen is enabled.
void PauseCanvas::Enabled() { GameManager::Instance()->pauseCanvasObj = Owner(); }

void PauseCanvas::FirstFrame() {
    BaseCanvas::FirstFrame();
    OnClick(backhomeBtn, [this] {
        // Leaving has to begin before the routine starts. With the old collection still current,
        // its wait would end at once and the screen would vanish too early.
        GameManager::Instance()->BackToTitle();
        StartOwn(HideOnceCovered());
    });
    OnClick(closeBtn, [] { GameManager::Instance()->ToggleGame(); });
    CallAfter(PAUSE_SCREEN_HIDES_AFTER, [this] { Hide(false); });
}

Routine PauseCanvas::HideOnceCovered() {
    // The title is open as soon as there is a collection again, and the loading screen is still whole then.
    while (!SceneCollections::Current()) co_yield NextFrame{};
    // Instant, because the loading screen covers the change.
    Hide(true);
}

void PauseCanvas::Describe(Fields& fields) {
    OptionsCanvas::Describe(fields);
    fields.Child("languageDropdown", languageDropdown, "LanguageDropdown");
    fields.Child("backhomeBtn", backhomeBtn, "Backhome_Btn");
    fields.Child("versionText", versionText, "VersionText");
}

void SettingCanvas::FirstFrame() {
    BaseCanvas::FirstFrame();
    GameManager::Instance()->settingCanvas = this;
    // Closing only hides this screen. The pause screen's close button toggles the game instead.
    OnClick(closeBtn, [this] { Hide(false); });
    Hide(false);
}

void SettingCanvas::Describe(Fields& fields) {
    OptionsCanvas::Describe(fields);
    // Listed without a child name, so AutoInjectProperty skips it and it has to be assigned in
    // another way.
    fields("languageDropdown", languageDropdown);
}

}  // namespace Gunship
