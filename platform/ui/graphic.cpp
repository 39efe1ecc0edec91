/*
 * Keeps a graphic's colour and a timed tint, worked out from the clock whenever it is asked for.
 */
#include "platform/ui/graphic.h"

#include "platform/object/methods.h"
#include "platform/scene/game_time.h"

namespace Platform {

Color Graphic::Tint() const { return Lerp(fade.from, fade.to, Progress(Time::RealNow() - fade.start, fade.duration)); }

// Starts from the tint of this moment, so a fade that interrupts another goes on without a jump.
void Graphic::FadeTint(Color target, float seconds) { fade = {Tint(), target, Time::RealNow(), seconds}; }

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

void Graphic::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetColor", [](Graphic& graphic, Color value) { graphic.color = value; });
}

}  // namespace Platform
