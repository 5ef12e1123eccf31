#pragma once

namespace TansyBrook {

/// Progress files hold the numbers.
enum class ProgressStateType { New, InProgress, Completed, Failed };

} // namespace TansyBrook
