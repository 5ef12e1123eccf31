#pragma once

#include <optional>
#include <string>

#include "persistence/cloud/state_saver_status.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CloudStateSaver;
class GameData;
class GameStateSerializer;
class ITimeProvider;
struct GameSave;

/// The one way to store and restore the player's progress.
class IGameStateController : public virtual Object {
public:
    /// Writes the whole model to disk before it returns, unless saving is disabled. An important save, which is for
    /// milestones, also goes to the save server together with the reason.
    virtual void Save(bool isImportant, const std::string& reason = {}) = 0;
    /// False until the loading is nearly over, and while a scripted sequence plays.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;

    virtual bool CheckLocalStateExists() const = 0;
    /// Asks the server first, then fills the model from the local copy. False when there is none.
    virtual Task<bool> RestoreLastState() = 0;
    /// Ends when pending uploads are done and, if that is due, the server has been asked for its copy.
    virtual Task<> Await() = 0;

    virtual StateSaverStatus GetStatus() const = 0;
    /// The competing progress of a conflict; throws when there is none. Reading it changes nothing.
    virtual GameSave GetAnotherState() const = 0;
    virtual Task<bool> Resolve(ResolveSide side) = 0;

    /// A gift from the server that is not confirmed yet: a reward definition in JSON.
    virtual std::optional<std::string> GetPatches() const = 0;
    virtual Task<bool> ConfirmPatches() = 0;

    /// The player's id on the save server; empty until the server has given one.
    virtual std::string GetId() const = 0;
    /// The advertising id.
    virtual std::string GetIdfa() const = 0;
    virtual void SetIdfa(std::optional<std::string> idfa) = 0;
    virtual std::string GetSocialId() const = 0;
    virtual void SetSocialId(std::optional<std::string> socialId) = 0;

    /// The last chance to put running state into the model. An error in a handler aborts the save.
    Event<> BeforeSave;
    /// The state is on disk.
    Event<> AfterSave;
};

class ICheatableGameStateController : public IGameStateController {
public:
    /// Replaces the local copy and leaves the model in memory as it is.
    virtual void OverrideLocalState(const std::string& state) = 0;
};

class GameStateController final : public ICheatableGameStateController {
public:
    explicit GameStateController(Ref<CloudStateSaver> saver) : _saver(std::move(saver)) {}

    /// Throws a StateFromFutureException for a state that a newer build wrote.
    static void CheckState(const GameSave& save);

    void Save(bool isImportant, const std::string& reason = {}) override;
    bool IsEnabled() const override { return _isEnabled; }
    void SetEnabled(bool isEnabled) override { _isEnabled = isEnabled; }

    bool CheckLocalStateExists() const override;
    Task<bool> RestoreLastState() override;
    Task<> Await() override;
    void OverrideLocalState(const std::string& state) override;
    /// After a failed restore: backs the local copy up and fills the model from this player's copy on the save
    /// server. Without one that can be read, keeps this run's saves away from the server's copy and gives false, for a
    /// new game. The log says which. Throws a StateFromFutureException for a server's copy of a newer build.
    Task<bool> RecoverUnreadableState(std::string damage);

    StateSaverStatus GetStatus() const override;
    GameSave GetAnotherState() const override;
    Task<bool> Resolve(ResolveSide side) override;

    std::optional<std::string> GetPatches() const override;
    Task<bool> ConfirmPatches() override;
    /// Whether the pending gift was paid already, perhaps in an earlier run, and lacks only its confirmation.
    bool ArePatchesApplied() const;
    void MarkPatchesApplied();

    std::string GetId() const override;
    std::string GetIdfa() const override;
    void SetIdfa(std::optional<std::string> idfa) override;
    std::string GetSocialId() const override;
    void SetSocialId(std::optional<std::string> socialId) override;

private:
    std::string MakeDocument() const;

    Inject<GameData> _gameData;
    Inject<ITimeProvider> _time;
    Inject<GameStateSerializer> _serializer;
    Ref<CloudStateSaver> _saver;
    bool _isEnabled = false;
};

} // namespace TansyBrook
