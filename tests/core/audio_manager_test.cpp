/*
 * Drives the AudioManager directly and reads the results from the sources it plays on, which are
 * found by names such as "music_1". The volume of a source is the product of its own, its
 * channel's and the master volume, reached at once or through a fade. Profiles carry the global
 * volumes across a restart.
 */
#include "core/services/audio_manager.h"

#include "core/saveload/save_load_manager.h"
#include "tests/support/allocations.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

using namespace Tessera;

/// A minute of silence.
std::shared_ptr<AudioClip> MakeClip(std::string name) {
    const auto clip = Make<AudioClip>();
    clip->SetName(std::move(name));
    // 6,000 samples at 100 a second last 60 seconds, longer than any test here runs, so a source
    // that stops was stopped by the manager.
    clip->samples = {.rate = 100, .values = std::vector<std::int16_t>(6000)};
    return clip;
}

TEST(AudioManager, UsesItsSourcesInTurnWithoutAllocating) {
    World world;
    AudioManager& audio = *AudioManager::Instance();
    const auto first = MakeClip("first"), later = MakeClip("later");
    audio.PlayMusic(*first);
    const AudioSource& source = world.Get<AudioSource>("music_1");
    EXPECT_TRUE(source.IsPlaying() && source.loop);
    // With the first clip this makes ten plays, and "music_1" still has its own. The eleventh
    // comes back round to it and replaces the clip, without allocating.
    for (int i = 0; i < 9; ++i) audio.PlayMusic(*later);
    EXPECT_EQ(source.clip->Name(), "first");
    EXPECT_EQ(CountAllocations([&] { audio.PlayMusic(*later); }), 0);
    EXPECT_EQ(source.clip->Name(), "later");

    audio.PlaySound3D(*first, 0, {1, 2, 3}, 0.7f, 2);
    const AudioSource& placed = world.Get<AudioSource>("sound3D_1");
    EXPECT_EQ(placed.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(std::tuple(placed.spatialBlend, placed.pitch, placed.loop), std::tuple(0.7f, 2.0f, false));
}

TEST(AudioManager, FadesInAndOutUnderTheGlobalVolumes) {
    World world;
    AudioManager& audio = *AudioManager::Instance();
    const auto clip = MakeClip("theme");
    audio.SetGlobalMastrVolume(0.5f);
    audio.SetGlobalVolume(AudioManager::INDEX_VOLUME_MUSIC, 0.5f);
    audio.PlayVoice(*clip, 0, 0.8f);
    EXPECT_EQ(world.Get<AudioSource>("voice_1").volume, 0.4f) << "from the very first frame";

    audio.PlayMusic(*clip, 0.5f);
    const AudioSource& music = world.Get<AudioSource>("music_1");
    EXPECT_EQ(music.volume, 0);
    world.StepSeconds(3);
    // The target is 0.5 for the master times 0.5 for music, so 0.25.
    EXPECT_NEAR(music.volume, 0.25f, 1e-3f);

    audio.StopAllMusic(0.5f);
    world.StepSeconds(0.5f);
    // Half a second into a fade-out of 0.5 the volume is still near 0.1, so that number is not the
    // time to silence. The clip is let go only after the sound has died away.
    EXPECT_NEAR(music.volume, 0.1f, 0.01f);
    world.StepSeconds(3);
    EXPECT_FALSE(music.IsPlaying() || music.clip);
}

TEST(AudioManager, StopsSoundsByNameButMusicByIdentity) {
    World world;
    AudioManager& audio = *AudioManager::Instance();
    // Two different clips share one name: stopping the second silences the sounds made with the
    // first, but not its music.
    const auto clip = MakeClip("hum"), namesake = MakeClip("hum");
    audio.PlayMusic(*clip);
    audio.PlaySound2D(*clip);
    audio.PlaySound3D(*clip, 0, {}, 1, 1);
    audio.StopMusic(*namesake);
    audio.StopSound(*namesake);
    EXPECT_TRUE(world.Get<AudioSource>("music_1").IsPlaying());
    EXPECT_FALSE(world.Get<AudioSource>("sound2D_1").clip || world.Get<AudioSource>("sound3D_1").clip);
}

TEST(AudioManager, AProfileRemembersTheVolumes) {
    World world({.shipped = {"Tessera/provider.tessera.default.json"}});
    AudioManager::Instance()->SetGlobalVoiceVolume(0.3f);
    SaveLoadManager::Instance()->Save(0);
    world.Restart();
    SaveLoadManager::Instance()->Load(0);
    EXPECT_EQ(AudioManager::Instance()->GetGlobalVoiceVolume(), 0.3f);
    // Profile 1 was never saved, so loading it brings back the full volume of 1.
    SaveLoadManager::Instance()->Load(1);
    EXPECT_EQ(AudioManager::Instance()->GetGlobalVoiceVolume(), 1);
}

}  // namespace
}  // namespace Testing
