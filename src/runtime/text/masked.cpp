#include "runtime/text/masked.h"

#include <algorithm>

namespace Engine {

std::string MaskedId(std::string_view id) {
    if (id.empty())
        return "";
    size_t start = id.size() - std::min<size_t>(4, id.size() / 2);
    // Never half a character of UTF-8.
    while (start < id.size() && (static_cast<unsigned char>(id[start]) & 0xC0) == 0x80)
        ++start;
    return "***" + std::string(id.substr(start));
}

} // namespace Engine
