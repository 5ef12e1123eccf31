/*
 * Joins the player model, the serializer and the cloud saver. Saving turns the model into a text
 * for the saver; restoring goes the other way, through migration and a version check, before the
 * model is touched. File and settings changes that a migration asks for are collected during
 * reading and carried out only once the model has proved readable. Most other methods pass the
 * request on to the saver, which holds the local copy, the conflict status and the player's
 * identity.
 */
#include "persistence/game_state_controller.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "engine/host/stored_settings.h"
#include "persistence/cloud/cloud_state_saver.h"
#include "persistence/game_data.h"
#include "persistence/game_state_serializer.h"
#include "persistence/migrations/migration.h"

namespace TansyBrook {

void GameStateController::CheckState(const GameSave& save) {
    // With AppStateVersion at 39, a version of 40 throws, while 39 and anything lower passes.
    if (save.Version > GameData::AppStateVersion)
        throw StateFromFutureException();
}

void GameStateController::Save(bool isImportant, const std::string& reason) {
    if (!_isEnabled)
        return;
    BeforeSave.Raise();
    _saver->Save(MakeDocument(), isImportant, reason);
    // AfterSave promises a state on disk, so it is skipped while the stored settings report
    // something unsaved.
    if (StoredSettings::Current().IsAllSaved())
        AfterSave.Raise();
}

std::string GameStateController::MakeDocument() const {
    GameSave save = _gameData->Save();
    save.Timestamp = _time->GetUtcTime();
    return _serializer->Serialize(save, true);
}

bool GameStateController::CheckLocalStateExists() const {
    return !_saver->GetCurrentState().empty();
}

Task<bool> GameStateController::RestoreLastState() {
    co_await _saver->Await();
    if (GetStatus() == StateSaverStatus::NeedToReload)
        _saver->MarkAsReloaded();

    MigrationEffects effects;
    const std::optional<GameSave> save = _serializer->Deserialize(_saver->GetCurrentState(), effects);
    if (!save)
        co_return false;
    // Comes before Restore, which leaves the version to its caller, so a refused state neither
    // changes the model nor applies an effect.
    CheckState(*save);
    // The albums read the progress files as they are restored, so those must be migrated by then.
    _gameData->Restore(*save, [&] { effects.Apply(); });
    co_return true;
}

Task<> GameStateController::Await() {
    return _saver->Await();
}

void GameStateController::OverrideLocalState(const std::string& state) {
    _saver->Override(state);
}

Task<bool> GameStateController::RecoverUnreadableState(std::string damage) {
    // The backup is made before the server is asked, because TakeOwnCopy further down adopts
    // another state.
    const std::string kept = fmt::format("The saved state is damaged ({}). It was kept in the stored settings as {}",
                                         damage, _saver->BackUpLocalState());
    if (const std::optional<CloudStateSaver::UserProfile> copy = co_await _saver->LoadOwnCopy()) {
        try {
            MigrationEffects effects;
            // An empty copy makes value() throw, which ends in the general catch below and so in a
            // new game.
            const GameSave save = _serializer->Deserialize(copy->State, effects).value();
            CheckState(save);
            _gameData->Restore(save, [&] { effects.Apply(); });
            _saver->TakeOwnCopy(*copy);
            Log::Error(kept + ", and the game goes on from the save server's copy.");
            co_return true;
        } catch (const StateFromFutureException&) {
            // Caught ahead of the general handler, which would otherwise swallow it and let a new
            // game begin.
            throw;
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("The save server's copy cannot be restored either ({})", Log::Describe(error)));
        }
    }
    _saver->SuspendUploads();
    Log::Error(kept + ", and a new game begins.");
    co_return false;
}

StateSaverStatus GameStateController::GetStatus() const {
    return _saver->GetStatus();
}

GameSave GameStateController::GetAnotherState() const {
    // This overload drops the migration effects, so a look at the other state leaves files alone;
    // an empty one throws at value().
    GameSave save = _serializer->Deserialize(_saver->GetAnotherState()).value();
    CheckState(save);
    return save;
}

Task<bool> GameStateController::Resolve(ResolveSide side) {
    // What the player chose to keep is the model, not the copy that could not be read.
    if (side == ResolveSide::Current && GetStatus() == StateSaverStatus::NeedToResolve && _saver->AreUploadsSuspended())
        _saver->Override(MakeDocument());
    return _saver->Resolve(side);
}

std::optional<std::string> GameStateController::GetPatches() const {
    return _saver->GetPatches();
}

Task<bool> GameStateController::ConfirmPatches() {
    return _saver->ConfirmPatches();
}

bool GameStateController::ArePatchesApplied() const {
    return _saver->ArePatchesApplied();
}

void GameStateController::MarkPatchesApplied() {
    _saver->MarkPatchesApplied();
}

std::string GameStateController::GetId() const {
    return _saver->Identity().Id.value_or("");
}

std::string GameStateController::GetIdfa() const {
    return _saver->Identity().Idfa.value_or("");
}

void GameStateController::SetIdfa(std::optional<std::string> idfa) {
    _saver->SetIdfa(std::move(idfa));
}

std::string GameStateController::GetSocialId() const {
    return _saver->Identity().Login.value_or("");
}

void GameStateController::SetSocialId(std::optional<std::string> socialId) {
    _saver->SetLogin(std::move(socialId));
}

} // namespace TansyBrook
