/*
 * Checks sound from file to mix. Small WAV files are assembled in memory, and the Sound fixture
 * opens a loopback device, so a test can read the mixed samples and measure loudness and pitch.
 * Levels are mostly compared as ratios to a reference sound, which keeps device constants out of
 * the expected numbers. The tests outside the fixture open no device and cover silent playback and
 * the loading of files.
 */
#include <bit>

#include "platform/audio/audio_system.h"
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/scene/game_time.h"
#include "tests/support/allocations.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

constexpr int RATE = 24000, TONE_HERTZ = 500;

std::string LittleEndian(std::uint32_t number, int bytes) {
    std::string text;
    // Takes the lowest byte first, so 500 in two bytes becomes F4 01. Negative numbers arrive in
    // two's complement, which the file format uses too. More than four bytes would shift by the
    // full width of the number, which is undefined.
    for (int i = 0; i < bytes; ++i) text += char(number >> 8 * i);
    return text;
}

std::string Wav(std::string data, int bits = 16, int encoding = 1, int channels = 1) {
    // The six zero bytes take the place of the byte rate and block size, so a reader has to get
    // along without them.
    const std::string format = LittleEndian(encoding, 2) + LittleEndian(channels, 2) + LittleEndian(RATE, 4) +
                               std::string(6, 0) + LittleEndian(bits, 2);
    const auto chunk = [](std::string name, std::string body) { return name + LittleEndian(body.size(), 4) + body; };
    // Puts an unknown chunk before the data. Its body of three bytes is odd, so a padding byte
    // that its size does not count follows, and a reader must skip both to find the samples.
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("note", "odd") + '\0' + chunk("data", data));
}

/// Half a second at half of full scale.
std::string ToneWav() {
    std::string data;
    for (int i = 0; i < RATE / 2; ++i) data += LittleEndian(int(16384 * std::sin(2 * PI * TONE_HERTZ * i / RATE)), 2);
    return Wav(data);
}

/// The same tone.
std::string ToneOgg() { return ReadWholeFile(ShippedContent() + "/../tests/platform/audio/tone.ogg").value(); }

// -6.0206 decibels is a gain of one half. The volumes of a snapshot are added to those of the
// groups.
constexpr const char* MIXER = R"({"$type": "AudioMixer",
    "groups": [{"$id": "Master", "parameter": "All"}, {"$id": "Music", "parent": "@Master", "volume": -6.0206}],
    "snapshots": [{"$id": "Normal"}, {"$id": "Quiet", "volumes": {"Music": -40}}]})";

class Sound : public testing::Test {
protected:
    struct Heard {
        /// The root of the mean square, left and right.
        Vector2 level;
        // Counted on the left channel, as the number of times per second that the wave rises
        // through zero.
        float hertz;
    };

    // The fields follow the clip in the JSON, so unless empty they must begin with a comma.
    Ref<AudioSource> Play(std::string fields = "", std::string position = "[0, 0, 0]", std::string clip = "Tone.wav") {
        return world
            .Add(fmt::format(R"({{"position": {}, "components": [{{"$type": "AudioSource", "clip": "{}" {}}}]}})",
                             position, clip, fields))
            ->GetComponent<AudioSource>();
    }

    // Steps a frame so that the sources reach the mixer, discards a short stretch while levels
    // settle, then measures 0.1 seconds. Listening thus uses up 0.14 seconds of sound, which still
    // fits into the tone of half a second at double pitch.
    Heard Listen() {
        constexpr float SETTLING = 0.04f, MEASURED = 0.1f;
        world.Step();
        device.ReadMix(SETTLING);
        const std::vector<Vector2> mix = device.ReadMix(MEASURED);
        Vector2 squares;
        int rises = 0;
        for (std::size_t i = 1; i < mix.size(); ++i) {
            squares += mix[i] * mix[i];
            // One rise in 0.1 seconds stands for 10 hertz, so the result is only that exact, and
            // tests must allow for it.
            rises += mix[i - 1].x < 0 && mix[i].x >= 0;
        }
        return {glm::sqrt(squares / float(mix.size())), rises / MEASURED};
    }

    // Stops the source afterwards so that it does not add to the next measurement.
    float LevelOf(Ref<AudioSource> source) {
        const float level = glm::length(Listen().level);
        source->Stop();
        return level;
    }

