#pragma once

#include "core/runtime/action.h"
#include "core/variables/properties.h"
#include "platform/base/language.h"
#include "platform/device/cursor.h"
#include "platform/render/texture.h"

namespace Tessera::Core {

/// Sets the default layer of the time scale.
class ActionTimescale : public InstantAction {
public:
    NumberProperty timeScale{1};

    void Describe(Fields& fields) override { fields("timeScale", timeScale); }
    void Perform(Ref<SceneObject> invoker) override;
};

/// Chooses a quality level.
class ActionQualitySettings : public InstantAction {
public:
    NumberProperty level;
    bool applyExpensiveSettings = true;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Changes those settings of the mouse pointer whose flags are set.
class ActionCursor : public InstantAction {
public:
    bool changeTexture = false;
    Texture2DProperty texture;
    Vector2 hotspot;

    bool changeCursorLock = false;
    CursorLockMode cursorLockMode = CursorLockMode::None;

    bool changeVisibility = false;
    bool isVisible = true;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Switches the player's texts to another language.
class ActionChangeLanguage : public InstantAction {
public:
    Language language = Language::English;

    void Describe(Fields& fields) override { fields("language", language); }
    void AfterReading() const override;
    void Perform(Ref<SceneObject>) override;
};

/// Opens a web address in the system's browser.
class ActionOpenURL : public InstantAction {
public:
    StringProperty link{"https://example.com"};

    void Describe(Fields& fields) override { fields("link", link); }
    void Perform(Ref<SceneObject> invoker) override;
};

/// Ends the program after this frame.
class ActionQuit : public InstantAction {
public:
    void Perform(Ref<SceneObject>) override;
};

}  // namespace Tessera::Core
