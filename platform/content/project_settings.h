#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"
#include "platform/content/quality_level.h"
#include "platform/object/asset.h"
#include "platform/object/layers.h"

namespace Platform {

/// What `project.json` holds. Without the file, these defaults serve.
class ProjectSettings : public Asset {
public:
    static constexpr std::string_view FILE_NAME = "project.json";

    static ProjectSettings& Current();

    std::string productName = "Gunship";
    std::string companyName = "Gunship Developers";
    std::string identifier = "dev.gunship.game";
    std::string version = "1.0.0";

    /// Opened at start-up, unless it is empty.
    std::string firstScene;
    /// Where the project names no first scene, a scene of this name opens in its place.
    static constexpr std::string_view HOME_SCENE = "Home";
    /// The scene that opens at start-up: `firstScene`, else the home scene if there is one; empty if neither.
    std::string OpeningScene() const;
    std::vector<std::string> tags;

    /// For `SceneCollections`.
    struct Collections {
        /// Paths: of a collection, and of templates with a `Panel`.
        std::string startWith, loadingScreen, splashScreen;
        /// How long, in real time, the splash screen is on show before the loading screen; at most a minute.
        float splashSeconds = 1.5f;
        static constexpr float MOST_SPLASH_SECONDS = 60;
        /// These stay open from one collection to the next.
        std::vector<std::string> keptScenes;

        void Describe(Fields& fields);
    };

    Collections collections;

    /// Colliders on `layer` pass through those on `ignores`, and the other way round.
    struct CollisionRule {
        Layer layer;
        LayerMask ignores;

        void Describe(Fields& fields);
    };

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    std::vector<CollisionRule> collisionRules;

    /// From the cheapest up; never empty.
    std::vector<QualityLevel> qualityLevels{
        {.name = "Low", .shadowResolution = 0, .pointLights = 0},
        {.name = "Medium"},
        {.name = "High", .softShadows = true, .antialiasing = 4, .pointLights = 4},
        {.name = "Ultra", .shadowResolution = 4096, .softShadows = true, .antialiasing = 4, .pointLights = 8}};
    /// The name of the one to start with.
    std::string defaultQuality = "Medium";

    /// Those that collide with `layer`, and notice it in their volumes.
    LayerMask LayersThatMeet(int layer) const;

    /// Throws `ContentError` when no level has that name.
    int DefaultQualityLevel() const;

    /// A project that lists no tags allows any.
    bool AllowsTag(std::string_view tag) const;

    void Describe(Fields& fields) override;
    void AfterReading() const override;
};

}  // namespace Platform
