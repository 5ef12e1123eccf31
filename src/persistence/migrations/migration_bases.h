#pragma once

#include "persistence/migrations/migration.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

/// When the new id has a progress file already, that one is kept and the old one deleted.
void RenameProgressFile(MigrationEffects& effects, const std::string& oldId, const std::string& newId);
void DeleteProgressFile(MigrationEffects& effects, const std::string& id);

/// A step that logs its failure before passing it on.
class ReportingMigrationBase : public IMigration {
public:
    void Run(Json& state, const MigrationContext& context) const final;

private:
    virtual void Migrate(Json& state, const MigrationContext& context) const = 0;
    /// How the step is called in that line.
    virtual std::string Subject() const { return "Migration"; }
};

/// Gives pictures new ids, in the albums and in the names of their progress files.
class RenameLevelsMigrationBase : public IMigration {
public:
    void Run(Json& state, const MigrationContext& context) const final;

private:
    /// From the old id to the new.
    virtual OrderedMap<std::string, std::string> RenamedLevels() const = 0;
};

/// Drops what was painted of pictures whose cells have changed. They keep their places in the albums.
class ClearLevelsProgressMigrationBase : public IMigration {
public:
    void Run(Json& state, const MigrationContext& context) const final;

private:
    virtual std::vector<std::string> ChangedLevels() const = 0;
};

/// Puts the player back at the start of the first day. The profile, settings and purchases stay.
class ResetStateMigrationBase : public ReportingMigrationBase {
    void Migrate(Json& state, const MigrationContext& context) const final;
    std::string Subject() const final { return ClassName(); }
    virtual bool ShouldResetState(Json& state) const = 0;
};

} // namespace TansyBrook
