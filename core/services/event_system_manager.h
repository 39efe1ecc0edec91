#pragma once

#include "core/services/singleton.h"
#include "platform/ui/input_module.h"

namespace Tessera::Core {

/// An input module that can say what a pointer is over.
class TesseraInputModule : public InputModule {
public:
    /// Nothing for a pointer that is not on the screen.
    Ref<SceneObject> SceneObjectUnderPointer(int pointerId = MOUSE_POINTER) const;
};

/// Puts the framework's own event system in place of the scene's, and lets pointers reach colliders through the hooked
/// camera. Whatever needs pointer events calls `Wakeup`.
class EventSystemManager : public Singleton<EventSystemManager> {
public:
    /// Makes sure that the manager exists, unless the application is quitting.
    static void Wakeup() { Instance(); }

    Ref<SceneObject> GetPointerSceneObject(int pointerID = InputModule::MOUSE_POINTER) const;
    bool IsPointerOverUI(int pointerID = InputModule::MOUSE_POINTER) const;

    /// The scene that is open when the manager comes into being needs its camera seen to as well.
    void FirstFrame() override { EquipCamera(); }

protected:
    void OnCreate() override;

private:
    static void EquipCamera();

    Ref<TesseraInputModule> inputModule;
};

}  // namespace Tessera::Core
