#include "platform/device/preferences.h"

#include <sys/resource.h>

#include <csignal>

#include "platform/base/files.h"
#include "platform/device/preferences_file.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

/// What a process that started now would find.
TextMap<PreferencesFile::Entry> OnDisk(const World& world) { return PreferencesFile(world.data.Path()).Read(); }

}  // namespace

TEST(Preferences, EntriesKeepTheirKindAcrossARestart) {
    World world;
    const std::string awkward("'; DROP TABLE preferences;\0é", 29);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetInt("gone", 1);
    world.Step();
    Preferences::DeleteKey("gone");
    world.Restart();
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ChangesReachTheDiskWithTheFrameASaveOrAPause) {
    World world;
    const std::function<void()> commits[] = {[&] { world.Step(); }, Preferences::Save,
                                             [&] { world.GetEngine().SetPaused(true); }};
    std::size_t count = 0;
    for (const auto& commit : commits) {
        Preferences::SetInt(std::to_string(count), 1);
        EXPECT_EQ(OnDisk(world).size(), count);
        commit();
        EXPECT_EQ(OnDisk(world).size(), ++count);
    }
}

TEST(Preferences, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    World world;
    for (const std::string junk : {"first junk", "second junk"}) {
        world.Restart([&] { world.data.Write(PreferencesFile::NAME, junk); });
        EXPECT_FALSE(Preferences::HasKey("level"));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("damaged")));
        Preferences::SetInt("level", 1);
        EXPECT_TRUE(Preferences::Save());
    }
    EXPECT_EQ(ReadWholeFile(world.data / "preferences.sqlite.damaged"), "first junk");
    EXPECT_EQ(ReadWholeFile(world.data / "preferences.sqlite.damaged-2"), "second junk");
}

TEST(Preferences, AFullDiskKeepsWhatWasSavedAndTheChangesWait) {
    World world;
    Preferences::SetInt("level", 1);
    world.Step();

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{20'000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetInt("level", 2);
    Preferences::SetString("big", std::string(100'000, 'x'));
    const bool saved = Preferences::Save();
    world.Step(5);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_THAT(OnDisk(world), ElementsAre(testing::Pair("level", PreferencesFile::Entry(1))));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(OnDisk(world).size(), 2u);
}

TEST(Preferences, ASecondCopyOfTheGameMayNotWrite) {
    World world;
    const PreferencesFile firstCopy(world.data.Path());
    Preferences::SetInt("level", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("another copy")));
}

}  // namespace Testing
