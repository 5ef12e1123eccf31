#pragma once

#include <functional>
#include <optional>
#include <string>

namespace TansyBrook {

class DrivenGame;
class ScriptLine;

/// Says what is the case instead, or nothing when the condition holds.
using Condition = std::function<std::optional<std::string>()>;

/// Reads what follows `expect` or `until` (docs/driving.md). With `usable`, a locked target does not count yet.
Condition ReadCondition(ScriptLine& line, DrivenGame& game, bool usable);

} // namespace TansyBrook
