/*
 * Provides the world in which the stats tests run: a database written as JSON, two objects with
 * Stats, and a log of what the hero announces. The constructor hands the files to World, adds both
 * objects and then subscribes to the hero's three kinds of notice. From there a test changes the
 * stats, steps the world and reads the log through Heard, which also empties it. A hero that a
 * test adds for itself after a restart is not subscribed, so Heard tells nothing about that one.
 */
#pragma once

#include "modules/stats/database_stats.h"
#include "modules/stats/stats.h"
#include "platform/base/text.h"
#include "tests/core/logic.h"

namespace Testing {

/// A world with a small stats database, a "Hero" who is the player, and a "Foe" of strength 4. The test hears every
/// notice of the hero's.
class Arena : public World, public testing::Test {
public:
    // Files runs before the members of this class exist, which is why it is static. The callbacks
    // are added last, so notices raised while the objects are being added do not reach the log.
    Arena() : World({.shipped = {"Tessera/provider.tessera.default.json"}, .files = Files()}) {
        Add(R"({"name": "Hero", "components": [{"$type": "HookPlayer"}, {"$type": "Stats", "gid": "hero"}]},
               {"name": "Foe", "components": [{"$type": "Stats", "statsOverrides": [
                 {"statUniqueID": "s-strength", "overrideValue": true, "baseValue": 4}]}]})");
        hero = Get<Stats>("Hero");
        foe = Get<Stats>("Foe");
        hero->AddOnChangeStat(Noting("stat"));
        hero->AddOnChangeAttr(Noting("attr"));
        hero->AddOnChangeStef(Noting("effect"));
    }

    template <class T>
    static Ref<T> Defined(std::string_view id) {
        // Stats are searched by name, effects by unique id, so "poison" becomes "e-poison". A
        // stat's name must exist in the database, as the search result is dereferenced directly.
        const Ref<DatabaseStats> database = *DatabaseStats::Load();
        if constexpr (std::is_same_v<T, StatAsset>) {
            return *std::ranges::find(database->GetStatAssets(), id, [](Ref<T> stat) { return stat->Name(); });
        } else {
            return database->GetStatusEffect(fmt::format("e-{}", id));
        }
    }
    static Ref<StatusEffectAsset> Effect(std::string_view id) { return Defined<StatusEffectAsset>(id); }

    /// Lets JSON write "#health" for a definition of the database.
    static std::string Linked(std::string_view json) {
        // The opening quote is part of the match, so a "#" inside a text is left alone. A colour
        // such as "#ff0000" would be rewritten too; keep colours out of JSON that passes through
        // here.
        return ReplaceAll(json, "\"#", "\"Tessera/Databases/DatabaseStats@");
    }

    /// What has been heard since it was last taken: "Change attr health".
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Both are set by the constructor. A test that restarts the world has to assign hero again
    // before using it.
    Ref<Stats> hero, foe;

private:
    Stats::Callback Noting(std::string_view kind) {
        // The kind is a view kept inside the callback, so it must refer to text that outlives it,
        // as the literals passed here do. Trimming removes the space that is left at the end when
        // a notice has no name.
        return {this, [this, kind](const Stats::EventArgs& args) {
                    heard.emplace_back(Trim(fmt::format("{} {} {}", EnumName(args.operation), kind, args.name)));
                }};
    }

