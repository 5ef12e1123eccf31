#include "persistence/migrations/migration.h"

#include <fmt/format.h>

#include "runtime/objects/console.h"

namespace TansyBrook {

void MigrationEffects::Apply() {
    for (const auto& effect : std::exchange(_effects, {}))
        Console::Guard(effect);
}

void MigrationContext::Log(std::string_view text, std::string_view color) const {
    if (!IsSilent)
        Console::Log(fmt::format("<b><color={}>{}</color></b>", color, text));
}

} // namespace TansyBrook
