#pragma once

#include <string>
#include <string_view>

namespace TansyBrook::BugReportEncoder {

/// Packs a text for a support ticket: Base64 of the gzip of its UTF-16 little-endian bytes.
std::string Encode(std::string_view text);

} // namespace TansyBrook::BugReportEncoder
