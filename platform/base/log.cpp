#include "platform/base/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "platform/base/scope_exit.h"

namespace Platform {
namespace {

// The log belongs to the process: it has to work before an engine starts and after it ends.
constinit bool echoing = true;
constinit bool notifying = false;
constinit int errorCount = 0;

void Echo(const LogEntry& entry) {
    const char* label = entry.IsError() ? "error" : entry.level == LogLevel::Warning ? "warning" : "info";
    std::string line = fmt::format("[{}] {}", label, entry.message);
    if (!entry.where.empty()) line += fmt::format(" (at {})", entry.where);
    std::replace_if(
        line.begin(), line.end(), [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, std::string_view where, Source source) {
    const LogEntry entry{level, message, where, source};
    if (entry.IsError()) ++errorCount;
    if (echoing) Echo(entry);
    if (notifying) return;

    notifying = true;
    const ScopeExit done([] { notifying = false; });
    // The log is written from catch blocks, so nothing may be thrown out of it.
    try {
        OnEntry().InvokeUncounted(entry);
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what());
    }
}

Event<const LogEntry&>& Log::OnEntry() {
    static Event<const LogEntry&> event;
    return event;
}

int Log::ErrorCount() { return errorCount; }

void Log::SetEcho(bool echo) { echoing = echo; }

}  // namespace Platform
