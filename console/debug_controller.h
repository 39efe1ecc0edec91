#pragma once

#include <optional>

#include "console/log_page.h"
#include "platform/base/engine_local.h"
#include "platform/base/rect.h"
#include "platform/device/device_facts.h"
#include "platform/scene/component.h"

namespace Orla::DEBUG {

/// The console's pages.
enum class DebugType { Console, Memory, DrawCall, System, Screen, Quality, Time, Environment };

/// A developer's window over the running game: the frame rate, the log, and facts about the machine. Once it has been
/// placed in a scene it stays across loads.
class DebugController : public Component {
public:
    /// The one created last.
    static Ref<DebugController> Instance() { return *_instance; }

    /// While it is off nothing is drawn, but the log is still captured.
    bool AllowDebugging = true;

    /// Writes the screen, without the console, to a PNG file.
    Routine ScreenShot();

    void Created() override { *_instance = this; }
    void FirstFrame() override;
    void FrameStep() override;
    void GuiPass() override;
    void Describe(Fields& fields) override;

private:
    static constexpr Vector2 COLLAPSED_SIZE{100, 60}, EXPANDED_SIZE{700, 360};

    void LogCallback(const LogEntry& entry) { logPage.Capture(entry); }

    void DrawFrameRateButton();
    void DrawTabs();
    void DrawPage();

    static inline EngineLocal<Ref<DebugController>> _instance;

    Ref<Localization> _localization;
    DebugType _debugType = DebugType::Console;
    int _fps = 0;
    float _lastShowFPSTime = 0;
    bool _expansion = false;
    Rect _windowRect{{0, 0}, COLLAPSED_SIZE};
    LogPage logPage;
    Vector2 _scrollDrawCallView, _scrollSystemView;
    /// Read when they are first shown.
    std::optional<DeviceFacts> deviceFacts;
};

}  // namespace Orla::DEBUG
