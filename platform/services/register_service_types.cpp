/*
 * Adds the service components and assets to a registry, and hooks scene collections into the
 * project checks and the start-up. ServiceHost is not among them, as code creates it, nor is
 * SceneEntry, which SceneCollection describes as part of itself.
 */
#include "platform/services/register_service_types.h"

#include "platform/object/registry.h"
#include "platform/services/attribution.h"
#include "platform/services/beam.h"
#include "platform/services/destruction.h"
#include "platform/services/feedback_player.h"
#include "platform/services/graph.h"
#include "platform/services/hud_markers.h"
#include "platform/services/object_pools.h"
#include "platform/services/panel.h"
#include "platform/services/path_animation.h"
#include "platform/services/progress_bar.h"
#include "platform/services/scene_collections.h"
#include "platform/services/switch.h"
#include "platform/services/terms.h"
#include "platform/services/touch_pad.h"
#include "platform/services/version_text.h"

namespace Platform {

void RegisterServiceTypes(Registry& registry) {
    registry.Add<SceneCollection, Graph, ObjectPools, Lifetime, PathAnimation, Attribution>();
    registry.Add<Panel, ProgressBar, Switch, TouchPad, VersionText, Terms, TermTable, TranslatedText>();
    registry.Add<HudMarkers, HudMarker, MarkerConfiguration, FeedbackPlayer, Shaker, Beam>();
    registry.Add<Breakable, Bomb, FractureGun>();
    registry.projectChecks.push_back(SceneCollections::CheckProject);
    // StartUp does nothing unless it finds the project's opening scene, so it has to run once the
    // first scene is there.
    registry.afterFirstScene.push_back(SceneCollections::StartUp);
}

}  // namespace Platform
