#pragma once

#include <string>

/// What the machine says about itself. A text that it does not know is empty, and such a number 0.
namespace Engine::SystemInfo {

/// The memory of this process.
struct MemoryUse {
    int ResidentMegabytes = 0;
    int ReservedMegabytes = 0;
};

const std::string& DeviceModel();
const std::string& OperatingSystem();
const std::string& ProcessorType();
/// The graphics interface the engine draws with, by its usual short name.
const std::string& GraphicsDeviceType();
int TotalMemoryMegabytes();
/// On the disk that holds the data folder.
int FreeStorageMegabytes();
MemoryUse Memory();

} // namespace Engine::SystemInfo