    // The path of the stats database must agree with the one that Linked writes. Farewell waits
    // 0.1 s before it says "end", so its run can outlast the entry that started it. Motto holds
    // digits but is a String, which lets a test tell text from numbers.
    static std::vector<WorldOptions::File> Files() {
        return {{"Tessera/Databases/DatabaseStats.json", DATABASE},
                {"Tessera/Databases/DatabaseGeneral.json", R"({"$type": "DatabaseGeneral", "saveScenes": false})"},
                {"Farewell.json", R"({"components": [{"$type": "Actions", "actionsList": [
                   {"$type": "ActionWait", "waitTime": 0.1}, {"$type": "ActionDebugMessage", "message": "end"}]}]})"},
                Globals({R"({"name": "Score", "type": "Number", "varNum": 3})",
                         R"({"name": "Motto", "type": "String", "varStr": "7"})"})};
    }

    // Worked values for the hero: attack is 1 + 10 * 2 = 21, health has a maximum of 100 from
    // vigor, and rage starts at half of strength, 5 (2 for the foe). Poison takes 1 health every
    // 0.5 s for 2 s, so 4 per entry. The curse adds itself again when it ends, and blink, with a
    // duration of 0, removes all effects when it ends; both make lists change the effects while
    // these are being handled. Many tests depend on these numbers.
    static constexpr const char* DATABASE = R"json({"$type": "DatabaseStats",
      "statsAsset": [
        {"$id": "strength", "uniqueID": "s-strength", "stat": {"uniqueName": "strength", "baseValue": 10,
          "title": "Strength", "shortName": "STR", "description": "Muscle", "color": "#ff0000"}},
        {"$id": "vigor", "uniqueID": "s-vigor", "stat": {"uniqueName": "vigor", "baseValue": 100}},
        {"$id": "attack", "uniqueID": "s-attack", "stat": {"uniqueName": "attack", "baseValue": 1,
          "formula": {"formula": "this[value] + stat[strength] * 2"}}},
        {"uniqueID": "s-rank2", "stat": {"uniqueName": "rank2", "baseValue": 22}},
        {"uniqueID": "s-edge", "stat": {"uniqueName": "edge", "formula": {"formula": "stat:other[strength]"}}}],
      "attrsAsset": [
        {"$id": "health", "uniqueID": "a-health", "attribute": {"uniqueName": "health", "stat": "@vigor",
          "title": "Health", "shortName": "HP", "description": "Life", "color": "#00ff00"}},
        {"$id": "rage", "uniqueID": "a-rage", "attribute": {"uniqueName": "rage", "stat": "@strength", "percent": 0.5}}],
      "statusEffectsAsset": [
        {"$id": "poison", "uniqueID": "e-poison", "statusEffect": {"uniqueName": "poison", "title": "Poisoned",
          "type": "Negative", "hasDuration": true, "duration": 2, "maxStack": 3,
          "actionsOnStart": [{"$type": "ActionDebugMessage", "message": "start"}],
          "actionsWhileActive": [
            {"$type": "ActionChangeAttribute", "target": "Invoker", "attribute": "@health", "amount": -1},
            {"$type": "ActionWait", "waitTime": 0.5}],
          "actionsOnEnd": "Farewell"}},
        {"$id": "blessing", "uniqueID": "e-blessing", "statusEffect": {"uniqueName": "blessing", "title": "Blessed",
          "actionsOnStart": [{"$type": "ActionStatModifier", "statModifier": {"stat": "@vigor", "value": 50}}],
          "actionsOnEnd": [{"$type": "ActionStatModifier", "operation": "Remove",
                            "statModifier": {"stat": "@vigor", "value": 50}}]}},
        {"$id": "curse", "uniqueID": "e-curse", "statusEffect": {"uniqueName": "curse", "type": "Other", "maxStack": 9,
          "actionsWhileActive": [{"$type": "ActionStatusEffect", "statusEffect": "@blessing"}],
          "actionsOnEnd": [{"$type": "ActionStatusEffect", "statusEffect": "@curse"}]}},
        {"$id": "blink", "uniqueID": "e-blink", "statusEffect": {"uniqueName": "blink", "hasDuration": true,
          "duration": 0, "actionsOnEnd": [{"$type": "ActionStatusEffect", "operation": "RemoveAll"}]}},
        {"$id": "farewell", "uniqueID": "e-farewell", "statusEffect": {"uniqueName": "farewell",
          "actionsOnStart": "Farewell"}}]})json";

    std::vector<std::string> heard;
};

}  // namespace Testing
