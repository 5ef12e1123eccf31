#pragma once

#include "core/utils/md5_utils.h"
#include "runtime/text/text.h"

namespace TansyBrook::StringUtils {

/// Like Md5Utils::Calculate, but in upper case.
inline std::string CalculateMd5Hash(std::string_view text) {
    return Engine::ToUpper(Md5Utils::Calculate(text));
}

} // namespace TansyBrook::StringUtils
