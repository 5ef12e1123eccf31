/*
 * Hashes the machine id, or the host name when that is missing or blank, with a fixed key.
 */
#include "standins/device/device_utils.h"

#include "runtime/data/files.h"
#include "runtime/text/encoding.h"
#include "runtime/text/text.h"

namespace TansyBrook {

std::string DeviceUtils::GetUniqueIdentefier() {
    using namespace Engine;
    std::string machine = TryReadFile("/etc/machine-id").value_or("");
    // Containers often have no machine id.
    if (IsBlank(machine))
        machine = TryReadFile("/proc/sys/kernel/hostname").value_or("");
    // SHA-1 gives 40 digits, of which 32 are kept.
    return ToHex(HmacSha1(Trim(machine), "tansybrook")).substr(0, 32);
}

} // namespace TansyBrook
