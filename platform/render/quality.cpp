/*
 * Holds the quality level in use beside a copy of its settings, starting from the project's
 * default until `SetLevel` replaces both.
 */
#include "platform/render/quality.h"

#include "platform/base/engine_local.h"
#include "platform/base/maths.h"
#include "platform/content/project_settings.h"

namespace Platform {
namespace {

const std::vector<QualityLevel>& Levels() { return ProjectSettings::Current().qualityLevels; }

struct State {
    int level = ProjectSettings::Current().DefaultQualityLevel();
    // Must come after `level`, since members are initialized in order. A copy, so that `SetLevel`
    // can keep the old antialiasing without altering the project's own levels.
    QualityLevel settings = Levels()[level];
};

EngineLocal<State> state;

}  // namespace

int Quality::LevelCount() { return int(Levels().size()); }
int Quality::Level() { return state->level; }
const QualityLevel& Quality::Current() { return state->settings; }

void Quality::SetLevel(int level, bool applyExpensiveChanges) {
    const int oldAntialiasing = state->settings.antialiasing;
    // With three levels, 7 becomes 2 and -1 becomes 0.
    state->level = Clamp(level, 0, LevelCount() - 1);
    state->settings = Levels()[state->level];
    if (!applyExpensiveChanges) state->settings.antialiasing = oldAntialiasing;
}

}  // namespace Platform
