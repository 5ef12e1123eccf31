/*
 * Reduces the text to ASCII before hashing, one "?" per decoded character rather than per byte, so
 * different accented letters give the same digest.
 */
#include "core/utils/md5_utils.h"

#include "runtime/text/encoding.h"
#include "runtime/text/text.h"

namespace TansyBrook::Md5Utils {

std::string Calculate(std::string_view text) {
    std::string ascii;
    for (const char32_t character : Engine::DecodeUtf8(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return Engine::ToHex(Engine::Md5(ascii));
}

} // namespace TansyBrook::Md5Utils
