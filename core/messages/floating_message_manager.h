#pragma once

#include "core/tessera.h"
#include "platform/base/color.h"
#include "platform/scene/transform.h"

namespace Tessera::Messages {

/// Messages that hang over an object and face the camera. Each closes by itself, in real time.
namespace FloatingMessageManager {

inline constexpr std::string_view CANVAS_ASSET_PATH = "Tessera/Messages/FloatingMessage";
/// The last part of a message's time, in which it closes.
inline constexpr float TRANSITION_TIME = 0.3f;

/// Gets ready to show a message, and gives the display to copy.
Ref<SceneObject> RequireInit();
/// `offset` is in the target's own space.
void Show(std::string_view message, Color color, Transform& target, Vector3 offset, float duration);

}  // namespace FloatingMessageManager

}  // namespace Tessera::Messages
