#pragma once

#include "core/tessera.h"
#include "platform/base/errors.h"
#include "platform/content/assets.h"
#include "platform/scene/scene_object.h"

namespace Tessera::Messages {

/// The display that the general settings have `chosen`, or else the stock one. Throws `NotFound`.
inline Ref<SceneObject> MessageTemplate(Ref<SceneObject> chosen, std::string_view stockPath) {
    const Ref<SceneObject> display = chosen ? chosen : Assets::Load<SceneObject>(stockPath);
    if (!display) throw NotFound("There is no message display at " + std::string(stockPath));
    return display;
}

}  // namespace Tessera::Messages
