#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_load.h"
#include "platform/scene/scheduler.h"

namespace Platform {

enum class LoadSceneMode { Single, Additive };

/// Opens and closes scenes by name.
///
/// Requests are carried out in the order they were made, at the start of a frame, so no callback ever has its scene
/// taken from under it. A scene with a mistake in it is not opened, and the open scenes stay.
namespace Scenes {

bool Exists(std::string_view name);
/// Every scene of the content folder, in the order of their names.
std::vector<std::string> Names();
/// Throws `ContentError` for a name whose file would lie outside the content folder. Readers call it for the names
/// they are given, so that such a name is found when its file is read, and not only when it is opened.
void RefuseLeadingOut(std::string_view name);

/// At the start of the next frame. A single load closes every other scene, and the new one becomes the active one.
///
/// An additive load that authored content asks for fails when the scene's objects, components and assets would make
/// more than `MOST_ALIVE` alive at once: the first refusal of a frame is logged, naming the action that asked. The
/// engine's own loads, and single loads, are held to no such bound.
SceneLoad Load(std::string_view name, LoadSceneMode mode, Work work);
/// A frame later than `Load`, so that whatever was put up to cover the wait is drawn first.
SceneLoad LoadAsync(std::string_view name, LoadSceneMode mode, Work work);
/// An additive load held to the same bound as an authored one, for a caller that tells of a refusal itself: it fails
/// untold, and says `WasRefused()`.
SceneLoad LoadHeld(std::string_view name);
/// At the start of the next frame. It fails, with a warning, if no scene of that name is open by then.
SceneLoad Unload(std::string_view name);

/// Moves every object of `source` into `destination` and closes `source`, at once.
void Merge(Scene& source, Scene& destination);

/// After the scene's `Created()` and `Enabled()` calls, and before its `FirstFrame()` calls.
Event<Ref<Scene>, LoadSceneMode>& OnLoaded();
/// The scene is empty by then, and goes when the listeners have run.
Event<Ref<Scene>>& OnUnloaded();

/// For the engine: carries out the requests that are due.
void FinishRequests();

}  // namespace Scenes
}  // namespace Platform
