#pragma once

#include "game/gunship.h"
#include "platform/services/panel.h"
#include "platform/services/switch.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

// The menu screens. Each finds its controls among its children by name; what the settings controls do is authored.
namespace Gunship {

/// A screen that a panel shows and hides.
class BaseCanvas : public Component {
public:
    /// That of its own object, unless it is set.
    Ref<Panel> view;

    void Show(bool instantAction) const;
    void Hide(bool instantAction) const;

    void FirstFrame() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

protected:
    /// A control that was not found is passed over.
    void OnClick(Ref<Button> button, std::function<void()> handler);
};

/// The title screen.
class HomeCanvas : public BaseCanvas {
public:
    Ref<Button> settingBtn;
    Ref<Text> levelText;
    Ref<Button> gameStartBtn;

    void UpdateLevel();

    void FirstFrame() override;
    void Describe(Fields& fields) override;

private:
    void OnLevelStart() { UpdateLevel(); }
};

/// What the pause and settings screens have in common.
class OptionsCanvas : public BaseCanvas {
public:
    Ref<Switch> musicSwitch, soundSwitch, shakeSwitch;
    Ref<Dropdown> languageDropdown;
    Ref<Button> producerBtn, closeBtn;

    void Describe(Fields& fields) override;
};

/// The pause screen. Going home from it does not resume the game: that is left to the title as it opens.
class PauseCanvas : public OptionsCanvas {
public:
    Ref<Button> backhomeBtn;
    Ref<Text> versionText;

    void Enabled() override;
    void FirstFrame() override;
    void Describe(Fields& fields) override;

private:
    /// Going home, it stays up until the loading screen hides the level, so that the level is never seen bare.
    Routine HideOnceCovered();
};

/// The title's settings screen.
class SettingCanvas : public OptionsCanvas {
public:
    void FirstFrame() override;
    void Describe(Fields& fields) override;
};

}  // namespace Gunship
