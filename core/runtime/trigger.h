#pragma once

#include "core/runtime/conditions.h"
#include "core/runtime/igniter.h"
#include "core/services/serializable_dictionary.h"

namespace Tessera::Core {

/// Starts all its items when its igniter fires. Without an igniter it fires once, before its first frame.
class Trigger : public Component {
public:
    enum class Platforms { Editor, Mobile, tvOS, Desktop, PS4, XBoxOne, WiiU, Switch };
    enum class ItemOpts { Conditions, Actions };

    /// One that lies in a template is copied to the trigger's place each time, and the copy runs.
    struct Item {
        Item() = default;
        Item(Ref<Actions> actions) : actions(actions) {}
        Item(Ref<Conditions> conditions) : option(ItemOpts::Conditions), conditions(conditions) {}

        ItemOpts option = ItemOpts::Actions;
        Ref<Conditions> conditions;
        Ref<Actions> actions;

        void Describe(Fields& fields);
    };

    using PlatformIgniters = SerializableDictionaryBase<int, Ref<Igniter>>;
    using TriggerEvent = AuthoredEvent<Ref<SceneObject>>;

    static constexpr int ALL_PLATFORMS_KEY = -1;
    /// This is a game for touch screens, wherever it runs.
    static constexpr Platforms CURRENT_PLATFORM = Platforms::Mobile;

    PlatformIgniters igniters;
    std::vector<Item> items;
    /// Whether it runs only near the player. Without a player it runs anywhere.
    bool minDistance = false;
    float minDistanceToPlayer = 5;
    TriggerEvent onExecute;

    /// The items do not wait for each other. A trigger that is not active and enabled does nothing.
    virtual void Execute(Ref<SceneObject> target, Parameters parameters = {});
    /// With its own object as the invoker.
    void Execute() { Execute(Owner()); }

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void AfterLoad() override;
    void Created() override;

private:
    bool IsPlayerTooFar() const;
    Ref<Igniter> ChooseIgniter();
};

}  // namespace Tessera::Core