    World world{{.files = {{"Tone.wav", ToneWav()}, {"Tone.ogg", ToneOgg()}, {"Mixer.json", MIXER}}}};
    // Declared after the world because members are initialised in order, and the audio system has
    // to exist first.
    SoundDevice& device = AudioSystem::Current().OpenLoopback();
};

TEST_F(Sound, ClipsReachTheMixerAtTheirVolumeAndPitch) {
    const float full = LevelOf(Play());
    // Later levels are divided by this one, so a silent reference has to end the test here.
    ASSERT_GT(full, 0.2f);
    const struct {
        std::string clip, fields;
        float level, hertz;
    } cases[] = {
        {"Tone.ogg", "", 1, TONE_HERTZ},
        {"Tone.wav", R"(, "volume": 0.25)", 0.25f, TONE_HERTZ},
        {"Tone.wav", R"(, "pitch": 2)", 1, 2 * TONE_HERTZ},
        {"Tone.wav", R"(, "mixerGroup": "Mixer@Music")", 0.5f, TONE_HERTZ},
    };
    for (const auto& [clip, fields, level, hertz] : cases) {
        const Ref<AudioSource> source = Play(fields, "[0, 0, 0]", clip);
        const Heard heard = Listen();
        EXPECT_NEAR(glm::length(heard.level) / full, level, 0.05f) << clip << fields;
        EXPECT_NEAR(heard.hertz, hertz, 15) << clip << fields;
        // Deactivating the owner must silence the sound, which the last check confirms for all
        // cases together.
        source->Owner().SetActive(false);
    }
    EXPECT_THAT(Listen().level, IsNear(Vector2()));
}

TEST_F(Sound, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    // Turned by 90 degrees, the listener faces along x, so a sound further along z is on its left.
    world.Add(R"({"rotation": [0, 90, 0], "components": [{"$type": "AudioListener"}]})");
    const Ref<AudioSource> onTheLeft = Play(R"(, "spatialBlend": 1)", "[0, 0, 5]");
    const Vector2 level = Listen().level;
    EXPECT_GT(level.x, 3 * level.y);
    onTheLeft->Stop();

    const float near = LevelOf(Play(R"(, "spatialBlend": 1)", "[10, 0, 0]"));
    // Four times the distance gives a quarter of the level. A spatial blend of one half lies
    // midway between that and the unplaced sound: (0.25 + 1) / 2 = 0.625.
    EXPECT_NEAR(LevelOf(Play(R"(, "spatialBlend": 1)", "[40, 0, 0]")) / near, 0.25f, 0.02f);
    EXPECT_NEAR(LevelOf(Play(R"(, "spatialBlend": 0.5)", "[40, 0, 0]")) / near, 0.625f, 0.02f);
    EXPECT_NEAR(LevelOf(Play("", "[40, 0, 0]")) / near, 1, 0.02f);
}

TEST_F(Sound, SnapshotsAndParametersAddUp) {
    const Ref<AudioMixerGroup> music = Assets::Load<AudioMixerGroup>("Mixer@Music");
    // Stops game time, which shows that transitions run on real time.
    Time::SetScale(0);
    Assets::Load<AudioMixerSnapshot>("Mixer@Quiet")->TransitionTo(1);
    world.StepSeconds(0.5f);
    // Halfway to -40 decibels is -20, a gain of 0.1, and the group's own half brings it to 0.05.
    // Fading the gains instead of the decibels would give about 0.25.
    EXPECT_NEAR(music->Gain(), 0.05f, 1e-3f);

    const Ref<AudioMixer> mixer = Assets::Load<AudioMixer>("Mixer");
    // Silence on the parent group reaches its child and gives exactly zero, not merely a very
    // small gain.
    EXPECT_TRUE(mixer->SetParameter("All", AudioMixerGroup::SILENCE));
    Assets::Load<AudioMixerSnapshot>("Mixer@Normal")->TransitionTo(0);
    EXPECT_EQ(music->Gain(), 0);
    mixer->SetParameter("All", 0);
    EXPECT_NEAR(music->Gain(), 0.5f, 1e-3f);

    EXPECT_FALSE(mixer->SetParameter("Bass", 1));
    EXPECT_THAT(world.TakeWarnings(), ElementsAre(HasSubstr("Bass")));
}

