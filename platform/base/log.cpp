#include "platform/base/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unordered_set>

#include "platform/base/scope_exit.h"

namespace Platform {
namespace {

// The log belongs to the process: it has to work before an engine starts and after it ends.
constinit bool echoing = true;
constinit bool notifying = false;
constinit int errorCount = 0;

/// Hashes of the warnings and errors of this frame. Two lines that differ and yet agree here are rare enough to bear.
std::unordered_set<std::size_t>& ToldThisFrame() {
    static std::unordered_set<std::size_t> told;
    return told;
}

bool IsRepeated(const LogEntry& entry) {
    if (entry.level == LogLevel::Info) return false;
    const std::hash<std::string_view> hash;
    const std::size_t key = hash(entry.message) ^ (hash(entry.where) * 31 + std::size_t(entry.level));
    return !ToldThisFrame().insert(key).second;
}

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
    if (IsRepeated(entry)) return;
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

void Log::BeginFrame() { ToldThisFrame().clear(); }

}  // namespace Platform
