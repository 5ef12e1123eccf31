#pragma once

#include <string_view>

namespace TansyBrook {

/// Names one step of a funnel. Steps are numbered in thousands, which leaves room for later ones between them.
struct FunnelEventKey {
    std::string_view FunnelId;
    int Index = 0;
};

} // namespace TansyBrook
