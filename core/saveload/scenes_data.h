#pragma once

#include "core/tessera.h"
#include "platform/content/scenes.h"
#include "platform/object/fields.h"
#include "platform/scene/routine.h"

namespace Tessera::Core {

/// The open scenes, as a profile remembers them.
struct ScenesData {
    static constexpr std::string_view UNIQUE_NAME = "scenes-data";

    std::string mainScene;
    std::vector<std::string> additiveScenes;

    void Add(const std::string& name, LoadSceneMode mode);
    void Remove(std::string_view name);
    /// Only the active scene.
    void ResetData();

    /// Opens the scenes of `saved`, one a frame. One that cannot be opened is logged, with the record's `key`, and left
    /// out; if that is the main scene, the open scenes stay. The additive ones are held to the bound on what is alive
    /// as an action's are, and those past it are left out, told in one line.
    Routine OnLoad(ScenesData saved, std::string key);

    void Describe(Fields& fields);
};

}  // namespace Tessera::Core
