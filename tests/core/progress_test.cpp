// What a player has saved survives whatever happens to the process or the disk. scripts/test-progress is the long form.

#include <fmt/format.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/saveload/save_load_manager.h"
#include "platform/base/files.h"
#include "platform/device/preferences_file.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

using namespace Tessera;
namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Contains;

/// One of a profile's several records. Each version has another length, so that saves move pages about in the store.
class Chapter : public Component, public IGameSave {
public:
    struct Memory {
        int version = 0;
        std::string text;

        // The remainder is taken before the multiplication. Version 1 gives 3000 + 1 * 900 = 3900
        // times 'b', version 2 gives 4800 times 'c', and version 7 is back at 3000, with 'h'. Text
        // and number both follow from the version, so a record can be checked without keeping a
        // copy of what was saved.
        static Memory Of(int version) { return {version, std::string(3000 + version % 7 * 900, 'a' + version % 26)}; }
        // Compares the text as well as the number, so a record with the right version and torn
        // text does not pass.
        bool operator==(const Memory&) const = default;
        void Describe(Fields& fields) {
            fields("version", version);
            fields("text", text);
        }
    };

    Memory memory;

    // The object's name, "0" to "7", so that the eight chapters of a profile keep separate
    // records.
    std::string GetUniqueName() const override { return Name(); }
    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<Memory>(); }
    SaveData GetSaveData() override { return memory; }
    // An empty text differs even from version 0, which has 3000 characters. A chapter that was
    // reset and not restored therefore can't be taken for a whole one.
    void ResetData() override { memory = {}; }
    void OnLoad(const SaveData& data) override { memory = data.As<Memory>(); }
};

/// Saves and loads numbered versions of one profile, in the running engine.
class Profile {
public:
    // With saveScenes off a load has no scenes to open. Load() below depends on that: it reads the
    // chapters straight after LoadLast, without stepping the world.
    static WorldOptions Project() {
        return {.files = {{"Tessera/provider.tessera.default.json", R"({"$type": "DataProviderDefault"})"},
                          {"Tessera/Databases/DatabaseGeneral.json",
                           R"({"$type": "DatabaseGeneral", "saveScenes": false})"}}};
    }

    // Creates its objects in the engine that is running now, so a World or Engine must exist
    // first, and a new Profile is needed after a restart.
    Profile() {
        for (int i = 0; Ref<Chapter> & chapter : chapters) {
            chapter = SceneObject::Create(std::to_string(i++))->AddComponent<Chapter>();
            SaveLoadManager::Instance()->Initialize(*chapter);
        }
    }

    // Gives all chapters the same version before saving to profile 0. Load() relies on this to
    // recognise a mixture of two saves.
    bool Save(int version) {
        for (const Ref<Chapter> chapter : chapters) chapter->memory = Chapter::Memory::Of(version);
        return SaveLoadManager::Instance()->Save(0);
    }

    /// Nothing unless every record is there, and of the one version.
    std::optional<int> Load() {
        SaveLoadManager::Instance()->LoadLast();
        // Takes the first chapter's version as the claim and rebuilds what all of them should
        // hold. If chapter 0 came back as version 3 and chapter 5 as version 2, the comparison
        // fails and the result is empty.
        const Chapter::Memory whole = Chapter::Memory::Of(chapters[0]->memory.version);
        const auto isWhole = [&](Ref<Chapter> chapter) { return chapter->memory == whole; };
        return std::ranges::all_of(chapters, isWhole) ? std::optional(whole.version) : std::nullopt;
    }

private:
    std::array<Ref<Chapter>, 8> chapters;
};

// Exit codes are zero or more, so they can't be confused with the negative signal numbers.
constexpr int PASSED = 0, FAILED = 1, NOT_ALLOWED = 2;

/// Runs `part` in a copy of this process. Gives how that ended: one of the above, or minus the signal.
int InAnotherProcess(FunctionRef<void()> part) {
    // Text still in the buffer would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // An exception that got out would unwind the child into the parent's test runner. Here it
        // becomes a recorded failure instead.
        EXPECT_NO_THROW(part());
        std::fflush(stdout);
        // Leaves without running exit handlers or static destructors, which belong to the parent.
        // That also skips the usual flush, hence the one above.
        std::_Exit(testing::Test::HasFailure() ? FAILED : PASSED);
    }
    int status = 0;
    // Without further options waitpid returns when the child has ended, so a child that did not
    // exit was ended by a signal. SIGKILL comes back as -9.
    if (child < 0 || waitpid(child, &status, 0) != child) return FAILED;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The kernel sends the signal, so it strikes wherever the process happens to be, and SIGKILL can't
// be caught or put off. The call itself returns at once.
void KillThisProcessAfter(std::chrono::nanoseconds delay) {
    // The nanosecond part must stay below one second. 1.5 s becomes 1 s and 500000000 ns, which
    // the lowest bit turns into 500000001; the largest part, 999999999, is odd already and does
    // not overflow.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(delay);
    // A time of zero would disarm the timer.
    const itimerspec when{.it_value = {seconds.count(), (delay - seconds).count() | 1}};
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        std::_Exit(FAILED);
    }
}

