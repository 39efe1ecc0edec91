#pragma once

#include "console/localization.h"
#include "platform/base/function_ref.h"
#include "platform/base/maths.h"
#include "platform/device/device_facts.h"

// The pages that tell about the machine and the program, each with its buttons.
namespace Orla::DEBUG {

void DrawMemoryPage(const Localization& labels);
void DrawDrawCallPage(const Localization& labels, Vector2& scroll);
void DrawSystemPage(const Localization& labels, const DeviceFacts& device, Vector2& scroll);
void DrawScreenPage(const Localization& labels, FunctionRef<void()> takeScreenshot);
void DrawQualityPage(const Localization& labels);
void DrawTimePage(const Localization& labels);
void DrawEnvironmentPage(const Localization& labels);

}  // namespace Orla::DEBUG
