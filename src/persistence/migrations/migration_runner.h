#pragma once

#include <map>

#include "persistence/migrations/migration.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// Brings a state document up to the cap version, a step at a time. A version without a step changes nothing.
class MigrationRunner final : public virtual Object {
public:
    /// Throws when two steps have the same version.
    MigrationRunner(const std::vector<Ref<IMigration>>& migrations, int capVersion);

    /// A document without a version counts as version 0; one at or above the cap is left as it is.
    void Run(Json& state, MigrationEffects& effects) const;

    bool IsSilent = false;

private:
    Inject<GameDef> _defs;
    std::map<int, Ref<IMigration>> _migrations;
    int _capVersion;
};

} // namespace TansyBrook
