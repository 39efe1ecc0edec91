/*
 * Gathers facts about the machine from SDL, `uname`, the files under /proc and /sys, and the list
 * of network interfaces. They are read afresh at each call, except the identifier, which is drawn
 * once and then comes from the preferences.
 */
#include "platform/device/device_facts.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "platform/device/preferences.h"

namespace Platform {
namespace {

/// The rest of the first line of a file that starts with `key`, less the punctuation around it.
std::string ReadFact(const char* path, std::string_view key = {}) {
    constexpr std::string_view PUNCTUATION = " \t:=\"";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The search starts behind the key, so "model name : Some CPU" gives "Some CPU". A line
        // shorter than the key finds nothing and is skipped. With no key, the first line that
        // holds more than punctuation is taken.
        const std::size_t first = line.find_first_not_of(PUNCTUATION, key.size());
        if (!line.starts_with(key) || first == line.npos) continue;
        return line.substr(first, line.find_last_not_of(PUNCTUATION) + 1 - first);
    }
    return {};
}

// Goes by the usual names of mobile data interfaces, such as "rmnet0" and "wwan0"; "wlan0" does
// not match.
bool IsCarrier(std::string_view interface) { return interface.starts_with("rmnet") || interface.starts_with("ww"); }

std::string KeptIdentifier() {
    constexpr std::string_view KEY = "DeviceIdentifier";
    if (!Preferences::HasKey(KEY)) {
        // Not from the game's generator: two machines given one seed must still differ, and the run must not.
        std::random_device draw;
        // Four draws of 32 bits make 32 hexadecimal digits. They reach the disk when the
        // preferences are next committed.
        Preferences::SetString(KEY, fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw()));
    }
    return Preferences::GetString(KEY);
}

}  // namespace

DeviceType CurrentDeviceType() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS" ? DeviceType::Handheld : DeviceType::Desktop;
}

DeviceFacts DeviceFacts::Read() {
    utsname system{};
    uname(&system);
    return {.operatingSystem = fmt::format("{} {} ({})", system.sysname, system.release, system.machine),
            .processor = ReadFact("/proc/cpuinfo", "model name"),
            .model = ReadFact("/sys/class/dmi/id/product_name"),
            .name = system.nodename,
            .uniqueIdentifier = KeptIdentifier(),
            .type = CurrentDeviceType(),
            .processorCount = SDL_GetCPUCount(),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

MemoryUse MemoryUse::Read() {
    std::int64_t mappedPages = 0, residentPages = 0;
    // The first two fields are counts of pages, and both stay 0 if the file cannot be read. With
    // pages of 4096 bytes, 2560 resident ones are 10485760 bytes.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // Large blocks are mapped on their own and counted in `hblkhd` alone, outside `arena` and
    // `uordblks`. They go back to the system when freed, so they are added to both sums.
    const auto heap = mallinfo2();
    return {.resident = residentPages * sysconf(_SC_PAGESIZE),
            .heapReserved = std::int64_t(heap.arena + heap.hblkhd),
            .heapUsed = std::int64_t(heap.uordblks + heap.hblkhd)};
}

void MemoryUse::ReleaseUnused() { malloc_trim(0); }

NetworkReach CurrentNetworkReach() {
    NetworkReach reach = NetworkReach::None;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return reach;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may come without an address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Both flags are masked and compared at once: running, and not the loopback.
        const bool isUp = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (!isUp || (family != AF_INET && family != AF_INET6)) continue;
        // The order of the enumeration matters here: with both kinds up, the local network wins
        // over the carrier, whichever is listed first.
        reach = std::max(reach, IsCarrier(entry->ifa_name) ? NetworkReach::Carrier : NetworkReach::LocalNetwork);
    }
    freeifaddrs(interfaces);
    return reach;
}

}  // namespace Platform
