#pragma once

#include "core/saveload/game_save.h"
#include "core/services/global_id.h"
#include "modules/stats/stat_modifiers.h"
#include "modules/stats/status_effect.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"

namespace Tessera {

/// One object's own copy of every stat and attribute of `DatabaseStats`, and the status effects that it is under.
///
/// Stats and attributes go by their `uniqueName`; one that is not defined throws `NotFound`. Listeners run inside the
/// call that made the change, unless its `informCallbacks` is off.
class Stats : public GlobalID, public IGameSave {
public:
    /// Gives one stat of this object another base value or another formula.
    struct OverrideStatData {
        std::string statUniqueID;
        bool overrideValue = false;
        float baseValue = 0;
        bool overrideFormula = false;
        Ref<FormulaAsset> formula;

        void Describe(Fields& fields);
    };

    /// What has changed. An attribute notice without a name says that any value or maximum may have.
    struct EventArgs {
        enum class Operation { Add, Remove, Change };

        std::string name;
        Operation operation = Operation::Change;
    };

    using Callback = Listener<const EventArgs&>;
    using StatEvent = Event<const EventArgs&>;
    using AttrEvent = StatEvent;
    using StefEvent = StatEvent;
    /// Picks one of the three: `&Stats::onChangeAttr`.
    using Topic = StatEvent Stats::*;

    // The save record; see stats_record.h.
    struct SerialStat;
    struct SerialAttr;
    struct SerialStef;
    struct SerialData;

    std::vector<OverrideStatData> statsOverrides;

    StatEvent onChangeStat;
    AttrEvent onChangeAttr;
    StefEvent onChangeStef;
    /// A reset or a load has put other values in place. That is not play, so the change events say nothing of it.
    Event<> onRestore;

    /// Builds the tables, unless that has been done and is not forced.
    void RequireInit(bool forceInit = false);

    // Stats

    /// The base value or its formula's result, plus the constant modifiers, times the summed percentages. `target` is
    /// the formula's other side.
    float GetStat(std::string_view stat, Ref<Stats> target = {});

    void SetStatBase(std::string_view stat, float value, bool informCallbacks = true);
    void AddStatBase(std::string_view stat, float value, bool informCallbacks = true);
    void MultiplyStatBase(std::string_view stat, float value, bool informCallbacks = true);

    /// The modifier is shared, not copied, and counts as often as it is added. A stat that has
    /// `StatModifiers::MOST_MODIFIERS` refuses it with a `ContentError`, or with `AlreadyTold` if one has been logged
    /// in the frame.
    void AddStatModifier(std::shared_ptr<const StatModifier> statModifier, bool informCallbacks = true);
    /// Takes away one that is like it, if there is one.
    void RemoveStatModifier(const StatModifier& statModifier, bool informCallbacks = true);
    static int SortFunctionStatModifiers(const StatModifier& a, const StatModifier& b);

    const Stat& GetStatDefinition(std::string_view stat) { return StatNamed(stat).statAsset->stat; }
    std::string GetStatTitle(std::string_view stat) { return GetStatDefinition(stat).title.GetText(); }
    std::string GetStatDescription(std::string_view stat) { return GetStatDefinition(stat).description.GetText(); }
    std::string GetStatShortName(std::string_view stat) { return GetStatDefinition(stat).shortName; }
    Ref<Sprite> GetStatIcon(std::string_view stat) { return GetStatDefinition(stat).icon; }
    Color GetStatColor(std::string_view stat) { return GetStatDefinition(stat).color; }

    // Attributes

    float GetAttrValue(std::string_view attribute, Ref<Stats> target = {});
    float GetAttrMaxValue(std::string_view attribute, Ref<Stats> target = {});
    /// Not finite when the maximum is 0.
    float GetAttrValuePercent(std::string_view attribute, Ref<Stats> target = {});

    /// Each raises two notices: one without a name, then one with the attribute's.
    void SetAttrValue(std::string_view attribute, float value, bool informCallbacks = true);
    void AddAttrValue(std::string_view attribute, float value, bool informCallbacks = true);
    void MultiplyAttrValue(std::string_view attribute, float value, bool informCallbacks = true);

    const Attribute& GetAttrDefinition(std::string_view name) { return AttrNamed(name).attrAsset->attribute; }
    std::string GetAttrTitle(std::string_view name) { return GetAttrDefinition(name).title.GetText(); }
    std::string GetAttrDescription(std::string_view name) { return GetAttrDefinition(name).description.GetText(); }
    std::string GetAttrShortName(std::string_view name) { return GetAttrDefinition(name).shortName; }
    Ref<Sprite> GetAttrIcon(std::string_view name) { return GetAttrDefinition(name).icon; }
    Color GetAttrColor(std::string_view name) { return GetAttrDefinition(name).color; }

    // Status effects

    /// Adds an entry to its stack. A full stack first loses its oldest, and that is always announced.
    void AddStatusEffect(Ref<StatusEffectAsset> statusEffect, bool informCallbacks = true);
    /// Ends its oldest entry.
    void RemoveStatusEffect(Ref<StatusEffectAsset> statusEffect, bool informCallbacks = true);
    /// Ends every entry of that type, and announces each effect of that type that was ever held.
    void RemoveStatusEffect(StatusEffect::Type type, bool informCallbacks = true);
    bool HasStatusEffect(Ref<StatusEffectAsset> statusEffect, int amount = 1) const;

