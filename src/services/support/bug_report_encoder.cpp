/*
 * Re-encodes UTF-8 text as UTF-16 bytes, then compresses them and turns the result into Base64.
 */
#include "services/support/bug_report_encoder.h"

#include "runtime/data/gzip.h"
#include "runtime/text/encoding.h"
#include "runtime/text/text.h"

namespace TansyBrook {

std::string BugReportEncoder::Encode(std::string_view text) {
    std::string bytes;
    const auto append = [&](char32_t unit) { bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)}; };
    for (const char32_t character : Engine::DecodeUtf8(text)) {
        if (character < 0x10000) {
            append(character);
        } else {
            // U+1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, as 0x10000 has
            // no bits in the lowest ten.
            append(0xD800 + ((character - 0x10000) >> 10));
            append(0xDC00 + (character & 0x3FF));
        }
    }
    return Engine::ToBase64(Engine::Gzip::Compress(bytes));
}

} // namespace TansyBrook
