/*
 * Sets an image's fill and colour from one clamped fraction, so that the two agree.
 */
#include "platform/services/progress_bar.h"

#include "platform/object/fields.h"

namespace Platform {

void ProgressBar::SetProgress(float fraction) {
    if (!fill) return;
    const float progress = Clamp01(fraction);
    fill->SetFillAmount(progress);
    // Without keys, the image keeps its own colour.
    if (!colors.keys.empty()) fill->color = colors.Evaluate(progress);
}

void ProgressBar::Describe(Fields& fields) {
    fields("fill", fill);
    fields("colors", colors);
}

}  // namespace Platform
