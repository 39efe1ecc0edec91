/*
 * Keeps the latest log messages and draws them as a filtered list with a detail pane. `Capture`
 * stores each entry in `_logInformations` and puts its number in `listed` if it passes the
 * filters; `Draw` turns those numbers back into positions by subtracting `dropped`. The two deques
 * and that counter must change together, or rows would show the wrong entries. Drawing also
 * handles the buttons, so a clearing or a filter change takes effect before the list below is
 * drawn.
 */
#include "console/log_page.h"

#include <fmt/format.h>

#include "platform/base/date_time.h"
#include "platform/ui/gui.h"

namespace Orla::DEBUG {
namespace {

constexpr std::string_view INFO = "Info", WARNING = "Warning", ERROR = "Error", FATAL = "Fatal";
constexpr float CLEAR_WIDTH = 80, LIST_HEIGHT = 165, DETAIL_HEIGHT = 100;
/// More bytes than a row has room for.
constexpr std::size_t LONGEST_ROW = 400;

std::string_view TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
        case LogLevel::Exception: return ERROR;
        case LogLevel::Assert: return FATAL;
        case LogLevel::Warning: return WARNING;
        case LogLevel::Info: return INFO;
    }
    // An unknown level gets an empty type, so its entry is stored but counted nowhere and passes
    // no filter.
    return {};
}

std::string TraceOf(const LogEntry& entry) {
    const std::string_view file = entry.source.file_name();
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole name stays.
    const std::string place =
        fmt::format("{} ({}:{})", entry.source.function_name(), file.substr(file.rfind('/') + 1), entry.source.line());
    return entry.where.empty() ? place : fmt::format("{}\n{}", entry.where, place);
}

}  // namespace

void LogPage::Capture(const LogEntry& entry) {
    const std::string time = DateTime::Now().ToText("HH:mm:ss"), type(TypeOf(entry.level));
    _infoLogCount += type == INFO;
    _warningLogCount += type == WARNING;
    _errorLogCount += type == ERROR;
    _fatalLogCount += type == FATAL;
    if (_warningLogCount > 0) _fpsColor = YELLOW;
    if (_errorLogCount > 0) _fpsColor = RED;

    // Room is made before the push, so the deque never exceeds MOST_ENTRIES. The counts by type
    // are not lowered, so they can exceed the entries held.
    if (_logInformations.size() == MOST_ENTRIES) DropOldest();
    _logInformations.push_back({time, type, std::string(entry.message), TraceOf(entry),
                                fmt::format("[{}] [{}] {}", type, time, entry.message)});
    if (PassesFilter(_logInformations.back())) listed.push_back(dropped + std::ssize(_logInformations) - 1);
}

void LogPage::DropOldest() {
    _logInformations.pop_front();
    // Numbers are added in rising order, so only the front of `listed` can be the oldest entry.
    // The selection moves down with its entry; index 0 becomes -1, which means none.
    if (!listed.empty() && listed.front() == dropped) listed.pop_front();
    ++dropped;
    if (_currentLogIndex >= 0) --_currentLogIndex;
}

void LogPage::Clear() {
    // `dropped` can keep its value: with `listed` emptied too, numbering goes on from it.
    _logInformations.clear();
    listed.clear();
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    _currentLogIndex = -1;
    _fpsColor = WHITE;
}

bool LogPage::PassesFilter(const LogData& entry) const {
    return (_showInfoLog && entry.type == INFO) || (_showWarningLog && entry.type == WARNING) ||
           (_showErrorLog && entry.type == ERROR) || (_showFatalLog && entry.type == FATAL);
}

void LogPage::ListAfresh() {
    listed.clear();
    for (int i = 0; i < std::ssize(_logInformations); ++i) {
        // With 5 dropped, the entry at index 2 is numbered 7.
        if (PassesFilter(_logInformations[i])) listed.push_back(dropped + i);
    }
}

void LogPage::DrawFilter(std::string_view label, int count, bool& show) {
    Gui::SetContentColor(show ? WHITE : GRAY);
    if (Gui::Toggle(show, fmt::format("{} [{}]", label, count)) == show) return;
    show = !show;
    ListAfresh();
}

void LogPage::DrawEntry(int index) {
    const LogData& entry = _logInformations[index];
    // A message without a line break makes `find` return npos, which leaves LONGEST_ROW as the
    // limit.
    const std::string_view firstLine =
        std::string_view(entry.showName).substr(0, std::min(entry.showName.find('\n'), LONGEST_ROW));
    Gui::SetContentColor(entry.type == INFO ? WHITE : entry.type == WARNING ? YELLOW : RED);
    const bool selected = index == _currentLogIndex;
    if (Gui::Toggle(selected, firstLine) && !selected) {
        _currentLogIndex = index;
        _scrollCurrentLogView = {};
    }
}

void LogPage::Draw(const Localization& labels) {
    Gui::Row([&] {
        if (Gui::Button(labels[Label::Clear], {.width = CLEAR_WIDTH})) Clear();
        DrawFilter(labels[Label::Info], _infoLogCount, _showInfoLog);
        DrawFilter(labels[Label::Warning], _warningLogCount, _showWarningLog);
        DrawFilter(labels[Label::Error], _errorLogCount, _showErrorLog);
        DrawFilter(labels[Label::Fatal], _fatalLogCount, _showFatalLog);
    });
    Gui::ScrollList(_scrollLogView, LIST_HEIGHT, int(listed.size()),
                    [&](int row) { DrawEntry(int(listed[row] - dropped)); });

    Gui::SetContentColor(WHITE);
    Gui::ScrollView(_scrollCurrentLogView, DETAIL_HEIGHT, [&] {
        if (_currentLogIndex < 0) return;
        const LogData& entry = _logInformations[_currentLogIndex];
        Gui::Label(entry.message + "\r\n\r\n" + entry.stackTrace);
    });
}

}  // namespace Orla::DEBUG
