#pragma once

#include "persistence/cloud/save_server_client.h"
#include "persistence/cloud/state_saver_status.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CrashReportsSdk;
class IKeyValueStorage;

/// Keeps the state document in the stored settings and mirrors it on the save server. By comparing the server's time
/// stamp with that of the last accepted upload it tells whether the local copy is current, stale or in conflict.
/// Uploads and synchronisations take turns; the local copy never waits for either.
class CloudStateSaver final : public virtual Object {
public:
    /// A progress as the server has it.
    struct UserProfile {
        std::optional<std::string> Id;
        std::string State;
        int64_t Timestamp = 0;
    };

    explicit CloudStateSaver(Ref<SaveServerClient> server) : _server(std::move(server)) {}

    const UserIdentifier& Identity() const { return _identity; }
    void SetIdfa(std::optional<std::string> idfa);
    void SetLogin(std::optional<std::string> login);

    /// Dropped while a replaced local copy waits to be loaded.
    void Save(const std::string& state, bool isImportant, const std::string& reason);
    Task<> Await();
    void Override(const std::string& state);
    /// Empty when there is none.
    std::string GetCurrentState() const;
    /// How many important saves the server has not accepted yet.
    int GetLocalSaveAhead() const;
    /// Copies the local state to "localStateBackup" or, when that holds another, to "localStateBackup2" and so on.
    /// Gives the key of the stored settings that keeps it.
    std::string BackUpLocalState();
    /// For the rest of this run, only the player's choice in a conflict is uploaded.
    void SuspendUploads() { _areUploadsSuspended = true; }
    bool AreUploadsSuspended() const { return _areUploadsSuspended; }
    /// For a local copy that cannot be read: this player's copy on the server. None when the server gives no answer,
    /// knows this player by another id or holds no JSON object. Changes nothing, but that without an answer the
    /// server's stamp is forgotten, so that its copy meets whatever follows as the later one.
    Task<std::optional<UserProfile>> LoadOwnCopy();
    /// Makes that copy the local one, with nothing unsent, as if it had just been downloaded and loaded.
    void TakeOwnCopy(const UserProfile& profile);

    StateSaverStatus GetStatus() const { return _status; }
    void MarkAsReloaded();
    const std::string& GetAnotherState() const;
    Task<bool> Resolve(ResolveSide side);

    const std::optional<std::string>& GetPatches() const { return _patches; }
    bool ArePatchesApplied() const;
    /// Remembered across runs, until the gift is confirmed or the server stops sending it.
    void MarkPatchesApplied();
    Task<bool> ConfirmPatches();

private:
    void Setup() override;
    void SetId(std::optional<std::string> id);
    void StoreIdentity();
    void TagCrashReports() const;
    int64_t CloudSaveTime() const;
    std::optional<int64_t> ReliableCloudSaveTime() const;
    void RequireConflict() const;

    /// Runs `work` after everything that asked for a turn before it.
    Task<> InTurn(Task<> (CloudStateSaver::*work)());
    Task<> Upload();
    Task<> SyncIfRegular();
    Task<> TrySyncState();
    void CompareWithServer(const SaveServerAnswer& answer);
    void Adopt(const UserProfile& profile);
    void SetPatches(const std::string& patches);
    Task<bool> TrySaveState(std::string reason, std::optional<int64_t> cloudSaveTime);
    Task<bool> KeepCurrent(UserProfile another);
    Task<bool> TakeAnother(UserProfile another);

    Inject<Container> _container;
    LazyInject<CrashReportsSdk> _crashReports;
    Ref<SaveServerClient> _server;
    Ref<IKeyValueStorage> _storage;
    UserIdentifier _identity;
    StateSaverStatus _status = StateSaverStatus::Regular;
    bool _isSyncDue = true;
    bool _areUploadsSuspended = false;
    UserProfile _anotherProfile;
    std::optional<std::string> _patches;
    /// Set while an upload waits for its turn. Later saves join that upload, which sends the latest state.
    std::optional<std::string> _waitingUploadReason;
    Task<> _lastTurn;
};

} // namespace TansyBrook
