#pragma once

#include "platform/content/project_settings.h"
#include "platform/ui/text.h"

namespace Platform {

/// Shows the product's name and version in the `Text` on its object.
class VersionText : public Component {
public:
    void Created() override {
        const ProjectSettings& project = ProjectSettings::Current();
        if (const Ref<Text> label = GetComponent<Text>()) label->SetText(project.productName + " " + project.version);
    }
};

}  // namespace Platform
