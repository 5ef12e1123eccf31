/*
 * Stores the latest state locally and brings it to the save server in the background. Save writes
 * the local copy, then queues an Upload for an important save; Upload first runs the sync that is
 * due, in which CompareWithServer weighs the player's id, the server's time stamp and the count of
 * unsent saves. The outcome moves _status: Regular permits uploads, NeedToResolve waits for
 * Resolve, and NeedToReload drops saves until MarkAsReloaded. The stamp, the count and the
 * identity live in storage, so a new run goes on from the same comparison.
 */
#include "persistence/cloud/cloud_state_saver.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "persistence/storage/key_value_storage.h"
#include "runtime/text/masked.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "runtime/values/numbers.h"
#include "standins/backend/reporting_sdks.h"

namespace TansyBrook {

DESCRIBE_ENUM(StateSaverStatus, Regular, NeedToResolve, NeedToReload);

namespace {

// These texts address data already stored on players' devices. Changing one makes the old value
// look absent.
constexpr std::string_view StorageNamespace = "stateSaver";
constexpr std::string_view LocalStateKey = "localState";
constexpr std::string_view BackupKey = "localStateBackup";
// A 64-bit stamp kept as decimal text, see CloudSaveTime.
constexpr std::string_view CloudSaveTimeKey = "cloudSaveTime";
constexpr std::string_view IdentityKey = "userIdentifier";
constexpr std::string_view UnsentSavesKey = "localSaveOffset";
// False only after an upload that got no readable answer; the next accepted upload or adopted copy
// makes it true again.
constexpr std::string_view IsTimeReliableKey = "isCstReliable";
constexpr std::string_view AppliedPatchKey = "appliedPatch";

constexpr std::string_view ResolveFailed = "[StateSaver] Не удалось зарезолвить";

/// Either the advertising id or the login is enough to fetch a player's progress, so logs show neither.
std::string_view Masked(const std::optional<std::string>& secret) {
    return secret.value_or("").empty() ? "" : "***";
}

// The caller must have ruled out an answer without a status, because the status is dereferenced
// here.
std::string UnexpectedStatus(const SaveServerAnswer& answer) {
    return fmt::format("[StateSaver] Неожиданный статус: status={}, message={}", EnumName(*answer.Status),
                       answer.Message);
}

// An array, a bare number or broken text gives false. So does the empty text that a state becomes
// when it cannot be decoded.
bool IsJsonObject(std::string_view text) {
    try {
        return Json::Parse(text).IsObject();
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace

void CloudStateSaver::Setup() {
    _storage = _container->Create<NamespaceKeyValueStorage>(std::string(StorageNamespace));
    try {
        if (const std::optional<std::string> stored = _storage->GetString(IdentityKey))
            _identity = FromJson<UserIdentifier>(Json::Parse(*stored));
    } catch (const JsonError&) {
        Log::Warning("[StateSaver] The stored identity cannot be read; going on without one");
    }
    TagCrashReports();
}

// Absent values are written as empty strings, so that a report does not carry a value the identity
// has since lost.
void CloudStateSaver::TagCrashReports() const {
    Log::Guard([this] {
        _crashReports->SetCustomKey("cspid", _identity.Id.value_or(""));
        _crashReports->SetCustomKey("idfa", _identity.Idfa.value_or(""));
    });
}

void CloudStateSaver::SetIdfa(std::optional<std::string> idfa) {
    if (idfa == _identity.Idfa)
        return;
    Log::Trace(fmt::format("[StateSaver] Idfa изменен. oldIdfa={}, newIdfa={}", Masked(_identity.Idfa), Masked(idfa)));
    // Clearing the value asks for no sync, but neither does it cancel one already due. The sync
    // itself starts later, from Await or Upload.
    _isSyncDue |= idfa.has_value();
    _identity.Idfa = std::move(idfa);
    StoreIdentity();
}

void CloudStateSaver::SetLogin(std::optional<std::string> login) {
    if (login == _identity.Login)
        return;
    Log::Trace(
        fmt::format("[StateSaver] Логин изменен. oldLogin={}, newLogin={}", Masked(_identity.Login), Masked(login)));
    _isSyncDue |= login.has_value();
    _identity.Login = std::move(login);
    StoreIdentity();
}

// Unlike the other two setters, this one makes no sync due: the id comes out of a server answer
// that has just been dealt with.
void CloudStateSaver::SetId(std::optional<std::string> id) {
    _identity.Id = std::move(id);
    StoreIdentity();
}

void CloudStateSaver::StoreIdentity() {
    _storage->SetString(IdentityKey, ToJson(_identity).Dump());
    TagCrashReports();
}

void CloudStateSaver::Save(const std::string& state, bool isImportant, const std::string& reason) {
    if (_status == StateSaverStatus::NeedToReload)
        return;
    // Counted first: a milestone on disk must never look as if the server had it.
    if (isImportant)
        _storage->SetInt(UnsentSavesKey, SaturatingAdd(GetLocalSaveAhead(), 1));
    // From here on the state is kept even if no upload follows. In NeedToResolve it is still
    // stored and counted, but Upload will send nothing until the player has chosen.
    Override(state);
    if (!isImportant || _areUploadsSuspended)
        return;

    // A save with no reason joins the waiting upload without wiping its reason: "level" followed
    // by "" is still sent as "level", while "level" followed by "shop" is sent as "shop".
    const bool isUploadWaiting = _waitingUploadReason.has_value();
    if (!isUploadWaiting || !reason.empty())
        _waitingUploadReason = reason;
    if (!isUploadWaiting)
        InTurn(&CloudStateSaver::Upload);
}

// The status is tested here and again when the turn comes, since the work ahead in the queue may
// have changed it.
Task<> CloudStateSaver::Await() {
    return _status == StateSaverStatus::Regular ? InTurn(&CloudStateSaver::SyncIfRegular) : Task<>();
}

void CloudStateSaver::Override(const std::string& state) {
    _storage->SetString(LocalStateKey, state);
}

std::string CloudStateSaver::GetCurrentState() const {
    return _storage->GetString(LocalStateKey).value_or("");
}

int CloudStateSaver::GetLocalSaveAhead() const {
    return _storage->GetInt(UnsentSavesKey).value_or(0);
}

std::string CloudStateSaver::BackUpLocalState() {
    const std::string state = GetCurrentState();
    std::string key(BackupKey);
    // A missing key reads as the state itself, so the loop stops at the first key that is free or
    // already holds this state. With A under "localStateBackup", backing up B goes to
    // "localStateBackup2", and backing up B again finds it there and makes no third copy.
    for (int number = 2; _storage->GetString(key).value_or(state) != state; ++number)
        key = fmt::format("{}{}", BackupKey, number);
    _storage->SetString(key, state);
    return fmt::format("{}.{}", StorageNamespace, key);
}

Task<std::optional<CloudStateSaver::UserProfile>> CloudStateSaver::LoadOwnCopy() {
    if (!_identity.Id)
        co_return std::nullopt;
    const SaveServerAnswer answer = co_await _server->SendLoadRequest(_identity);
    if (!answer.Status || answer.Status == CloudSaveStatus::Error) {
        // The server may well hold this player's copy. With the stamp unknown that copy is the later one at the next
        // start that reaches it, and a new game begun meanwhile never overwrites it unasked.
        _storage->SetString(CloudSaveTimeKey, "-1");
        _storage->SetBool(IsTimeReliableKey, true);
    }
    // The ids must match because the server may also find a player by idfa or login, and that
    // progress would not be this player's own.
    if (answer.Status != CloudSaveStatus::Loaded || answer.Id != _identity.Id || !IsJsonObject(answer.State)) {
        Log::Trace(
            fmt::format("[StateSaver] The server has no copy of this player to go on from: status={}, message={}",
                        answer.Status ? EnumName(*answer.Status) : "none", answer.Message));
        co_return std::nullopt;
    }
    co_return UserProfile{answer.Id, answer.State, answer.Timestamp};
}

void CloudStateSaver::TakeOwnCopy(const UserProfile& profile) {
    Adopt(profile);
    // Adopt asks for a reload, but here the caller is already loading this copy, so saves must not
    // be dropped. The copy has just come from the server, so no sync is due either.
    _status = StateSaverStatus::Regular;
    _isSyncDue = false;
}

// A stamp that is missing or is not a number reads as -1, which is earlier than a server copy
// stamped 0 or later.
int64_t CloudStateSaver::CloudSaveTime() const {
    return TryParse<int64_t>(_storage->GetString(CloudSaveTimeKey).value_or("")).value_or(-1);
}

// None makes the upload go without a stamp. A flag that was never stored counts as reliable, so a
// new player sends -1.
std::optional<int64_t> CloudStateSaver::ReliableCloudSaveTime() const {
    return _storage->GetBool(IsTimeReliableKey).value_or(true) ? std::optional(CloudSaveTime()) : std::nullopt;
}

// Each caller puts its own unfinished turn into _lastTurn and waits for the one it took out, so A,
// B and C form a chain in the order of their calls. The exchange happens before the first wait,
// which keeps that order.
Task<> CloudStateSaver::InTurn(Task<> (CloudStateSaver::*work)()) {
    const TaskSource<> turn;
    // Releases the next in line however this work ends. Without it, an exception would block each
    // later turn. The next one waits for the turn and not for the work, so it does not inherit the
    // failure.
    const Finally release([&] { turn.SetResult(); });
    co_await std::exchange(_lastTurn, turn.GetTask());
    co_await (this->*work)();
}

Task<> CloudStateSaver::Upload() {
    // Taken out before the first wait: a save made from now on may miss the state being sent, so
    // it must queue an upload of its own.
    const std::string reason = *std::exchange(_waitingUploadReason, std::nullopt);
    co_await SyncIfRegular();
    // A sync still due means the server's copy is unknown or could not be compared, and a status
    // other than Regular means it won or competes. In these cases sending now could overwrite
    // progress.
    if (!_isSyncDue && _status == StateSaverStatus::Regular)
        co_await TrySaveState(reason, ReliableCloudSaveTime());
}

Task<> CloudStateSaver::SyncIfRegular() {
    return _status == StateSaverStatus::Regular ? TrySyncState() : Task<>();
}

Task<> CloudStateSaver::TrySyncState() {
    // With no id, idfa or login the server has nothing to look the player up by. Dropping the sync
    // lets Upload go on to the first save, which the server answers with Registered and an id.
    _isSyncDue = _isSyncDue && !_identity.IsEmpty();
    if (!_isSyncDue)
        co_return;

    const SaveServerAnswer answer = co_await _server->SendLoadRequest(_identity);
    // The sync stays due, so Upload holds back and the next turn asks again.
    if (!answer.Status) {
        Log::Trace("[StateSaver] ReloadState: HttpError " + answer.Message);
    } else if (answer.Status == CloudSaveStatus::Loaded) {
        CompareWithServer(answer);
    } else if (answer.Status == CloudSaveStatus::UnknowUser) {
        Log::Trace("[StateSaver] ReloadState: Неизвестный юзер. Считаем что нашего стейта нет на сервере. message=" +
                   answer.Message + ".");
        // The server has nothing to lose, so uploads may proceed.
        _isSyncDue = false;
    } else if (answer.Status == CloudSaveStatus::Error) {
        Log::Trace("[StateSaver] ReloadState: Серверная ошибка: " + answer.Message);
    } else {
        Log::Error(UnexpectedStatus(answer), LogMessageImportance::Low);
    }
}

void CloudStateSaver::CompareWithServer(const SaveServerAnswer& answer) {
    const UserProfile remote{answer.Id, answer.State, answer.Timestamp};
    const int64_t localTime = CloudSaveTime();
    const bool isSamePlayer = remote.Id == _identity.Id;
    // Patches belong to a player, so those of another progress are ignored until it becomes this
    // one.
    if (isSamePlayer)
        SetPatches(answer.StatePatch);

    // For the same player the stamps decide, then the unsent saves. With a local stamp of 100, a
    // remote 100 keeps the local copy; a remote 150 is adopted when nothing is unsent, and becomes
    // a conflict when two saves are. Another player's progress is a conflict whatever its stamp.
    if (isSamePlayer && remote.Timestamp <= localTime) {
        if (remote.Timestamp < localTime) {
            Log::Error(fmt::format("[StateSaver] Внутренняя ошибка. localCloudSaveTime не может быть больше "
                                   "remoteCloudSaveTime. localCloudSaveTime=${}, remoteCloudSaveTime=${}",
                                   localTime, remote.Timestamp),
                       LogMessageImportance::Low);
        }
        Log::Trace("[StateSaver] Локальный сейв актуален. Оставляем его.");
        _isSyncDue = false;
    } else if (!IsJsonObject(remote.State)) {
        // The sync stays due here, which also keeps Upload from writing over a copy that could not
        // be compared.
        Log::Warning("[StateSaver] The server's state cannot be read; keeping the local one");
    } else if (!isSamePlayer) {
        Log::Trace(
            fmt::format("[StateSaver] Найден другой прогресс. Переходим в состояние резолва. RemoteId={}, LocalId={}",
                        MaskedId(remote.Id.value_or("")), MaskedId(_identity.Id.value_or(""))));
        _status = StateSaverStatus::NeedToResolve;
        _anotherProfile = remote;
        _isSyncDue = false;
    } else if (GetLocalSaveAhead() <= 0) {
        Log::Trace("[StateSaver] Удаленный сейв является более новым и у него нет конфликтов с локальной версией. "
                   "Берем удаленную версию");
        // The sync stays due after this. Once the model is reloaded, the next one finds equal
        // stamps and clears it.
        Adopt(remote);
    } else {
        Log::Trace("[StateSaver] Удаленный сейв является более новым и у него есть конфликт с локальной версией. "
                   "Нужно резолвить");
        _status = StateSaverStatus::NeedToResolve;
        _anotherProfile = remote;
    }
}

// `profile` must not refer to _anotherProfile, which is cleared below before the stamp is read.
// That is why KeepCurrent and TakeAnother take their profile by value.
void CloudStateSaver::Adopt(const UserProfile& profile) {
    // The state goes first: a kill half-way then only repeats the comparison.
    Override(profile.State);
    // From here Save drops what the stale model in memory offers, which would otherwise replace
    // the copy just stored.
    _status = StateSaverStatus::NeedToReload;
    _anotherProfile = {};
    _storage->SetInt(UnsentSavesKey, 0);
    _storage->SetString(CloudSaveTimeKey, std::to_string(profile.Timestamp));
    _storage->SetBool(IsTimeReliableKey, true);
}

Task<bool> CloudStateSaver::TrySaveState(std::string reason, std::optional<int64_t> cloudSaveTime) {
    // Read together with the state, before the wait, so that the count matches what was sent. With
    // 3 unsent at the start and 4 at the end, 1 remains.
    const int savesSent = GetLocalSaveAhead();
    const SaveServerAnswer answer =
        co_await _server->SendSaveRequest(_identity, GetCurrentState(), reason, cloudSaveTime);

    if (answer.Status == CloudSaveStatus::Registered || answer.Status == CloudSaveStatus::Saved) {
        // The server has just created this player, and later requests must carry the id it gave.
        if (answer.Status == CloudSaveStatus::Registered)
            SetId(answer.Id);
        _storage->SetString(CloudSaveTimeKey, std::to_string(answer.Timestamp));
        _storage->SetBool(IsTimeReliableKey, true);
        // Saves made while the request was under way are still unsent.
        _storage->SetInt(UnsentSavesKey, std::max(GetLocalSaveAhead() - savesSent, 0));
        co_return true;
    }

    if (!answer.Status) {
        Log::TraceImportant("[StateSaver] SaveToRemote: HttpError: " + answer.Message);
        // The server may have taken the state all the same, and stamped it with a time we never heard.
        _storage->SetBool(IsTimeReliableKey, false);
    } else if (answer.Status == CloudSaveStatus::Error) {
        Log::TraceImportant("[StateSaver] SaveToRemote: Серверная ошибка: " + answer.Message);
    } else if (answer.Status == CloudSaveStatus::Denied) {
        Log::TraceImportant(
            "[StateSaver] Запись на сервер не удалась, по причине что локальный cloudSaveTime < серверного");
        // Denied means the server holds a later copy, so it is fetched at once to be adopted or
        // put to the player.
        _isSyncDue = true;
        // Called directly and not through InTurn: under Upload a new turn would wait for the very
        // turn this code runs in, and neither would end.
        co_await TrySyncState();
    } else {
        Log::TraceImportant(UnexpectedStatus(answer));
    }
    co_return false;
}

void CloudStateSaver::MarkAsReloaded() {
    if (_status != StateSaverStatus::NeedToReload) {
        throw std::logic_error(
            fmt::format("[StateSaver] currentStatus != ReloadRequired. currentStatus={}", EnumName(_status)));
    }
    _status = StateSaverStatus::Regular;
}

void CloudStateSaver::RequireConflict() const {
    if (_status != StateSaverStatus::NeedToResolve) {
        throw std::logic_error(
            fmt::format("[StateSaver] currentStatus != Resolving. currentStatus={}", EnumName(_status)));
    }
}

// The reference points into _anotherProfile, so copy the text before resolving.
const std::string& CloudStateSaver::GetAnotherState() const {
    RequireConflict();
    return _anotherProfile.State;
}

Task<bool> CloudStateSaver::Resolve(ResolveSide side) {
    RequireConflict();
    switch (side) {
    case ResolveSide::Current: co_return co_await KeepCurrent(_anotherProfile);
    case ResolveSide::Another: co_return co_await TakeAnother(_anotherProfile);
    }
    throw std::out_of_range("side");
}

Task<bool> CloudStateSaver::KeepCurrent(UserProfile another) {
    // If the upload fails, the next start must ask again rather than take the server's copy as the newer one.
    _storage->SetInt(UnsentSavesKey, std::max(GetLocalSaveAhead(), 1));

    // Sending the other copy's own stamp tells the server that its copy was seen and may be
    // replaced.
    std::optional<int64_t> cloudSaveTime = another.Timestamp;
    // A player without an id takes over the one the server found and uploads the local state under
    // it.
    if (!_identity.Id) {
        SetId(another.Id);
    } else if (_identity.Id != another.Id) {
        // Two registered progresses: the server must first give up the other id. If it does not,
        // nothing is uploaded and the conflict stays open.
        const SaveServerAnswer answer = co_await _server->SendResolveRequest(_identity, another.Id.value_or(""));
        if (answer.Status != CloudSaveStatus::Resolved) {
            Log::Error(ResolveFailed);
            co_return false;
        }
        // The upload now goes to this player's own record, so the stamp of the other one does not
        // apply.
        cloudSaveTime = ReliableCloudSaveTime();
    }

    // On failure the status stays NeedToResolve, so the player can choose again. After a denial
    // the other profile may by then be a fresher one.
    if (!co_await TrySaveState("Resolve: Current", cloudSaveTime))
        co_return false;
    _status = StateSaverStatus::Regular;
    _anotherProfile = {};
    co_return true;
}

Task<bool> CloudStateSaver::TakeAnother(UserProfile another) {
    // Only two different ids need the server's consent. A player without an id, or with the same
    // one, just takes the copy.
    if (_identity.Id && _identity.Id != another.Id) {
        // The kept progress has the other id, but idfa and login still describe this device's
        // player.
        const UserIdentifier next{another.Id, _identity.Idfa, _identity.Login};
        const SaveServerAnswer answer = co_await _server->SendResolveRequest(next, *_identity.Id);
        if (answer.Status != CloudSaveStatus::Resolved) {
            Log::Error(ResolveFailed, LogMessageImportance::Low);
            co_return false;
        }
    }
    Adopt(another);
    SetId(another.Id);
    co_return true;
}

void CloudStateSaver::SetPatches(const std::string& patches) {
    _patches = patches.empty() ? std::nullopt : std::optional(patches);
    // Forgets the mark once it no longer fits the patch on offer. With "A" applied, receiving "A"
    // again keeps the mark, while "B" or nothing clears it, so that a later patch counts as not
    // applied.
    if (!ArePatchesApplied() && !_storage->GetString(AppliedPatchKey).value_or("").empty())
        _storage->SetString(AppliedPatchKey, "");
}

bool CloudStateSaver::ArePatchesApplied() const {
    return _patches && _storage->GetString(AppliedPatchKey) == _patches;
}

void CloudStateSaver::MarkPatchesApplied() {
    _storage->SetString(AppliedPatchKey, _patches.value_or(""));
}

// Throws when there is no patch or the status is not Regular. A refusal by the server keeps both
// the patch and its applied mark, so the call can be repeated without applying the patch twice.
Task<bool> CloudStateSaver::ConfirmPatches() {
    if (!_patches)
        throw std::logic_error("[StateSaver] Нет патчей");
    if (_status != StateSaverStatus::Regular)
        throw std::logic_error("[StateSaver] Накладывание патчей возможно только в состоянии Regular");

    const SaveServerAnswer answer = co_await _server->SendConfirmPatchesRequest(_identity);
    if (answer.Status != CloudSaveStatus::Resolved) {
        Log::Error("[StateSaver] Не удалось зарезолвить патчи", LogMessageImportance::Low);
        co_return false;
    }
    SetPatches("");
    co_return true;
}

} // namespace TansyBrook
