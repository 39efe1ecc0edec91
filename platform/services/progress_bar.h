#pragma once

#include "platform/base/curve.h"
#include "platform/ui/image.h"

namespace Platform {

/// Shows a fraction as the fill of an image.
class ProgressBar : public Component {
public:
    Ref<Image> fill;
    /// Colours the fill by the fraction, if it has keys.
    Gradient colors;

    /// Kept between 0 and 1.
    void SetProgress(float fraction);

    void Describe(Fields& fields) override;
};

}  // namespace Platform
