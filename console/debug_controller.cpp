/*
 * Runs the console window, a small frame-rate button that expands into a row of tabs with one page
 * below. `FirstFrame` subscribes to the log and loads the labels, `FrameStep` refreshes the rate,
 * and `GuiPass` draws whatever `_expansion` and `_debugType` select. `AllowDebugging` stops the
 * last two but not the capture of the log.
 */
#include "console/debug_controller.h"

#include <fmt/format.h>

#include "console/fact_pages.h"
#include "console/screenshot_file.h"
#include "platform/content/assets.h"
#include "platform/object/fields.h"
#include "platform/render/display.h"
#include "platform/scene/game_time.h"
#include "platform/ui/gui.h"

namespace Orla::DEBUG {
namespace {

constexpr int WINDOW_ID = 0;
constexpr float FPS_INTERVAL = 1, FPS_BUTTON_WIDTH = 80, TAB_HEIGHT = 30;
/// A sixtieth of a second does not quite fit a float, and must not read as 59.
constexpr float FPS_ROUNDING = 1e-3f;

/// In the order of `DebugType`.
constexpr Label TABS[] = {Label::ConsoleTab, Label::MemoryTab,  Label::DrawCallTab, Label::SystemTab,
                          Label::ScreenTab,  Label::QualityTab, Label::TimeTab,     Label::EnvironmentTab};

}  // namespace

void DebugController::FirstFrame() {
    // Comes before the labels are loaded, so that the error logged below when they are missing is
    // captured too.
    Log::OnEntry().Add(this, &DebugController::LogCallback);
    _localization = Assets::Load<Localization>("LocalizationData");
    if (!_localization) {
        AllowDebugging = false;
        Log::Error("丢失本地化配置文件！");
    }
    Owner().KeepAcrossLoads();
}

void DebugController::FrameStep() {
    // Real time keeps the counter at one update a second whatever time scale is set on the time
    // page.
    if (!AllowDebugging || Time::RealNow() - _lastShowFPSTime < FPS_INTERVAL) return;
    // The rate of the latest frame alone, not an average. A delta of zero gives 0, and 59.9999
    // becomes 60.0009 and so reads 60.
    _fps = TruncateToInt(DivideOr(1, Time::RealDelta(), 0) + FPS_ROUNDING);
    _lastShowFPSTime = Time::RealNow();
}

void DebugController::GuiPass() {
    if (!AllowDebugging || !_localization) return;
    Gui::Window(WINDOW_ID, _windowRect, (*_localization)[Label::WindowTitle], [this] {
        if (!_expansion) return DrawFrameRateButton();
        Gui::Row([this] { DrawTabs(); });
        DrawPage();
    });
}

void DebugController::DrawFrameRateButton() {
    Gui::SetContentColor(logPage.AlertColor());
    if (Gui::Button(fmt::format("{}: {}", (*_localization)[Label::FrameRate], _fps), {FPS_BUTTON_WIDTH, TAB_HEIGHT})) {
        // Takes full effect in the next pass: `GuiPass` has already chosen what to draw, so the
        // tabs and page still follow once after a collapse.
        _expansion = !_expansion;
        // Moving just the far corner keeps the window in place: at (30, 40) it ends at (730, 400)
        // when expanded and at (130, 100) when collapsed.
        _windowRect.max = _windowRect.min + (_expansion ? EXPANDED_SIZE : COLLAPSED_SIZE);
    }
    // The content color stays set for whatever is drawn next, so it is put back to white.
    Gui::SetContentColor(WHITE);
}

void DebugController::DrawTabs() {
    DrawFrameRateButton();
    for (int i = 0; i < std::ssize(TABS); ++i) {
        Gui::SetContentColor(_debugType == DebugType(i) ? WHITE : GRAY);
        if (Gui::Button((*_localization)[TABS[i]], {.height = TAB_HEIGHT})) _debugType = DebugType(i);
    }
    Gui::SetContentColor(WHITE);
}

void DebugController::DrawPage() {
    const Localization& labels = *_localization;
    switch (_debugType) {
        case DebugType::Console: return logPage.Draw(labels);
        case DebugType::Memory: return DrawMemoryPage(labels);
        case DebugType::DrawCall: return DrawDrawCallPage(labels, _scrollDrawCallView);
        case DebugType::System:
            if (!deviceFacts) deviceFacts = DeviceFacts::Read();
            return DrawSystemPage(labels, *deviceFacts, _scrollSystemView);
        case DebugType::Screen: return DrawScreenPage(labels, [this] { StartOwn(ScreenShot()); });
        case DebugType::Quality: return DrawQualityPage(labels);
        case DebugType::Time: return DrawTimePage(labels);
        case DebugType::Environment: return DrawEnvironmentPage(labels);
    }
}

Routine DebugController::ScreenShot() {
    AllowDebugging = false;
    // Runs however the routine ends, even when saving throws. Without labels the console stays
    // off, as `FirstFrame` left it.
    const ScopeExit comeBack([this] { AllowDebugging = bool(_localization); });
    // The button was pressed while the window was being drawn, so this frame's picture still has it.
    co_yield NextFrame{};
    // By the end of this next frame a picture without the window has been drawn, and that is the
    // one captured.
    co_yield EndOfFrame{};
    Display::Current().Capture().SavePng(NewScreenshotFile(DateTime::Now()));
}

void DebugController::Describe(Fields& fields) {
    fields("AllowDebugging", AllowDebugging);
    fields("_windowRect", _windowRect);
}

}  // namespace Orla::DEBUG
