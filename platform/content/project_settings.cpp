#include "platform/content/project_settings.h"

#include "platform/base/engine_local.h"
#include "platform/base/ordered_map.h"
#include "platform/content/scenes.h"
#include "platform/object/fields.h"

namespace Platform {
namespace {

EngineLocal<std::shared_ptr<ProjectSettings>> current;

}  // namespace

ProjectSettings& ProjectSettings::Current() {
    if (!*current) *current = Make<ProjectSettings>();
    return **current;
}

bool ProjectSettings::AllowsTag(std::string_view tag) const {
    return tag.empty() || tags.empty() || std::ranges::count(tags, tag) > 0;
}

LayerMask ProjectSettings::LayersThatMeet(int layer) const {
    LayerMask ignored;
    for (const CollisionRule& rule : collisionRules) {
        if (rule.layer.number == layer) ignored = ignored | rule.ignores;
        if (rule.ignores.Has(layer)) ignored.bits |= 1u << rule.layer.number;
    }
    return ~ignored;
}

void ProjectSettings::CollisionRule::Describe(Fields& fields) {
    fields("layer", layer);
    fields("ignores", ignores);
}

int ProjectSettings::DefaultQualityLevel() const {
    const auto found = std::ranges::find(qualityLevels, defaultQuality, &QualityLevel::name);
    if (found == qualityLevels.end()) {
        throw ContentError(fmt::format("there is no quality level \"{}\"", defaultQuality));
    }
    return int(found - qualityLevels.begin());
}

void ProjectSettings::Collections::Describe(Fields& fields) {
    fields("startWith", startWith);
    fields("loadingScreen", loadingScreen);
    fields("splashScreen", splashScreen);
    fields("splashSeconds", splashSeconds);
    fields("keptScenes", keptScenes);
}

void ProjectSettings::Describe(Fields& fields) {
    // The layers come first: the fields after them may name one.
    fields("layers", Layer::ProjectLayers());
    fields("tags", tags);
    fields("productName", productName);
    fields("companyName", companyName);
    fields("identifier", identifier);
    fields("version", version);
    fields("firstScene", firstScene);
    fields("collections", collections);
    fields("gravity", gravity);
    fields("queriesHitTriggers", queriesHitTriggers);
    fields("collisionRules", collisionRules);
    fields("qualityLevels", qualityLevels);
    fields("defaultQuality", defaultQuality);
}

void ProjectSettings::AfterLoad() {
    for (const auto& [name, number] : Layer::ProjectLayers()) {
        if (!ALL_LAYERS.Has(number)) throw ContentError(fmt::format("the layer \"{}\" is not from 0 to 31", name));
    }
    DefaultQualityLevel();
    if (!firstScene.empty() && !Scenes::Exists(firstScene)) {
        throw ContentError(fmt::format("there is no scene \"{}\" to open first", firstScene));
    }
}

}  // namespace Platform
