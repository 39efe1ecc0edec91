#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "console/localization.h"
#include "platform/base/color.h"
#include "platform/base/log.h"
#include "platform/base/maths.h"

namespace Orla::DEBUG {

inline constexpr Color GRAY{0.58f, 0.58f, 0.58f}, YELLOW{1, 0.88f, 0.2f}, RED{1, 0.3f, 0.28f};

/// One captured message.
struct LogData {
    std::string time;
    /// "Info", "Warning", "Error" or "Fatal"; empty for a level that is none of the engine's.
    std::string type;
    std::string message, stackTrace;
    /// What the list shows.
    std::string showName;
};

/// The newest entries of the log, and the page that lists them.
class LogPage {
public:
    static constexpr int MOST_ENTRIES = 10'000;

    void Capture(const LogEntry& entry);

    /// Red after an error, else yellow after a warning, else white.
    Color AlertColor() const { return _fpsColor; }

    void Draw(const Localization& labels);

private:
    void Clear();
    void DropOldest();
    bool PassesFilter(const LogData& entry) const;
    void ListAfresh();

    void DrawFilter(std::string_view label, int count, bool& show);
    void DrawEntry(int index);

    std::deque<LogData> _logInformations;
    int _currentLogIndex = -1;
    int _infoLogCount = 0, _warningLogCount = 0, _errorLogCount = 0, _fatalLogCount = 0;
    Color _fpsColor = WHITE;
    bool _showInfoLog = true, _showWarningLog = true, _showErrorLog = true, _showFatalLog = true;
    Vector2 _scrollLogView, _scrollCurrentLogView;

    /// The entries that pass the filters, so that a frame visits only those in view. They are numbered from the
    /// first ever captured, which spares renumbering them each time one is dropped.
    std::deque<std::int64_t> listed;
    std::int64_t dropped = 0;
};

}  // namespace Orla::DEBUG
