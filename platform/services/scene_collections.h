#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/asset.h"
#include "platform/scene/routine.h"

namespace Platform {

class ProjectSettings;

/// Names one scene.
struct SceneEntry {
    std::string name;

    void Describe(Fields& fields);
    void AfterReading() const;
};

/// Scenes that are open together, such as a level and its HUD. The first one becomes the active scene.
class SceneCollection : public Asset {
public:
    std::string title;
    std::vector<SceneEntry> scenes;

    void Describe(Fields& fields) override;
};

/// Changes from one collection to another. `project.json` names the collection to start with, the splash and loading
/// screens, and the scenes that stay open throughout.
namespace SceneCollections {

/// Over the next frames: puts up the loading screen, closes the old scenes, opens the new ones and takes the screen
/// down. Asked during a change, it follows on from that; the last request wins. Throws `MissingReference` for nothing.
void Open(Ref<SceneCollection> collection);

/// Nothing from the request until the new scenes are open.
Ref<SceneCollection> Current();

/// Whether a change is under way, from the request until its loading screen has gone.
bool IsChanging();
/// Keeps the loading screen of the change under way whole until `work` has ended, so that what the new scenes set up
/// over their first moments is not seen being set up, for a few seconds at most. Outside a change it does nothing.
void HoldCover(RoutineHandle work);

/// For `Registry::projectChecks`: the collection to start with, the screens and what each is.
void CheckProject(const ProjectSettings& project, std::vector<std::string>& problems);

/// For a scene to be opened in place of the project's first: throws `Error` for one that cannot stand alone, because
/// a collection opens it over the scenes that stay open, or because it is one of those. The error names the scenes that
/// can be opened.
void RefuseUnlessAlone(std::string_view scene);

/// A start-up hook: the splash screen, if there is one, then the collection to start with. It does nothing when another
/// scene was opened in place of the project's first.
void StartUp();

}  // namespace SceneCollections
}  // namespace Platform
