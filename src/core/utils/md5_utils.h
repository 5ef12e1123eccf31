#pragma once

#include <string>
#include <string_view>

namespace TansyBrook::Md5Utils {

/// The digest of a text in lower-case hexadecimal, taking every character outside ASCII as "?". For bytes, use
/// `ToHex(Md5(bytes))`.
std::string Calculate(std::string_view text);

} // namespace TansyBrook::Md5Utils
