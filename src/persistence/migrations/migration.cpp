/*
 * Carries out the noted effects of a migration and writes its console lines.
 */
#include "persistence/migrations/migration.h"

#include <fmt/format.h>

#include "core/logging/log.h"

namespace TansyBrook {

void MigrationEffects::Apply() {
    // The list is emptied first, so a second Apply does not repeat them.
    for (const auto& effect : std::exchange(_effects, {}))
        Log::Guard(effect);
}

void MigrationContext::Log(std::string_view text, std::string_view color) const {
    if (!IsSilent)
        Log::Trace(fmt::format("<b><color={}>{}</color></b>", color, text));
}

} // namespace TansyBrook
