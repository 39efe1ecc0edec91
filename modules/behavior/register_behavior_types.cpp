/*
 * Adds the module's types to a registry: the graph with its nodes and actions first, then the
 * sight component with the actions, conditions and igniters that work on it. The types are passed
 * as template arguments, which is why their headers are included here.
 */
#include "modules/behavior/register_behavior_types.h"

#include "modules/behavior/behavior_actions.h"
#include "modules/behavior/graph/decorator_rules.h"
#include "modules/behavior/graph/node_composite.h"
#include "modules/behavior/sight/sight_actions.h"
#include "modules/behavior/sight/sight_conditions.h"
#include "modules/behavior/sight/sight_igniters.h"
#include "platform/object/registry.h"

namespace Tessera::Behavior {

void RegisterBehaviorTypes(Registry& registry) {
    registry.Add<Behavior, BehaviorGraph, NodeRoot, NodeTask, NodeComposite, NodeDecorator, NodeBehaviorGraph>();
    registry.Add<NodeDecoratorSuccess, NodeDecoratorFail, NodeDecoratorRunning, NodeDecoratorInvert>();
    registry.Add<NodeDecoratorOnce, NodeDecoratorRepeater>();
    registry.Add<NodeDecoratorRepeatWhileSuccess, NodeDecoratorRepeatWhileFail>();
    registry.Add<ActionStartBehavior, ActionStopBehavior, ActionResetBehavior>();
    registry.Add<ActionForceUpdateBehavior, ActionSetUpdateBehavior>();

    registry.Add<Perception, ActionPerceptionDistance, ActionPerceptionFoV, ActionSightTracking>();
    registry.Add<ConditionCanSee, ConditionDistanceBelow, ConditionRelativeAngle>();
    // SightIgniter has pure virtual methods, so only the two igniters derived from it are named.
    registry.Add<IgniterLineOfSight, IgniterGroupInSight>();
}

}  // namespace Tessera::Behavior
