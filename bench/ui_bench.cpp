/*
 * Measures the processor's side of drawing an interface: allocations over 100 frames of a canvas
 * on which nothing changes, and the time of the console's log page by its number of entries. Both
 * draw one frame at a time through `StepAndDraw`, into a queue that is kept between frames.
 */
#include "bench/figure.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/ui/gui.h"
#include "tests/support/allocations.h"
#include "tests/support/fingers.h"

namespace Bench {
namespace {

/// All that a frame does short of the graphics device.
void StepAndDraw(World& world, DrawQueue& queue) {
    world.Step();
    // The queue still holds the overlays of the frame before, which would otherwise pile up.
    queue.overlays.clear();
    Display::Current().fillQueue(queue);
}

double AllocationsOfAnUnchangedCanvas() {
    std::string controls;
    for (const char* type : {"Button", "Toggle", "Slider", "InputField", "Dropdown"}) {
        // Each entry starts with a comma because the list of children below opens with an empty
        // object.
        controls += fmt::format(R"(, {{"name": "{0}", "components": [{{"$type": "RectTransform", "size": [200, 60]}},
            {{"$type": "Image"}}, {{"$type": "Text", "text": "Ammunition 弹药 ∞", "outline": 2}}, {{"$type": "{0}"}}]}})",
                                type);
    }
    World world;
    world.Add(R"({"components": [{"$type": "Canvas"}, {"$type": "LinearLayout"}], "children": [{})" + controls + "]}");
    Finger(world).Press("Button");
    DrawQueue queue;
    // One frame outside the count, so that what is built for the first picture is not charged to
    // the unchanged ones.
    StepAndDraw(world, queue);
    return CountAllocations([&] {
        for (int frame = 0; frame < 100; ++frame) StepAndDraw(world, queue);
    });
}

template <int ENTRIES>
void OpenConsole(benchmark::State& state) {
    World world({.shipped = {"DebugConsole.json", "LocalizationData.json"}});
    world.Add(R"({"$template": "DebugConsole"})");
    world.Step();
    // Presses the frame-rate button, which expands the console; it opens on the log page. The step
    // before this is needed for the window to have been shown at all.
    Tap(world, Gui::Shown().back().area.Center());
    for (int i = 0; i < ENTRIES; ++i) Log::Info("Something happened that was worth a line");
    DrawQueue queue;
    for (auto _ : state) StepAndDraw(world, queue);
}

const Figure figures[] = {
    {"Canvas: allocations in 100 unchanged frames", AllocationsOfAnUnchangedCanvas, 0},
    {"Console: the log page with 10,000 entries / with 100", OpenConsole<10'000>, OpenConsole<100>, 2},
};

}  // namespace
}  // namespace Bench