TEST_F(Sound, PausingHoldsEverySoundWhereItIs) {
    const Ref<AudioSource> before = Play();
    world.Step();
    AudioListener::SetPaused(true);
    const Ref<AudioSource> meanwhile = Play();
    // Far longer than the tone itself, so both sources would have ended if the pause did not hold
    // them.
    world.StepSeconds(2);
    EXPECT_THAT(Listen().level, IsNear(Vector2()));
    EXPECT_TRUE(before->IsPlaying() && meanwhile->IsPlaying());

    meanwhile->Stop();
    // Releasing while paused must leave the held sound alone, since it still has to be heard
    // below.
    AudioSystem::Current().ReleaseUnused();
    AudioListener::SetPaused(false);
    EXPECT_GT(Listen().level.x, 0.1f);
    world.GetEngine().SetPaused(true);
    EXPECT_THAT(Listen().level, IsNear(Vector2()));
}

TEST_F(Sound, PlayingAgainAllocatesNothing) {
    const Ref<AudioSource> source = Play();
    const auto replay = [&] {
        source->Play();
        AudioSystem::Current().Step(0.01f);
    };
    // The mixer keeps a few records in circulation, and gets them back only as it mixes.
    for (int i = 0; i < 3; ++i) {
        replay();
        device.ReadMix(0.01f);
    }
    // The source, its voice and the records have been used by now, so one more replay has to
    // manage with what exists.
    EXPECT_EQ(CountAllocations(replay), 0);
}

TEST(SilentSound, SourcesEndOnTheRealClock) {
    const struct {
        // The frames a source is expected to play. Half a second is 30 of them, or 15 at double
        // pitch, plus one to notice the end. A looping source runs into the limit of 100.
        std::string fields;
        int frames;
    } cases[] = {{R"("pitch": 1)", 31}, {R"("pitch": 2)", 16}, {R"("loop": true)", 100}, {R"("autoPlay": false)", 0}};
    for (const auto& [fields, frames] : cases) {
        World world({.files = {{"Tone.wav", ToneWav()}}});
        // Game time stands still, yet the sources must still come to their end.
        Time::SetScale(0);
        const auto source =
            world.AddWith<AudioSource>(R"({"$type": "AudioSource", "clip": "Tone.wav", )" + fields + "}");
        int played = 0;
        for (; source->IsPlaying() && played < 100; ++played) world.Step();
        EXPECT_NEAR(played, frames, 1) << fields;
    }
}

TEST(SoundFiles, EveryWidthOfSampleIsRead) {
    // The same sample at minus half of full scale in each width. Eight-bit samples are unsigned
    // around 128, so 0x40 means (64 - 128) * 256 = -16384, while the wider integers just lose
    // their low bytes.
    const std::string halves[] = {Wav("\x40", 8), Wav(LittleEndian(0xC00000, 3), 24),
                                  Wav(LittleEndian(0xC0000000, 4), 32),
                                  Wav(LittleEndian(std::bit_cast<std::uint32_t>(-0.50002f), 4), 32, 3)};
    for (const std::string& file : halves) EXPECT_THAT(Samples::FromWav(file).values, ElementsAre(-16384));
}

TEST(SoundFiles, ADamagedOneIsAnErrorThatNamesIt) {
    const WorldOptions::File cases[] = {
        {"Empty.wav", ""},
        {"Short.wav", ToneWav().substr(0, 500)},
        {"Packed.wav", Wav("abcd", 4, 2)},
        {"Mute.wav", Wav("abcd", 16, 1, 0)},
        {"Text.ogg", "not a sound at all"},
        {"Short.ogg", ToneOgg().substr(0, ToneOgg().size() - 100)},
    };
    // Loading must return nothing and report exactly one error. Both shortened files begin
    // correctly and break off early, so a valid start is not enough.
    for (const auto& file : cases) {
        World world({.files = {file}});
        EXPECT_FALSE(Assets::Load<AudioClip>(file.path));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(file.path)));
    }
}

TEST(SoundFiles, AMixerThatMakesNoSenseIsRefused) {
    // A group that is its own parent has no root to end at, and a snapshot must not name a group
    // that the mixer lacks.
    for (const std::string fields :
         {R"("groups": [{"$id": "A", "parent": "@A"}])", R"("snapshots": [{"volumes": {"Nobody": -3}}])"}) {
        World world({.files = {{"Mixer.json", R"({"$type": "AudioMixer", )" + fields + "}"}}});
        EXPECT_FALSE(Assets::Load<AudioMixer>("Mixer"));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Mixer.json")));
    }
}

}  // namespace
}  // namespace Testing
