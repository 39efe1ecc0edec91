#pragma once

#include "platform/base/maths.h"
#include "platform/base/ref.h"

namespace Platform {

class Texture;

/// A locked cursor is hidden and stays put, though the mouse's axes still move. A confined one cannot leave the window.
enum class CursorLockMode { None, Locked, Confined };

/// The mouse pointer. Headless, the settings are only remembered.
namespace Cursor {

/// No image is the system's arrow. `hotspot` is the point that clicks, in pixels from the image's top left.
void SetImage(Ref<Texture> image, Vector2 hotspot = {});
Ref<Texture> Image();

void SetLockMode(CursorLockMode mode);
CursorLockMode LockMode();

void SetVisible(bool visible);
bool IsVisible();

}  // namespace Cursor
}  // namespace Platform
