#pragma once

#include <string>
#include <string_view>

namespace TansyBrook {

/// The "status" of a save server's answer. Names and numbers are the protocol's, spelling included.
enum class CloudSaveStatus { Registered, Loaded, Saved, UnknowUser, Resolved, Error, Denied };

/// States and gifts travel as gzip in Base64.
namespace SaveProtocol {
std::string Encode(std::string_view text);
/// Throws for damaged data, and for data that expands far beyond any real state.
std::string Decode(std::string_view encoded);
} // namespace SaveProtocol

} // namespace TansyBrook
