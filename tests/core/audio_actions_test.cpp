/*
 * Plays, stops and adjusts audio through actions and checks the sources and mixer groups they end
 * up on. The fixture's mixer and general settings give music and sounds a default group each,
 * which an action can override.
 */
#include "core/services/audio_manager.h"
#include "platform/content/assets.h"
#include "tests/core/verbs.h"

namespace Testing {
namespace {

struct AudioActions : testing::Test {
    // Does not step the world, so a test calls Step before it looks at an effect that arrives with
    // the next frame.
    void Do(std::string_view type, std::string_view fields = {}) { RunActions(world, Verb(type, fields)); }
    const AudioSource& Source(std::string_view name) { return world.Get<AudioSource>(name); }

    const std::string clip = R"("audioClip": "Sounds/Boom.wav")";
    World world{
        {.shipped = {"Sounds/Boom.wav"},
         .files = {{"Mixer.json",
                    Verb("AudioMixer", R"("groups": [{"$id": "Music", "parameter": "Level"}, {"$id": "Effects"}],
                                                                "snapshots": [{"$id": "Hushed", "volumes": {"Effects": -80}}])")},
                   GeneralSettings(R"("musicAudioMixer": "Mixer@Music", "soundAudioMixer": "Mixer@Effects")")}}};
};

TEST_F(AudioActions, EachPlaysThroughItsGroupAndIsStoppedByItsOwnKind) {
    Do("ActionPlayMusic", clip);
    Do("ActionPlayMusic", clip + R"(, "audioMixer": "None")");
    Do("ActionPlaySound", clip);
    Do("ActionPlaySound3D", clip + R"(, "audioMixer": "Custom", "mixerGroup": "Mixer@Music", "pitch": 2)");
    EXPECT_EQ(Source("music_1").mixerGroup->Name(), "Music");
    EXPECT_FALSE(Source("music_2").mixerGroup);
    EXPECT_EQ(Source("sound2D_1").mixerGroup->Name(), "Effects");
    EXPECT_EQ(Source("sound3D_1").mixerGroup->Name(), "Music");
    EXPECT_EQ(Source("sound3D_1").pitch, 2);

    Do("ActionVolume", R"("type": "Sound", "volume": 0.5)");
    world.Step();
    EXPECT_EQ(Source("sound2D_1").volume, 0.5f);
    EXPECT_LT(Source("music_1").volume, 0.1f) << "music fades in";

    Do("ActionStopSound", clip);
    // The type asks for one particular clip but none is given, so nothing matches and the music
    // plays on until the plain stop below.
    Do("ActionStopMusic", R"("type": "AudioClip")");
    world.Step();
    EXPECT_FALSE(Source("sound2D_1").IsPlaying() || Source("sound3D_1").IsPlaying());
    EXPECT_TRUE(Source("music_1").IsPlaying());
    Do("ActionStopMusic");
    world.Step();
    EXPECT_FALSE(Source("music_1").IsPlaying());
}

TEST_F(AudioActions, TheMixerAndTheListenerFollow) {
    const auto& groups = Assets::Load<AudioMixer>("Mixer")->groups;
    Do("ActionAudioMixerParameter", R"("audioMixer": "Mixer", "parameter": "Level", "value": -20)");
    Do("ActionAudioSnapshot", R"("snapshot": "Mixer@Hushed")");
    // -20 decibels is a gain of 10^(-20/20) = 0.1.
    EXPECT_NEAR(groups[0]->Gain(), 0.1f, 1e-4f);
    // A snapshot is blended in over time, so the group is still loud right after the action. At
    // -80 decibels the gain is exactly 0, not 0.0001.
    EXPECT_GT(groups[1]->Gain(), 0.9f);
    world.StepSeconds(0.6f);
    EXPECT_EQ(groups[1]->Gain(), 0);

    Do("ActionAudioPause");
    EXPECT_TRUE(AudioListener::IsPaused());
    Do("ActionAudioPause", R"("pause": false)");
    EXPECT_FALSE(AudioListener::IsPaused());
}

}  // namespace
}  // namespace Testing
