#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"
#include "core/variables/variable_property.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tessera::Core {

// The two fades run on real time, so they work in a pause menu. Without a duration they are instant.

/// Fades a canvas group. Its two switches are set as the fade starts.
class ActionCanvasGroup : public IAction {
public:
    Ref<CanvasGroup> canvasGroup;
    float duration = 0.5f;
    NumberProperty alpha;
    BoolProperty interactible{true}, blockRaycasts{true};

    void Describe(Fields& fields) override;
    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;

private:
    void SetSwitches(Ref<SceneObject> invoker) const;
};

/// Fades the colour of an image or a text.
class ActionGraphicColor : public IAction {
public:
    Ref<Graphic> graphic;
    float duration = 0;
    ColorProperty color{WHITE};

    void Describe(Fields& fields) override;
    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

/// Gives an image another sprite.
class ActionImageSprite : public InstantAction {
public:
    Ref<Image> image;
    SpriteProperty sprite;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Shows `content`, with a variable's value in place of {0}.
class ActionChangeText : public InstantAction {
public:
    Ref<Text> text;
    std::string content = "{0}";
    VariableProperty variable;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Sets the size of a text's letters.
class ActionChangeFontSize : public InstantAction {
public:
    Ref<Text> text;
    NumberProperty size{16};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Selects a control, so that the keyboard works it.
class ActionFocusOnElement : public InstantAction {
public:
    TargetSceneObject uiTarget;

    void Describe(Fields& fields) override { fields("uiTarget", uiTarget); }
    void Perform(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
