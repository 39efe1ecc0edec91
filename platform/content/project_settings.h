#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/asset.h"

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
    std::vector<std::string> tags;

    /// A project that lists no tags allows any.
    bool AllowsTag(std::string_view tag) const;

    void Describe(Fields& fields) override;
    void AfterLoad() override;
};

}  // namespace Platform
