#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// An id, a login or an e-mail address as a log may show it: "***" and its last four characters at most, never more
/// than half of it, so that the lines about one player can be told apart while the id cannot be read back from them.
std::string MaskedId(std::string_view id);

} // namespace Engine
