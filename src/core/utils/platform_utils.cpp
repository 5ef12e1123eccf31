#include "core/utils/platform_utils.h"

#include "runtime/describe.h"
#include "runtime/encoding.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace TansyBrook {

DESCRIBE_ENUM(Platform, Ios, Android, Amazon);

std::string DeviceUtils::GetUniqueIdentefier() {
    std::string machine = TryReadFile("/etc/machine-id").value_or("");
    // Containers often have no machine id.
    if (IsBlank(machine))
        machine = TryReadFile("/proc/sys/kernel/hostname").value_or("");
    return ToHex(HmacSha1(Trim(machine), "tansybrook")).substr(0, 32);
}

} // namespace TansyBrook
