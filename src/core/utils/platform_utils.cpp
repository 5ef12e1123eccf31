#include "core/utils/platform_utils.h"

#include "runtime/data/files.h"
#include "runtime/text/encoding.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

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
