/*
 * Finds the data provider of the general settings and lists their fields. The default provider is
 * loaded when first asked for and then kept, until ChangeDataProvider puts another in its place.
 */
#include "core/services/database_general.h"

#include "core/saveload/data_provider.h"
#include "platform/audio/audio_mixer.h"
#include "platform/object/fields.h"

namespace Tessera::Core {

Ref<IDataProvider> DatabaseGeneral::GetDataProvider() {
    // A load that finds nothing leaves the field empty, so the next call tries again. A provider
    // set earlier is never replaced here.
    if (!provider) provider = Assets::Load<IDataProvider>(PROVIDER_PATH);
    return provider;
}

void DatabaseGeneral::ChangeDataProvider(Ref<IDataProvider> newProvider) {
    if (newProvider) provider = newProvider;
}

void DatabaseGeneral::Describe(Fields& fields) {
    fields("generalRenderMode", generalRenderMode);
    fields("templateSimpleMessage", templateSimpleMessage);
    fields("templateFloatingMessage", templateFloatingMessage);
    fields("templateTouchstick", templateTouchstick);
    fields("forceDisplayInEditor", forceDisplayInEditor);
    fields("saveScenes", saveScenes);
    fields("provider", provider);
    fields("toolbarPositionX", toolbarPositionX);
    fields("toolbarPositionY", toolbarPositionY);
    fields("musicAudioMixer", musicAudioMixer);
    fields("soundAudioMixer", soundAudioMixer);
    fields("voiceAudioMixer", voiceAudioMixer);
}

}  // namespace Tessera::Core
