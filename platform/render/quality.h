#pragma once

#include "platform/content/quality_level.h"

/// Which of the project's quality levels is in use. A change shows in the next picture.
namespace Platform::Quality {

/// Level 0 is the cheapest.
int LevelCount();
int Level();
/// Kept within the levels there are. Without `applyExpensiveChanges`, the antialiasing stays as it was.
void SetLevel(int level, bool applyExpensiveChanges = true);

/// The settings in force.
const QualityLevel& Current();

}  // namespace Platform::Quality
