/*
 * Checks that preferences survive restarts, odd entries, damage, a full disk and a second running
 * copy of the game. Changes are held by the running game until the end of a frame, a Save or a
 * pause brings them to an SQLite file. The tests look at that file through a fresh PreferencesFile
 * or by reading it whole. To change it between two runs, they hand World::Restart a function.
 */
#include "platform/device/preferences.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/base/files.h"
#include "platform/device/preferences_file.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

/// What a process that started now would find.
TextMap<PreferencesFile::Entry> OnDisk(const World& world) { return PreferencesFile(world.data.Path()).Read(); }

/// As someone who edits the file by hand would: `value` is SQL.
void StoreByHand(const World& world, std::string_view key, std::string_view value) {
    sqlite3* database = nullptr;
    // A fatal assertion may stand only in a function that returns void. It leaves this function
    // but not the test that called it.
    ASSERT_EQ(sqlite3_open((world.data / PreferencesFile::NAME).c_str(), &database), SQLITE_OK);
    // Key and value are pasted in as they are, so the key must hold no single quote. In return,
    // the value can be any SQL literal, such as NULL or a BLOB.
    const std::string sql = fmt::format("REPLACE INTO preferences VALUES ('{}', {})", key, value);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

}  // namespace

TEST(Preferences, EntriesKeepTheirKindAcrossARestart) {
    World world;
    // The length is given because a plain C string would end at the NUL: 26 characters, the NUL
    // and the two bytes of the last character make 29. The quote at the start would break any
    // statement that pasted the key in.
    const std::string awkward("'; DROP TABLE preferences;\0é", 29);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetInt("gone", 1);
    // Brings "gone" to the disk first, so that deleting it has to remove a stored row and not just
    // a waiting change.
    world.Step();
    Preferences::DeleteKey("gone");
    world.Restart();
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    // Text is not turned into a number even when it consists of digits: the caller gets the
    // default 7 and a warning.
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_THAT(world.TakeWarnings(), ElementsAre(HasSubstr(R"("digits" holds text where a whole number is wanted)")));
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, AnEntryThatDoesNotFitIsToldOnceByKeyAndReadsAsTheDefault) {
    // `stored` is an SQL literal. The first two rows lie outside the range of a 32-bit integer,
    // the second by just one, and 1e300 is far beyond the largest float, about 3.4e38.
    const struct {
        std::string_view stored;
        std::function<bool()> readsAsDefault;
        std::string_view told;
    } cases[] = {
        {"9223372036854775807", [] { return Preferences::GetInt("odd", 4) == 4; }, "does not fit a whole number"},
        {"-2147483649", [] { return Preferences::GetInt("odd", 4) == 4; }, "does not fit a whole number"},
        {"1e300", [] { return Preferences::GetFloat("odd", 4) == 4; }, "does not fit a number"},
        {"'abc'", [] { return Preferences::GetInt("odd", 4) == 4; }, "holds text where a whole number is wanted"},
        {"5", [] { return Preferences::GetString("odd", "x") == "x"; }, "holds a whole number where text is wanted"},
        {"2.5", [] { return Preferences::GetInt("odd", 4) == 4; }, "holds a number where a whole number is wanted"},
        {"NULL", [] { return Preferences::GetInt("odd", 4) == 4; }, "holds no value (NULL) where a whole number is"},
        {"NULL", [] { return Preferences::GetString("odd", "x") == "x"; }, "holds no value (NULL) where text is"},
        {"x'35'", [] { return Preferences::GetInt("odd", 4) == 4; }, "holds bytes (a BLOB) where a whole number is"},
        {"x'35'", [] { return Preferences::GetFloat("odd", 4) == 4; }, "holds bytes (a BLOB) where a number is"},
    };
    for (const auto& [stored, readsAsDefault, told] : cases) {
        SCOPED_TRACE(stored);
        World world;
        Preferences::SetInt("odd", 1);
        Preferences::SetInt("other", 2);
        // The table and both rows have to be on disk before the restart, since StoreByHand only
        // writes into a table that exists.
        ASSERT_TRUE(Preferences::Save());
        world.Restart([&] { StoreByHand(world, "odd", stored); });
        EXPECT_TRUE(readsAsDefault());
        // A second read gives the default again but adds no second warning.
        EXPECT_TRUE(readsAsDefault());
        EXPECT_EQ(Preferences::GetInt("other"), 2);
        EXPECT_THAT(world.TakeWarnings(), ElementsAre(testing::AllOf(HasSubstr(R"("odd")"), HasSubstr(told))));
        // Setting the key anew replaces the odd entry, so it doesn't stay unreadable.
        Preferences::SetInt("odd", 3);
        EXPECT_EQ(Preferences::GetInt("odd"), 3);
    }
}

TEST(Preferences, ChangesReachTheDiskWithTheFrameASaveOrAPause) {
    World world;
    // The result of Save is dropped here, as the function type returns void; the size of the store
    // shows whether it worked.
    const std::function<void()> commits[] = {[&] { world.Step(); }, Preferences::Save,
                                             [&] { world.GetEngine().SetPaused(true); }};
    std::size_t count = 0;
    for (const auto& commit : commits) {
        Preferences::SetInt(std::to_string(count), 1);
        // The change just made is not on disk yet, so the file still holds only the keys of the
        // earlier rounds.
        EXPECT_EQ(OnDisk(world).size(), count);
        commit();
        EXPECT_EQ(OnDisk(world).size(), ++count);
    }
}

TEST(Preferences, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    World world;
    // The second round damages the store that the first one had saved anew, which shows that a
    // file set aside earlier keeps its name and content.
    for (const std::string junk : {"first junk", "second junk"}) {
        world.Restart([&] { world.data.Write(PreferencesFile::NAME, junk); });
        EXPECT_FALSE(Preferences::HasKey("level"));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("damaged")));
        Preferences::SetInt("level", 1);
        // Saving works again at once, into a new store under the usual name.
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
    // Acts as a full disk: no file may grow past 20000 bytes, and the value below needs 100000.
    // Only the soft limit changes, because a process without privileges could not raise a lowered
    // hard limit again.
    const rlimit tight{20'000, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetInt("level", 2);
    Preferences::SetString("big", std::string(100'000, 'x'));
    const bool saved = Preferences::Save();
    // The failed Save and the five frames after it lead to one error in all, not one a frame.
    world.Step(5);
    // Has to come before the checks, since the second Save needs the room.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    // "level" is still 1: the small change to 2 would have fitted, but it was saved together with
    // "big", and a save takes effect whole or not at all.
    EXPECT_THAT(OnDisk(world), ElementsAre(testing::Pair("level", PreferencesFile::Entry(1))));
    // Nothing is set again here, so the two changes must have waited in memory since the failed
    // save.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(OnDisk(world).size(), 2u);
}

TEST(Preferences, ASecondCopyOfTheGameMayNotWrite) {
    World world;
    // Plays the other copy and holds the store until the test ends, so it has to be there before
    // the world first saves.
    const PreferencesFile firstCopy(world.data.Path());
    Preferences::SetInt("level", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("another copy")));
}

}  // namespace Testing