/// Covers `folder` with an empty disk that only this process sees. Ends the process where the system forbids that.
void MountSmallDisk(const std::string& folder) {
    // Both ids are read before unshare. Inside the new user namespace they have no mapping yet and
    // would read as the overflow id.
    const uid_t user = geteuid();
    const gid_t group = getegid();
    // The user namespace gives the right to mount, and the mount namespace keeps the mount out of
    // the parent's sight.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) std::_Exit(NOT_ALLOWED);
    // An unprivileged process may write gid_map only after setgroups has been denied. Each stream
    // is a temporary that closes at its semicolon, so the writes reach the kernel in this order.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
    std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
    if (mount("none", folder.c_str(), "tmpfs", 0, "size=256k") != 0) std::_Exit(NOT_ALLOWED);
}

/// Permissions mean nothing to root, so root acts as nobody until the result leaves scope.
[[nodiscard]] auto ActAsOrdinaryUser() {
    constexpr uid_t NOBODY = 65534;
    const uid_t user = geteuid();
    // For anyone but root this sets the id that is already in effect. Only the effective id
    // changes, so root can return to its own at the end.
    EXPECT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
    return ScopeExit([user] { EXPECT_EQ(seteuid(user), 0); });
}

TEST(Progress, AKillInTheMiddleOfSavingLeavesTheOldProfileOrTheNewOneWhole) {
    const char* asked = std::getenv("GUNSHIP_KILLS");
    const int kills = asked ? std::stoi(asked) : 20;
    World world(Profile::Project());
    // There has to be an old profile before the first kill.
    ASSERT_TRUE(Profile().Save(1));

    // The last version that the dying process was told had been saved.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const ScopeExit unmap([&] { munmap(shared, sizeof(int)); });
    // Lives in the shared mapping because fork copies ordinary memory, and the parent must read
    // what the child wrote before it died. It starts at 1, the version saved above.
    std::atomic<int>& saved = *new (shared) std::atomic<int>(1);

    const auto saveUntilKilled = [&](double savesToLive) {
        Engine engine({.contentFolder = world.content.Path(), .dataFolder = world.data.Path(), .headless = true},
                      &RegisterLayersUnderTest);
        engine.Start();
        Profile profile;
        const auto start = std::chrono::steady_clock::now();
        // The count goes up only after Save has returned true. A failed save ends the loop, the
        // child then exits normally, and the parent's check for -SIGKILL fails.
        for (bool armed = false; profile.Save(saved + 1); ++saved) {
            if (std::exchange(armed, true)) continue;
            // The first save is timed and then the timer is set. If it took 4 ms and savesToLive
            // is 1.5, the kill comes 6 ms later, about halfway through the second save after it.
            const auto oneSave = std::chrono::steady_clock::now() - start;
            KillThisProcessAfter(std::chrono::ceil<std::chrono::nanoseconds>(oneSave * savesToLive));
        }
    };

    // Seeded with the default, so the fractions are the same in every run.
    std::mt19937 random;
    int insideCommit = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        const double savesToLive = std::uniform_real_distribution(0.0, 2.0)(random);
        world.Restart([&] {
            EXPECT_EQ(InAnotherProcess([&] { saveUntilKilled(savesToLive); }), -SIGKILL);
            // A journal left beside the store shows that the kill fell inside a commit. It is
            // looked for before the store is loaded again.
            insideCommit += fs::exists(world.data / PreferencesFile::NAME + "-journal");
        });
        const int found = Profile().Load().value_or(-1);
        // One more than the count is right too: the kill may fall after the commit and before the
        // count goes up. An incomplete profile gives -1, which matches neither.
        EXPECT_THAT(found, AnyOf(int(saved), saved + 1)) << "kill " << kill;
        // The next child has to continue from what is really stored.
        saved = found;
    }
    fmt::print("{} kills, {} of them inside a commit\n", kills, insideCommit);
}

TEST(Progress, ADiskThatFillsUpAtAnyPointOfASaveKeepsTheOldProfile) {
    constexpr std::uintmax_t PAGE = 4096;
    World world(Profile::Project());
    // The mount and all that happens on it stay in a child. A failed ASSERT leaves just this
    // lambda, and the exit code carries the failure to the parent.
    const int outcome = InAnotherProcess([&] {
        world.Restart([&] { MountSmallDisk(world.data.Path()); });
        ASSERT_TRUE(Profile().Save(1));
        // Takes all the room that is left, so the first attempt at version 2 has no free page.
        world.data.Write("ballast", std::string(fs::space(world.data.Path()).available, 'x'));

        int refusals = 0;
        // The second version is the longer, so room runs out first in the journal and later in the store itself.
        for (world.Restart(); !Profile().Save(2); ++refusals) {
            // A fresh engine has to read the profile from the disk, not from what the refused save
            // left in memory.
            world.Restart();
            EXPECT_THAT(world.TakeErrors(), Contains(HasSubstr("disk is full")));
            ASSERT_EQ(Profile().Load(), 1) << refusals << " pages free";
            // Frees one page for the next attempt, so refusals is also the number of pages free.
            fs::resize_file(world.data / "ballast", fs::file_size(world.data / "ballast") - PAGE);
        }
        EXPECT_GT(refusals, 5);
        world.Restart();
        EXPECT_EQ(Profile().Load(), 2);
    });
    if (outcome == NOT_ALLOWED) GTEST_SKIP() << "This system does not let a process mount a disk of its own";
    EXPECT_EQ(outcome, PASSED);
}

