/*
 * Draws the console's pages other than the log, one function to a page. Values are asked for again
 * on every draw, so they stay current, except for the device facts, which the caller reads and
 * passes in. Five pages share the layout of `Page`, a header over a box of `Fact` lines and a row
 * of buttons, while the draw-call and system pages scroll, with the position kept by the caller. A
 * button acts within the same call that draws it.
 */
#include "console/fact_pages.h"

#include <fmt/format.h>

#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/content/project_settings.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/engine/caches.h"
#include "platform/object/enum_names.h"
#include "platform/render/display.h"
#include "platform/render/quality.h"
#include "platform/scene/game_time.h"
#include "platform/ui/gui.h"

namespace Orla::DEBUG {
namespace {

constexpr float BOX_HEIGHT = 250, REST_OF_WINDOW = 0;
// A decimal megabyte, not 1,048,576 bytes.
constexpr std::int64_t MEGABYTE = 1'000'000;
constexpr float TIME_SCALES[] = {0.1f, 0.2f, 0.5f, 1, 2, 5, 10};

/// An empty value is one that this machine does not give.
void Fact(std::string_view label, std::string_view value) {
    Gui::Label(fmt::format("{}: {}", label, value.empty() ? "n/a" : value));
}

/// For the numbers that the platform gives as 0 when it does not know them.
std::string IfKnown(int number, std::string_view unit = {}) {
    // The unit goes only with a known number: 8192 with "MB" gives "8192MB", while 0 gives an
    // empty text, which `Fact` shows as "n/a" rather than "0MB".
    return number == 0 ? "" : fmt::format("{}{}", number, unit);
}

// The division drops the remainder, so 1,999,999 bytes read "1MB".
std::string Megabytes(std::int64_t bytes) { return fmt::format("{}MB", bytes / MEGABYTE); }

// The facts are drawn before the buttons, so a change made by a button shows in them from the next
// draw on.
void Page(std::string_view header, Gui::Body facts, Gui::Body buttons) {
    Gui::Label(header);
    Gui::Box(BOX_HEIGHT, facts);
    Gui::Row(buttons);
}

std::string_view QualityMark() {
    // The lowest level is tested first, so a lone level is marked as lowest and not as highest.
    // Levels in between get no mark.
    return Quality::Level() == 0 ? " [最低]" : Quality::Level() == Quality::LevelCount() - 1 ? " [最高]" : "";
}

Label LabelOf(NetworkReach reach) {
    // Whatever is neither `None` nor `LocalNetwork` is shown as a carrier network.
    if (reach == NetworkReach::None) return Label::NotReachable;
    return reach == NetworkReach::LocalNetwork ? Label::LocalNetwork : Label::CarrierNetwork;
}

}  // namespace

void DrawMemoryPage(const Localization& labels) {
    const auto facts = [&] {
        // All five lines come from this one reading, so they agree with each other. With 300 MB
        // resident and a heap of 400 MB of which 250 MB are used, they show 400 reserved, 250
        // allocated and 150 unused. With 500 MB resident, reserved is 500 and allocated 350, which
        // then includes memory outside the heap.
        const MemoryUse use = MemoryUse::Read();
        // Heap that has never been touched is reserved without being resident.
        const std::int64_t reserved = std::max(use.resident, use.heapReserved),
                           unused = use.heapReserved - use.heapUsed;
        Fact(labels[Label::TotalReserved], Megabytes(reserved));
        Fact(labels[Label::TotalAllocated], Megabytes(reserved - unused));
        Fact(labels[Label::TotalUnusedReserved], Megabytes(unused));
        Fact(labels[Label::HeapSize], Megabytes(use.heapReserved));
        Fact(labels[Label::HeapUsed], Megabytes(use.heapUsed));
    };
    Page(labels[Label::MemoryHeader], facts, [&] {
        if (Gui::Button(labels[Label::UnloadUnusedAssets])) ReleaseCaches();
        if (Gui::Button(labels[Label::CollectGarbage])) MemoryUse::ReleaseUnused();
    });
}

void DrawDrawCallPage(const Localization& labels, Vector2& scroll) {
    Gui::Label(labels[Label::DrawCallHeader]);
    // The page has no number to give: its fixed text says that draw calls can be shown only in
    // editor mode.
    Gui::ScrollView(scroll, REST_OF_WINDOW, [] { Gui::Label("只有在编辑器模式下才能显示DrawCall！"); });
}

void DrawSystemPage(const Localization& labels, const DeviceFacts& device, Vector2& scroll) {
    Gui::Label(labels[Label::SystemHeader]);
    Gui::ScrollView(scroll, REST_OF_WINDOW, [&] {
        // Read on each draw, unlike `device`, which the controller reads once and keeps.
        const GraphicsFacts graphics = Display::Current().Facts();
        Fact(labels[Label::OperatingSystem], device.operatingSystem);
        Fact(labels[Label::SystemMemory], IfKnown(device.memoryMegabytes, "MB"));
        Fact(labels[Label::ProcessorType], device.processor);
        Fact(labels[Label::ProcessorCount], IfKnown(device.processorCount));
        Fact(labels[Label::GraphicsName], graphics.name);
        Fact(labels[Label::GraphicsType], graphics.version);
        Fact(labels[Label::GraphicsMemory], IfKnown(graphics.memoryMegabytes, "MB"));
        // An id of 0 counts as unknown and shows as "n/a", as does a vendor id of 0 below.
        Fact(labels[Label::GraphicsId], IfKnown(graphics.deviceId));
        Fact(labels[Label::GraphicsVendor], graphics.vendor);
        Fact(labels[Label::GraphicsVendorId], IfKnown(graphics.vendorId));
        Fact(labels[Label::DeviceModel], device.model);
        Fact(labels[Label::DeviceName], device.name);
        Fact(labels[Label::DeviceType], EnumName(device.type));
        Fact(labels[Label::DeviceId], device.uniqueIdentifier);
    });
}

void DrawScreenPage(const Localization& labels, FunctionRef<void()> takeScreenshot) {
    const auto facts = [&] {
        const Vector2 size = Application::Current().screenSize;
        // A density that is not positive is unknown; the empty text makes `Fact` write "n/a".
        Fact(labels[Label::DotsPerInch], Screen::DotsPerInch() > 0 ? ToText(Screen::DotsPerInch()) : "");
        Fact(labels[Label::ScreenSize], fmt::format("{} x {}", size.x, size.y));
        Fact(labels[Label::Resolution], Screen::CurrentResolution().ToText());
        // The value is itself a label, so it is translated along with its heading.
        Fact(labels[Label::SleepTimeout], labels[Screen::NeverSleeps() ? Label::NeverSleep : Label::SystemSetting]);
    };
    Page(labels[Label::ScreenHeader], facts, [&] {
        if (Gui::Button(labels[Label::SleepTimeout])) Screen::SetNeverSleeps(!Screen::NeverSleeps());
        // Called during this draw or not at all, so the caller may pass a temporary lambda. The
        // controller's lambda only starts a routine, and the picture is taken in a later frame.
        if (Gui::Button(labels[Label::Screenshot])) takeScreenshot();
        if (Gui::Button(labels[Label::FullScreen])) Screen::SetFullScreen(!Screen::IsFullScreen());
    });
}

void DrawQualityPage(const Localization& labels) {
    // The mark is a `string_view`, which `+` does not join to a string, hence the conversion.
    const auto facts = [&] { Fact(labels[Label::CurrentLevel], Quality::Current().name + std::string(QualityMark())); };
    Page(labels[Label::QualityHeader], facts, [&] {
        if (Gui::Button(labels[Label::Lower])) Quality::SetLevel(Quality::Level() - 1);
        if (Gui::Button(labels[Label::Higher])) Quality::SetLevel(Quality::Level() + 1);
    });
}

void DrawTimePage(const Localization& labels) {
    const auto facts = [&] {
        Fact(labels[Label::DateAndTime], DateTime::Now().ToText("yyyy/MM/dd hh:mm:ss"));
        // Whole seconds of real time, cut off and not rounded: 59.9 reads 59. The scale shown
        // below does not affect it.
        Fact(labels[Label::SinceStartUp], std::to_string(TruncateToInt(Time::RealNow())));
        Fact(labels[Label::TimeScale], ToText(Time::Scale()));
    };
    Page(labels[Label::TimeHeader], facts, [&] {
        for (const float scale : TIME_SCALES) {
            // The scale is written by `ToText` here and in the fact above, so the button and the
            // current value read alike.
            if (Gui::Button(fmt::format("{} {}", ToText(scale), labels[Label::TimeScaleSuffix]))) Time::SetScale(scale);
        }
    });
}

void DrawEnvironmentPage(const Localization& labels) {
    const auto facts = [&] {
        const ProjectSettings& project = ProjectSettings::Current();
        Fact(labels[Label::ProductName], project.productName);
        Fact(labels[Label::Identifier], project.identifier);
        Fact(labels[Label::Version], project.version);
        Fact(labels[Label::DataPath], Application::Current().dataFolder);
        Fact(labels[Label::CompanyName], project.companyName);
        Fact(labels[Label::EngineVersion], GUNSHIP_VERSION);
        // A constant text; nothing is looked up for this line.
        Fact(labels[Label::Professional], "False");
        // Looked up twice: `LabelOf` turns the reach into a label, and `labels` turns that into
        // text in the console's language.
        Fact(labels[Label::Network], labels[LabelOf(CurrentNetworkReach())]);
    };
    Page(labels[Label::EnvironmentHeader], facts, [&] {
        if (Gui::Button(labels[Label::Quit])) Application::Current().Quit();
    });
}

}  // namespace Orla::DEBUG
