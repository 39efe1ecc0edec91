/*
 * Holds the project's settings, lists their fields for reading and writing, and answers questions
 * about tags, colliding layers, quality and the opening scene. Describe binds the fields, and
 * AfterReading then checks them together and throws one ContentError that joins the problems
 * found. The layer names are kept in `Layer::ProjectLayers()` rather than in the object, so both
 * methods go there for them.
 */
#include "platform/content/project_settings.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "platform/base/engine_local.h"
#include "platform/base/ordered_map.h"
#include "platform/base/text.h"
#include "platform/content/scenes.h"
#include "platform/object/fields.h"
#include "platform/object/registry.h"

namespace Platform {
namespace {

EngineLocal<std::shared_ptr<ProjectSettings>> current;

}  // namespace

// Made on first use with the defaults from the class, so callers get a valid reference even when
// no settings have been set.
ProjectSettings& ProjectSettings::Current() {
    if (!*current) *current = Make<ProjectSettings>();
    return **current;
}

// An object without a tag passes even when the project lists some.
bool ProjectSettings::AllowsTag(std::string_view tag) const {
    return tag.empty() || tags.empty() || std::ranges::count(tags, tag) > 0;
}

// Collects what is ignored and returns the complement. A rule counts from both sides: if layer 8
// ignores 9, asking for 8 sets bit 9 by the first test, and asking for 9 sets bit 8 by the second.
// So one rule is enough for a pair.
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

// Gives an index into `qualityLevels`. With the default levels, "Medium" gives 1.
int ProjectSettings::DefaultQualityLevel() const {
    const auto found = std::ranges::find(qualityLevels, defaultQuality, &QualityLevel::name);
    if (found == qualityLevels.end()) {
        throw ContentError(fmt::format("there is no quality level {}", QuoteName(defaultQuality)));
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

// The checks add to `problems` and carry on, and the throw comes at the end, so a check must not
// rely on an earlier one having passed.
void ProjectSettings::AfterReading() const {
    // Every problem at once, so that mending one does not only bring the next to light.
    std::vector<std::string> problems;
    const auto problem = [&]<class... Args>(fmt::format_string<Args...> pattern, Args&&... parts) {
        problems.push_back(fmt::format(pattern, std::forward<Args>(parts)...));
    };
    constexpr std::pair<std::string_view, int> BUILT_IN[] = {
        {"Default", Layer::DEFAULT}, {"Ignore Raycast", Layer::IGNORE_RAYCAST}, {"UI", Layer::UI}};
    std::map<int, std::string_view> named;
    for (const auto& [name, number] : Layer::ProjectLayers()) {
        if (name.empty()) problem("a layer has no name");
        if (!ALL_LAYERS.Has(number)) problem("the layer {} is not from 0 to 31", QuoteName(name));
        // A built-in layer may be listed under its own number. Both faults are looked for: a
        // built-in name with another number, and another name on a built-in number.
        for (const auto& [builtIn, builtInNumber] : BUILT_IN) {
            if (name == builtIn && number != builtInNumber) {
                problem("the layer {} is always {}, and cannot be redefined", QuoteName(builtIn), builtInNumber);
            } else if (name != builtIn && number == builtInNumber) {
                problem("the layer {} is always {}, and cannot be {}", builtInNumber, QuoteName(builtIn),
                        QuoteName(name));
            }
        }
        // `emplace` keeps the first name for a number. If three layers share one, the second and
        // the third are each told of against the first.
        if (const auto [first, isNew] = named.emplace(number, name); !isNew) {
            problem("the layers {} and {} are both {}", QuoteName(first->second), QuoteName(name), number);
        }
    }
    std::set<std::string_view> seenTags;
    for (const std::string& tag : tags) {
        if (tag.empty()) problem("a tag is empty");
        // Empty tags are kept out of the set, so two of them are not told of as repeated as well.
        if (!tag.empty() && !seenTags.insert(tag).second) problem("the tag {} is repeated", QuoteName(tag));
    }
    try {
        // Called only for its exception; the index is not needed here.
        DefaultQualityLevel();
    } catch (const ContentError& error) {
        problems.push_back(error.what());
    }
    // Records the problem itself when it returns true. Callers therefore test it before
    // `Scenes::Exists`, and a name that is refused is not also reported as missing.
    const auto leadsOut = [&](const std::string& name) {
        try {
            Scenes::RefuseLeadingOut(name);
            return false;
        } catch (const ContentError& error) {
            problems.push_back(error.what());
            return true;
        }
    };
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(collections.splashSeconds >= 0 && collections.splashSeconds <= Collections::MOST_SPLASH_SECONDS)) {
        problem("/collections/splashSeconds: {} is not from 0 to {}", collections.splashSeconds,
                Collections::MOST_SPLASH_SECONDS);
    }
    for (std::size_t i = 0; i < collections.keptScenes.size(); ++i) {
        const std::string& name = collections.keptScenes[i];
        // An empty name is a mistake here, whereas an empty `firstScene` just means that none was
        // chosen.
        if (name.empty()) {
            problem("/collections/keptScenes/{}: a kept scene needs a name", i);
        } else if (!leadsOut(name) && !Scenes::Exists(name)) {
            problem("/collections/keptScenes/{}: there is no scene {} to keep open", i, QuoteName(name));
        }
    }
    // What the other parts of the platform do with the names that the project gives them.
    for (const auto check : Registry::Current().projectChecks) {
        // A check may add several problems or throw one. Catching inside the loop lets the
        // remaining checks run after a throw.
        try {
            check(*this, problems);
        } catch (const ContentError& error) {
            problems.push_back(error.what());
        }
    }
    if (!firstScene.empty() && !leadsOut(firstScene) && !Scenes::Exists(firstScene))
        problem("there is no scene {} to open first", QuoteName(firstScene));
    if (problems.empty()) return;
    // A file that is wrong throughout is told of by its first few mistakes.
    constexpr std::size_t MOST_TOLD = 20;
    std::string told =
        fmt::format("{}", fmt::join(problems.begin(), problems.begin() + std::min(problems.size(), MOST_TOLD), "; "));
    // With 23 problems, the first 20 are joined and "; and 3 more" follows.
    if (problems.size() > MOST_TOLD) told += fmt::format("; and {} more", problems.size() - MOST_TOLD);
    throw ContentError(told);
}

// A named first scene is returned without looking whether it exists, which AfterReading does. An
// empty result means there is no scene to open, so callers must allow for it.
std::string ProjectSettings::OpeningScene() const {
    if (!firstScene.empty()) return firstScene;
    return Scenes::Exists(HOME_SCENE) ? std::string(HOME_SCENE) : std::string();
}

}  // namespace Platform
