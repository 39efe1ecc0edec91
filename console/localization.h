#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/asset.h"

namespace Orla::DEBUG {

using namespace Platform;

enum class LanguageType { Chinese, English };

/// Where each of the console's texts stands in the lists of a `Localization`.
// clang-format off
enum class Label {
    WindowTitle = 0, FrameRate, ConsoleTab,
    MemoryTab = 4, DrawCallTab, SystemTab, ScreenTab, QualityTab, TimeTab, EnvironmentTab,
    Clear = 11, Info, Warning, Error, Fatal,
    MemoryHeader = 23, TotalReserved, TotalAllocated, TotalUnusedReserved, HeapSize, HeapUsed, UnloadUnusedAssets,
        CollectGarbage,
    DrawCallHeader = 31,
    SystemHeader = 40, OperatingSystem, SystemMemory, ProcessorType, ProcessorCount, GraphicsName, GraphicsType,
        GraphicsMemory, GraphicsId, GraphicsVendor, GraphicsVendorId, DeviceModel, DeviceName, DeviceType, DeviceId,
    ScreenHeader = 55, DotsPerInch, ScreenSize, Resolution, SleepTimeout, NeverSleep, SystemSetting, Screenshot,
        FullScreen,
    QualityHeader = 64, CurrentLevel, Lower, Higher,
    TimeHeader = 68, DateAndTime, SinceStartUp, TimeScale, TimeScaleSuffix,
    EnvironmentHeader = 73, ProductName, Identifier, Version, DataPath, CompanyName, EngineVersion, Professional,
        Network, NotReachable, LocalNetwork, CarrierNetwork, Quit,
};
// clang-format on

/// The console's labels in two languages. The three lists run side by side.
class Localization : public Asset {
public:
    LanguageType Language = LanguageType::Chinese;
    std::vector<std::string> LanguageKey, LanguageChinese, LanguageEnglish;

    /// The key stands in for a text that the language lacks, and "<None>" for a key that there is not.
    std::string_view LanguageValue(int index) const;
    std::string_view operator[](Label label) const { return LanguageValue(int(label)); }

    void Describe(Fields& fields) override;
};

}  // namespace Orla::DEBUG
