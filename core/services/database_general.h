#pragma once

#include "core/services/database.h"
#include "platform/scene/scene_object.h"

namespace Platform {
class AudioMixerGroup;
}

namespace Tessera::Core {

class IDataProvider;

/// The framework's general settings.
class DatabaseGeneral : public IDatabase {
public:
    enum class GENERAL_SCREEN_SPACE { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpaceCamera };

    static constexpr std::string_view PROVIDER_PATH = "Tessera/provider.tessera.default";

    static std::shared_ptr<DatabaseGeneral> Load() { return LoadDatabase<DatabaseGeneral>(); }

    GENERAL_SCREEN_SPACE generalRenderMode = GENERAL_SCREEN_SPACE::ScreenSpaceOverlay;
    /// When set, these replace the built-in displays.
    Ref<SceneObject> templateSimpleMessage, templateFloatingMessage, templateTouchstick;
    /// Whether a profile remembers the open scenes.
    bool saveScenes = true;
    Ref<IDataProvider> provider;
    /// Where the framework sends each kind of sound.
    Ref<AudioMixerGroup> musicAudioMixer, soundAudioMixer, voiceAudioMixer;

    // For the editing tools only.
    bool forceDisplayInEditor = false;
    float toolbarPositionX = 10, toolbarPositionY = 10;

    /// `provider`, or else the default one. Nothing when the project lacks that too.
    Ref<IDataProvider> GetDataProvider();
    /// Nothing changes nothing.
    void ChangeDataProvider(Ref<IDataProvider> newProvider);

    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Core