    /// The ids of those that are active, in the order they were first held.
    std::vector<std::string> GetStatusEffects() const { return GetStatusEffects(false, {}); }
    std::vector<std::string> GetStatusEffects(StatusEffect::Type type) const { return GetStatusEffects(true, type); }
    std::vector<std::string> GetStatusEffects(bool useType, StatusEffect::Type type) const;

    /// These take a `uniqueID`, and throw `NotFound` for an effect that was never held.
    int GetStatusEffectStack(std::string_view id) const;
    std::string GetStatusEffectTitle(std::string_view id) const { return HeldEffect(id).title.GetText(); }
    std::string GetStatusEffectDescription(std::string_view id) const { return HeldEffect(id).description.GetText(); }
    Ref<Sprite> GetStatusEffectIcon(std::string_view id) const { return HeldEffect(id).icon; }
    Color GetStatusEffectColor(std::string_view id) const { return HeldEffect(id).color; }

    // Notices

    void AddOnChangeStat(Callback callback) { onChangeStat.Add(std::move(callback)); }
    void AddOnChangeAttr(Callback callback) { onChangeAttr.Add(std::move(callback)); }
    void AddOnChangeStef(Callback callback) { onChangeStef.Add(std::move(callback)); }
    void RemoveOnChangeStat(const Callback& callback) { onChangeStat.Remove(callback); }
    void RemoveOnChangeAttr(const Callback& callback) { onChangeAttr.Remove(callback); }
    void RemoveOnChangeStef(const Callback& callback) { onChangeStef.Remove(callback); }

    // Saved games hold base values, attributes and status effects, but no modifiers.

    std::string GetUniqueName() const override { return "stats:" + gid; }
    SaveDataType GetSaveDataType() const override;
    SaveData GetSaveData() override;
    void ResetData() override;
    void OnLoad(const SaveData& data) override;

    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void FrameStep() override;
    void Destroyed() override;

private:
    struct RuntimeStatData {
        /// Its place in the database.
        int index;
        float baseValue;
        Ref<FormulaAsset> formula;
        Ref<StatAsset> statAsset;
        /// The attributes that it bounds listen to this.
        Event<> onChange = {};
        StatModifiers statsModifiers = {};
        bool isCalculating = false;
    };

    struct RuntimeAttrData {
        int index;
        float value;
        Ref<StatAsset> statAsset;
        Ref<AttrAsset> attrAsset;
        Event<> onChange = {};
    };

    // An effect's actions may add, remove or reset anything, so whoever runs them holds a share of what it works on.
    using StatusEntry = std::shared_ptr<StatusEffect::Runtime>;
    struct RuntimeStefData {
        Ref<StatusEffectAsset> statusEffect;
        /// Oldest first.
        std::vector<StatusEntry> listStatus = {};

        const StatusEffect& Definition() const { return statusEffect->statusEffect; }
    };
    using StatusStack = std::shared_ptr<RuntimeStefData>;

    void BuildStats(std::span<const Ref<StatAsset>> assets);
    void BuildAttributes(std::span<const Ref<AttrAsset>> assets);
    RuntimeStatData& StatNamed(std::string_view stat);
    RuntimeAttrData& AttrNamed(std::string_view attribute);

    float CalculateFormula(RuntimeStatData& record, Ref<Stats> target);
    RuntimeStatData* StatModifiedBy(const StatModifier& modifier, std::string_view caller);
    void StatChanged(const RuntimeStatData& record, EventArgs::Operation operation, bool informCallbacks);
    void ClampAttribute(RuntimeAttrData& record);

    const StatusEffect& HeldEffect(std::string_view id) const { return runtimeStefsData.At(id)->Definition(); }
    StatusStack RequireStack(Ref<StatusEffectAsset> statusEffect);
    bool EndEntry(RuntimeStefData& stack, StatusEntry entry);
    void StepStack(RuntimeStefData& stack);
    void AnnounceEffect(const RuntimeStefData& stack, EventArgs::Operation operation) const;
    /// Ends them without their end lists. Runs that are under way finish.
    static void ReleaseEntries(std::vector<StatusEntry>& entries);
    void DropStatusEffects();

    void RestoreValues(const SerialData& saved);
    void RestoreStatusEffect(const SerialStef& saved);

    /// From `uniqueName` to `uniqueID`, which is the key of the three tables below.
    OrderedMap<std::string, std::string> STATS_TLB, ATTRS_TLB;
    OrderedMap<std::string, RuntimeStatData> runtimeStatsData;
    OrderedMap<std::string, RuntimeAttrData> runtimeAttrsData;
    /// An effect stays here when its stack has emptied.
    OrderedMap<std::string, StatusStack> runtimeStefsData;

    /// Entries that have ended while their lists were still running.
    std::vector<StatusEntry> finishingEntries;
    /// The snapshot that a frame walks, kept for its memory.
    std::vector<StatusEntry> steppedEntries;
    bool initialized = false;
    bool joinedSavedGames = false;
};

}  // namespace Tessera
