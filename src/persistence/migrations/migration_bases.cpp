/*
 * Holds the shared work of migration steps: renaming level ids, dropping the progress of changed
 * levels, resetting a state to starting values and logging a failed step. The document is edited
 * at once, while the matching work on progress files is only noted in the effects and happens when
 * those are applied. Which ids or states are concerned comes from RenamedLevels, ChangedLevels and
 * ShouldResetState.
 */
#include "persistence/migrations/migration_bases.h"

#include <filesystem>

#include "catalogue/pictures/progress_file.h"
#include "core/logging/log.h"
#include "persistence/migrations/document_edits.h"
#include "runtime/text/text.h"

namespace TansyBrook {

using namespace StateDocument;

void RenameProgressFile(MigrationEffects& effects, const std::string& oldId, const std::string& newId) {
    effects.Add([oldId, newId] {
        const std::filesystem::path from = ProgressFilePathOf(oldId);
        const std::filesystem::path to = ProgressFilePathOf(newId);
        // A file under the new name wins and the old one goes. A level listed twice does no harm:
        // the first effect moves the file, the second finds the target and has nothing left to
        // remove.
        if (std::filesystem::exists(to))
            std::filesystem::remove(from);
        else if (std::filesystem::exists(from))
            std::filesystem::rename(from, to);
    });
}

void DeleteProgressFile(MigrationEffects& effects, const std::string& id) {
    effects.Add([id] { std::filesystem::remove(ProgressFilePathOf(id)); });
}

void ReportingMigrationBase::Run(Json& state, const MigrationContext& context) const {
    try {
        Migrate(state, context);
    } catch (const std::exception& error) {
        Log::Exception(std::runtime_error(Subject() + " not applied: " + error.what()));
        // Thrown on, so that a half-migrated document is not taken for a finished one.
        throw;
    }
}

void RenameLevelsMigrationBase::Run(Json& state, const MigrationContext& context) const {
    const OrderedMap<std::string, std::string> renamed = RenamedLevels();
    bool isChanged = false;
    const auto rename = [&](Json* id) {
        // A missing id, one that is no text and one without a new name all give an empty text here
        // and stay as they are.
        const std::string newId = id && id->IsText() ? renamed.GetOr(id->AsText()) : "";
        if (newId.empty())
            return;
        // Noted before the assignment below, which overwrites the old id.
        RenameProgressFile(context.Effects, id->AsText(), newId);
        *id = newId;
        isChanged = true;
    };

    for (Json& collection : Elements(state, "LevelsCollection.Collections")) {
        for (const char* list : {"CurrentLevels", "CompletedLevels", "InProgressLevels"}) {
            if (!FindArray(collection, list))
                collection.Set(list, nullptr);
        }
        for (const char* list : {"CurrentLevels", "CompletedLevels"}) {
            for (Json& level : Elements(collection, list))
                rename(Find(level, "Id"));
        }
        // The elements here are bare ids, unlike the objects with an Id above; null and empty ones
        // are dropped first.
        RemoveTexts(collection, "InProgressLevels", {nullptr, ""});
        for (Json& id : Elements(collection, "InProgressLevels"))
            rename(&id);
    }
    if (isChanged)
        context.Log("Migration applied");
}

void ClearLevelsProgressMigrationBase::Run(Json&, const MigrationContext& context) const {
    for (const std::string& id : ChangedLevels())
        DeleteProgressFile(context.Effects, id);
}

void ResetStateMigrationBase::Migrate(Json& state, const MigrationContext& context) const {
    if (!ShouldResetState(state))
        return;

    state.Set("Resources", Json::Parse(R"({"Resources": [
        {"Type": 0, "Amount": 100}, {"Type": 2, "Amount": 8}, {"Type": 1, "Amount": 2500},
        {"Type": 3, "Amount": 0}, {"Type": 8, "Amount": 0}, {"Type": 4, "Amount": 0}]})"));
    state.Set("Quests", Json::Parse(R"({"CompletedDays": ["00_Prologue"],
        "CurrentDay": {"DefId": "01_Day", "Idx": 1, "LastViewedProgress": 0}})"));
    state.Set("Events", Json::Object());
    state.Set("Variables", "");
    // Each listed member becomes an empty object; a member not named in this function keeps its
    // old content.
    for (const std::string& member : Split("Heroes Locations Lobby EnergyGenerator DailyBonuses Boosters Subscription "
                                           "Tutorials Scenarios Slots AbTestsData LevelsCollection LootBoxes "
                                           "HappyHours Leagues RateUs Scenes CoreBackgrounds StoryState PiggyBank "
                                           "Cashback Mall Wardrobe Adventures Items PlayerAnalytics",
                                           ' '))
        state.Set(member, Json::Object());
    context.Log(ClassName() + " applied");
}

} // namespace TansyBrook
