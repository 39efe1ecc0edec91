#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Shows and hides a screen, fading it in real time so that it works while the game is paused. Its own object stays
/// active; a hidden panel's children are switched off.
class Panel : public Component {
public:
    /// Grows to its full size as the panel fades in.
    Ref<Transform> window;
    float fadeSeconds = 0.2f;

    /// A minute is far longer than a fade should take.
    static constexpr float MOST_FADE_SECONDS = 60;

    void Show(bool instant) { Change(true, instant); }
    void Hide(bool instant) { Change(false, instant); }
    /// From the moment that it is asked to show to the moment that it is asked to hide.
    bool IsShown() const { return shown; }
    /// How much of it shows as it fades, from 0 to 1.
    float Visibility() const { return visibility; }

    void Created() override { Change(shown, true); }
    void FrameStep() override;
    void Describe(Fields& fields) override;
    void AfterReading() const override;
    static void DescribeMethods(Methods& methods);

private:
    void Change(bool show, bool instant);
    void Apply();

    bool shown = true;
    float visibility = 1;
};

}  // namespace Platform
