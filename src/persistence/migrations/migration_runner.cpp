/*
 * Sorts steps by the version they start from and applies, in ascending order, those that begin at
 * or after the document's version and below the cap. The constructor fills the map and Run walks
 * it. With a cap of 39, a document at 27 would start with step 28 when none is given for 27.
 */
#include "persistence/migrations/migration_runner.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "defs/game_def.h"

namespace TansyBrook {

MigrationRunner::MigrationRunner(const std::vector<Ref<IMigration>>& migrations, int capVersion)
    : _capVersion(capVersion) {
    for (const Ref<IMigration>& migration : migrations) {
        if (!_migrations.emplace(migration->Version(), migration).second)
            throw std::invalid_argument(fmt::format("Two migrations start from version {}", migration->Version()));
    }
}

void MigrationRunner::Run(Json& state, MigrationEffects& effects) const {
    const Json* stored = state.Find("Version");
    const int startVersion = stored && !stored->IsNull() ? stored->AsInt() : 0;
    if (startVersion >= _capVersion)
        return;

    for (const auto& [version, migration] : _migrations) {
        if (version < startVersion || version >= _capVersion)
            continue;
        if (!IsSilent) {
            Log::Trace(fmt::format(
                "<b><color=red>[MigrationRunner]</color></b>: Migrating GameState from version {} to {} by {}", version,
                version + 1, migration->ClassName()));
        }
        // Stamped before the step runs, so if it throws, the document still names the version of
        // the step that failed.
        state.Set("Version", version);
        migration->Run(state, {*_defs, effects, IsSilent});
    }
    state.Set("Version", _capVersion);
}

} // namespace TansyBrook