TEST(Progress, AStoreThatIsOutOfReachIsReportedAndNeverReplaced) {
    const struct {
        const char* what;
        int folderMode, fileMode;
        // Empty where the store can't be read at all.
        std::optional<int> loaded;
    } cases[] = {{"read-only folder", 0555, 0666, 1},
                 {"read-only file", 0777, 0444, 1},
                 {"unreadable file", 0777, 0000, {}},
                 {"closed folder", 0000, 0666, {}},
                 {"folder that can only be listed", 0444, 0666, {}}};
    // Held across the loop, so that the same user creates, closes and reopens the files of each
    // world.
    const auto user = ActAsOrdinaryUser();
    for (const auto& [what, folderMode, fileMode, loaded] : cases) {
        SCOPED_TRACE(what);
        World world(Profile::Project());
        const std::string file = world.data / PreferencesFile::NAME;
        ASSERT_TRUE(Profile().Save(1));

        // The file's mode is set first, because a closed folder would bar the way to it. The
        // reopening below goes the other way round.
        world.Restart([&] {
            fs::permissions(file, fs::perms(fileMode));
            fs::permissions(world.data.Path(), fs::perms(folderMode));
        });
        Profile profile;
        EXPECT_EQ(profile.Load(), loaded);
        if (!loaded) {
            EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("could not be read")));
        }
        EXPECT_FALSE(profile.Save(2));
        // Exactly one error is expected, so a load that complained about a store it could read
        // would be caught here too.
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

        world.Restart([&] {
            fs::permissions(world.data.Path(), fs::perms::owner_all);
            fs::permissions(file, fs::perms::owner_all);
        });
        world.TakeErrors();  // Quitting tried once more.
        EXPECT_EQ(Profile().Load(), 1);
    }
}

TEST(Progress, DamageAnywhereInTheStoreIsReportedAndWhatIsLeftIsKept) {
    constexpr std::size_t STRIDE = 1500;
    World world(Profile::Project());
    ASSERT_TRUE(Profile().Save(1));
    const std::string file = world.data / PreferencesFile::NAME;
    const std::string sound = ReadWholeFile(file).value();

    // Begins at 1, so the first cut leaves a single byte. In a store of 4000 bytes the places are
    // 1, 1501 and 3001, and the last blot is the 999 bytes that remain.
    for (std::size_t at = 1; at < sound.size(); at += STRIDE) {
        std::string blotted = sound;
        std::fill_n(blotted.begin() + at, std::min(STRIDE, sound.size() - at), '\0');
        for (const std::string& damaged : {blotted, sound.substr(0, at)}) {
            SCOPED_TRACE(fmt::format("{} at {}", damaged == blotted ? "blotted" : "cut", at));
            world.Restart([&] { world.data.Write(PreferencesFile::NAME, damaged); });
            const bool whole = Profile().Load() == 1;
            // Damage may fall where no record suffers, so silence is accepted if the profile came
            // back whole.
            EXPECT_TRUE(!world.TakeErrors().empty() || whole);
            world.Step();
            // The damaged bytes must still exist unchanged, either in place or set aside under the
            // other name.
            EXPECT_TRUE(ReadWholeFile(file) == damaged || ReadWholeFile(file + ".damaged") == damaged);
            EXPECT_TRUE(Profile().Save(2));
            // Errors or a set-aside file from this round would satisfy the checks of the next.
            world.TakeErrors();
            fs::remove(file + ".damaged");
        }
    }
}

TEST(Progress, ASecondCopyOfTheGameReadsTheProfileButCannotSaveOverIt) {
    World world(Profile::Project());
    Profile first;
    ASSERT_TRUE(first.Save(1));
    // Runs in a child while the parent's engine still has the store open.
    const auto secondCopy = [&] {
        world.Restart();
        Profile second;
        EXPECT_EQ(second.Load(), 1);
        EXPECT_FALSE(second.Save(2));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("another copy")));
    };
    EXPECT_EQ(InAnotherProcess(secondCopy), PASSED);
    // The refused copy must not have taken the store away from the first.
    EXPECT_TRUE(first.Save(3));
    world.Restart();
    EXPECT_EQ(Profile().Load(), 3);
}

}  // namespace
}  // namespace Testing
