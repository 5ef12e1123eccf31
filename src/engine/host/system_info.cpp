/*
 * Describes the machine from Linux's files under /sys and /proc, from uname and sysconf, and from
 * the file system. The texts are made at the first call and kept in function statics, so the
 * references handed out stay valid, while the numbers are asked for anew at each call.
 */
#include "engine/host/system_info.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/game.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

namespace Engine::SystemInfo {
namespace {

int Megabytes(int64_t bytes) {
    return SaturatingCast<int>(bytes / (int64_t{1024} * 1024));
}

int PagesToMegabytes(int64_t pages) {
    // With pages of 4096 bytes, 1000 pages are 4096000 bytes, or 3 whole megabytes.
    return Megabytes(pages * sysconf(_SC_PAGESIZE));
}

/// What follows `prefix` on the first line of a file that begins with it.
std::string FindLine(const char* path, std::string_view prefix) {
    // A file that cannot be opened yields no lines, which ends in the empty text below.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(prefix))
            return SanitiseUtf8(Trim(line.substr(prefix.size()), " \t:"));
    }
    return {};
}

} // namespace

const std::string& DeviceModel() {
    static const std::string model = FindLine("/sys/class/dmi/id/product_name", "");
    return model;
}

const std::string& OperatingSystem() {
    static const std::string system = [] {
        utsname name{};
        return uname(&name) == 0 ? fmt::format("{} {}", name.sysname, name.release) : "";
    }();
    return system;
}

const std::string& ProcessorType() {
    static const std::string processor = FindLine("/proc/cpuinfo", "model name");
    return processor;
}

const std::string& GraphicsDeviceType() {
    // The window and the offscreen device both draw with OpenGL ES 3, and nothing else.
    static const std::string api = "OpenGLES3";
    return api;
}

int TotalMemoryMegabytes() {
    // A failed sysconf gives -1, which comes out as 0 because the division drops the fraction.
    return PagesToMegabytes(sysconf(_SC_PHYS_PAGES));
}

int FreeStorageMegabytes() {
    // With an error code to fill, the query reports failure here instead of throwing.
    std::error_code error;
    const auto space = std::filesystem::space(Game::Current().DataFolder(), error);
    return error ? 0 : Megabytes(SaturatingCast<int64_t>(space.available));
}

MemoryUse Memory() {
    int64_t reserved = 0;
    int64_t resident = 0;
    // The file counts in pages, the total size first and the resident part second; a failed read
    // leaves both at 0.
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return {PagesToMegabytes(resident), PagesToMegabytes(reserved)};
}

} // namespace Engine::SystemInfo
