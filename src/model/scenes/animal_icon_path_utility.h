/*
 * Builds icon paths by repeating the last folder name of a directory and adding a postfix for the
 * variant.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace TansyBrook {

/// A pet's icons are named after their folder: "Pets/Cat" holds "Pets/Cat/Cat_pin".
namespace AnimalIconPathUtility {

inline std::string GetPathWithPostfix(std::string_view directory, std::string_view postfix) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name:
    // "Cat" with "_small" gives "Cat/Cat_small".
    const std::string_view name = directory.substr(directory.rfind('/') + 1);
    return directory.empty() ? std::string() : fmt::format("{}/{}{}", directory, name, postfix);
}
inline std::string GetSmallIcon(std::string_view directory) {
    return GetPathWithPostfix(directory, "_small");
}
inline std::string GetLargeIcon(std::string_view directory) {
    return GetPathWithPostfix(directory, "_large");
}
inline std::string GetPinIcon(std::string_view directory) {
    return GetPathWithPostfix(directory, "_pin");
}

} // namespace AnimalIconPathUtility
} // namespace TansyBrook
