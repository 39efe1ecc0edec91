#pragma once

#include <cstdint>
#include <string>

namespace Platform {

enum class DeviceType { Desktop, Handheld };

DeviceType CurrentDeviceType();

/// What the program is running on. A text that cannot be found out is empty.
struct DeviceFacts {
    static DeviceFacts Read();

    std::string operatingSystem, processor, model, name;
    /// Drawn at random the first time, and kept in the preferences.
    std::string uniqueIdentifier;
    DeviceType type = DeviceType::Desktop;
    int processorCount = 0, memoryMegabytes = 0;
};

/// The program's memory at one moment, in bytes.
struct MemoryUse {
    static MemoryUse Read();
    /// Hands what the heap is not using back to the system.
    static void ReleaseUnused();

    /// All that it holds in physical memory, code and drivers included.
    std::int64_t resident = 0;
    /// What the allocator has taken from the system, and how much of that is in use.
    std::int64_t heapReserved = 0, heapUsed = 0;
};

enum class NetworkReach { None, Carrier, LocalNetwork };

/// By the interfaces that are up. Nothing is sent.
NetworkReach CurrentNetworkReach();

}  // namespace Platform
