#pragma once

namespace TansyBrook {

enum class StateSaverStatus {
    Regular,
    /// Two progresses compete, and the player must choose.
    NeedToResolve,
    /// The local copy was replaced, so the model in memory is stale.
    NeedToReload,
};

/// Which progress of a conflict to keep.
enum class ResolveSide { Current, Another };

} // namespace TansyBrook
