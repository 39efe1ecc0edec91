/*
 * Follows status effects through their whole life: added, stacked, expired, removed, dropped,
 * saved and loaded. Each entry runs a start list, repeats another list while it is active and runs
 * an end list when it expires or is removed, whereas a reset, a load or the destruction of its
 * owner drops it without one. The tests watch this through the messages the lists log, the notices
 * in Heard, the attribute values and the number of living objects. The expected results follow
 * from the timings in Arena's database.
 */
#include "core/saveload/save_load_manager.h"
#include "core/services/coroutines_manager.h"
#include "modules/stats/stats_record.h"
#include "platform/scene/game_time.h"
#include "tests/modules/stats/arena.h"

namespace Testing {
namespace {

using StatusEffects = Arena;

// Health drops at 0 and 0.5 s, hence 98 after one second. The second entry starts at 1 s, so at
// 2.5 s the first has expired and one is left. Each entry takes 4 health in its 2 s, and 100 - 8 =
// 92.
TEST_F(StatusEffects, EntriesRunTheirListsAndExpireOldestFirst) {
    hero->AddStatusEffect(Effect("poison"));
    EXPECT_THAT(Heard(), ElementsAre("Add effect poison"));
    StepSeconds(1);
    EXPECT_EQ(hero->GetAttrValue("health"), 98);
    hero->AddStatusEffect(Effect("poison"));
    EXPECT_EQ(Said(*this), "startstart");

    StepSeconds(1.5f);
    EXPECT_EQ(hero->GetStatusEffectStack("e-poison"), 1);
    EXPECT_THAT(Heard(), testing::Contains("Remove effect poison").Times(1));
    StepSeconds(2);
    EXPECT_EQ(Said(*this), "endend");
    EXPECT_EQ(hero->GetAttrValue("health"), 92);
    EXPECT_THAT(hero->GetStatusEffects(), IsEmpty());
    // Asking for an amount of 0 tells whether the effect was ever held: true for the hero, whose
    // entries have gone, and false for the foe.
    EXPECT_TRUE(hero->HasStatusEffect(Effect("poison"), 0));
    EXPECT_FALSE(foe->HasStatusEffect(Effect("poison"), 0));
}

TEST_F(StatusEffects, AFullStackLosesItsOldestAloud) {
    // The false keeps the additions quiet, but not the removal that the fourth one forces on a
    // stack of at most 3.
    for (int i = 0; i < 4; ++i) hero->AddStatusEffect(Effect("poison"), false);
    EXPECT_EQ(hero->GetStatusEffectStack("e-poison"), 3);
    EXPECT_THAT(Heard(), ElementsAre("Remove effect poison"));

    // An effect of the type is announced whether or not it had entries left.
    for (int i = 0; i < 2; ++i) hero->RemoveStatusEffect(StatusEffect::Type::Negative);
    // With no entries left, removal by asset is silent, so the count stays at two.
    hero->RemoveStatusEffect(Effect("poison"));
    EXPECT_THAT(Heard(), ElementsAre("Remove effect poison", "Remove effect poison"));
}

TEST_F(StatusEffects, TheirActionsMayAddAndRemoveEffects) {
    hero->AddStatusEffect(Effect("curse"));
    Step(2);
    EXPECT_THAT(hero->GetStatusEffects(), ElementsAre("e-curse", "e-blessing"));
    EXPECT_THAT(hero->GetStatusEffects(StatusEffect::Type::Positive), ElementsAre("e-blessing"));
    // The base of 100 plus a single 50: the bonus counts once, however often the curse adds the
    // blessing.
    EXPECT_EQ(hero->GetStat("vigor"), 150);
    hero->RemoveStatusEffect(StatusEffect::Type::Other);
    EXPECT_EQ(hero->GetStatusEffectStack("e-curse"), 1) << "It renews itself as it ends";

    foe->AddStatusEffect(Effect("blink"));
    foe->AddStatusEffect(Effect("poison"));
    // With time standing still, the elapsed time equals blink's duration of 0, and an entry ends
    // only once its time is exceeded. When blink does end, its list removes the poison as well.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(foe->GetStatusEffects().size(), 2u) << "An entry stays while its time is exactly up";
    Time::SetScale(1);
    Step();
    EXPECT_THAT(foe->GetStatusEffects(), IsEmpty());
}

TEST_F(StatusEffects, TheyLeaveNoObjectsBehind) {
    const auto poison = [&](Ref<Stats> victim) {
        for (int i = 0; i < 5; ++i, Step()) victim->AddStatusEffect(Effect("poison"));
    };
    // A first round lets everything that is created once and then kept come into being, so that
    // the count taken afterwards is a fair baseline.
    poison(hero);
    StepSeconds(3);
    const int settled = Tracked::LiveCount();
    const std::size_t roots = Scene::Active().Roots().size();

    poison(hero);
    // Checked while entries are active: their objects must not appear among the scene's roots.
    EXPECT_EQ(Scene::Active().Roots().size(), roots);
    StepSeconds(3);
    EXPECT_EQ(Tracked::LiveCount(), settled) << "expired";

    poison(hero);
    Said(*this);
    hero->ResetData();
    // Long enough for a list that was in its wait of 0.5 s to finish and go.
    StepSeconds(0.6f);
    EXPECT_EQ(Tracked::LiveCount(), settled) << "reset";

    poison(foe);
    Said(*this);
    Destroy(foe);
    StepSeconds(0.6f);
    // One less than before, for the foe's Stats itself.
    EXPECT_EQ(Tracked::LiveCount(), settled - 1) << "destroyed";
    // Of the two entries that the full stack ended.
    EXPECT_EQ(Said(*this), "endend");
    StepSeconds(1);
    EXPECT_EQ(Said(*this), "");
}

// Farewell's start list is in its 0.1 s wait when the entries are dropped and still says "end".
// Poison's end list must stay silent. A load says it twice, because the entry it brings back runs
// its start list again.
TEST_F(StatusEffects, DroppedEntriesRunNoEndListButLetARunUnderWayFinish) {
    enum class Drop { Reset, Load, Destroy };
    const std::pair<Drop, std::string_view> cases[] = {
        {Drop::Reset, "end"}, {Drop::Load, "endend"}, {Drop::Destroy, "end"}};
    for (const auto& [drop, said] : cases) {
        Restart();
        hero = AddWith<Stats>(R"({"$type": "Stats", "gid": "hero"})");
        // Created before the count, so that the manager is part of the baseline and does not pass
        // for a leftover.
        CoroutinesManager::Instance();
        Step();
        const int bare = Tracked::LiveCount();
        hero->AddStatusEffect(Effect("poison"));
        hero->AddStatusEffect(Effect("farewell"));
        Said(*this);
        if (drop == Drop::Reset) hero->ResetData();
        if (drop == Drop::Load) {
            hero->OnLoad(hero->GetSaveDataType().FromJson(
                R"({"stefs": [{"stefUniqueID": "e-farewell", "durationStack": [0]}]})"));
        }
        if (drop == Drop::Destroy) Destroy(hero);
        StepSeconds(0.6f);
        EXPECT_EQ(Said(*this), said) << int(drop);
        // Counted after a reset only: a load holds an entry again, and destruction takes the Stats
        // away too.
        if (drop == Drop::Reset) {
            EXPECT_EQ(Tracked::LiveCount(), bare) << "every copy has gone";
        }
    }
}

TEST_F(StatusEffects, ASavedGameBringsEverythingBack) {
    hero->SetStatBase("strength", 12);
    hero->AddStatusEffect(Effect("blessing"));
    hero->AddStatusEffect(Effect("poison"));
    // Leaves poison 0.5 s of its 2 s, which the end of the test measures: present 0.4 s after the
    // load, gone after 0.6 s.
    StepSeconds(1.5f);
    hero->SetAttrValue("health", 140);
    ASSERT_TRUE(SaveLoadManager::Instance()->Save(0));

    Restart();
    hero = AddWith<Stats>(R"({"$type": "Stats", "gid": "hero"})");
    // Moves the new world's clock, so that remaining time has to be restored and not a point in
    // time.
    StepSeconds(3);
    Said(*this);
    SaveLoadManager::Instance()->Load(0);
    // Loading runs the start lists again. That is also how the blessing's 50 returns, exactly
    // once, for a maximum of 150.
    EXPECT_EQ(Said(*this), "start");
    EXPECT_EQ(hero->GetStat("strength"), 12);
    EXPECT_EQ(hero->GetAttrMaxValue("health"), 150);
    EXPECT_EQ(hero->GetAttrValue("health"), 140);
    StepSeconds(0.4f);
    EXPECT_THAT(hero->GetStatusEffects(), ElementsAre("e-blessing", "e-poison"));
    StepSeconds(0.2f);
    EXPECT_THAT(hero->GetStatusEffects(), ElementsAre("e-blessing"));
}

TEST_F(StatusEffects, ALoadPassesOverUnknownIdsAndReplacesWhatIsHeld) {
    for (int i = 0; i < 3; ++i) hero->AddStatusEffect(Effect("poison"), false);
    hero->OnLoad(hero->GetSaveDataType().FromJson(R"({
        "stats": [{"statUniqueID": "gone", "baseValue": 1}, {"statUniqueID": "s-vigor", "baseValue": 60}],
        "attrs": [{"statUniqueID": "gone", "value": 1}, {"statUniqueID": "a-health", "value": 70}],
        "stefs": [{"stefUniqueID": "gone", "durationStack": [1]}, {"stefUniqueID": "e-poison", "durationStack": [1]}]})"));
    // One warning for each of the three unknown ids; the known ones beside them are still applied.
    EXPECT_EQ(TakeWarnings().size(), 3u);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(hero->GetAttrMaxValue("health"), 60);
    // The loaded value is kept although it lies above the new maximum of 60.
    EXPECT_EQ(hero->GetAttrValue("health"), 70);
    // A single entry shows that the three held before were replaced and not added to.
    EXPECT_THAT(hero->GetSaveData().As<Stats::SerialData>().stefs.at(0).durationStack, ElementsAre(1));
}

}  // namespace
}  // namespace Testing
