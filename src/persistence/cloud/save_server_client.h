#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/tasks/task.h"
#include "runtime/text/encoding.h"
#include "standins/saves/save_protocol.h"

namespace TansyBrook {

class IRequestManager;

/// Who the player is to the save server. A value that is absent is not sent; an empty one is.
struct UserIdentifier {
    bool IsEmpty() const;

    /// Given by the server.
    std::optional<std::string> Id;
    /// The advertising id.
    std::optional<std::string> Idfa;
    /// The social account.
    std::optional<std::string> Login;
};

/// What the save server said to any of its requests.
struct SaveServerAnswer {
    /// None when there was no answer that could be read; Message then says why.
    std::optional<CloudSaveStatus> Status;
    std::optional<std::string> Id;
    // Decoded. One that cannot be decoded reads as empty.
    std::string State;
    std::string StatePatch;
    std::string Message;
    int64_t Timestamp = 0;
};

/// The save server's four requests. None of them throws.
class SaveServerClient final : public virtual Object {
public:
    SaveServerClient(std::string bundleId, std::string appVersion, Ref<IRequestManager> requests, int timeoutSeconds);

    Task<SaveServerAnswer> SendLoadRequest(const UserIdentifier& user);
    /// The server refuses the state when its own copy is later than `cloudSaveTime`.
    Task<SaveServerAnswer> SendSaveRequest(const UserIdentifier& user, const std::string& state,
                                           const std::string& reason, std::optional<int64_t> cloudSaveTime);
    /// Tells that the player gave up the progress `oldId` for that of `user`.
    Task<SaveServerAnswer> SendResolveRequest(const UserIdentifier& user, const std::string& oldId);
    Task<SaveServerAnswer> SendConfirmPatchesRequest(const UserIdentifier& user);

private:
    Task<SaveServerAnswer> Send(std::string endPoint, FormFields fields);

    std::string _bundleId;
    std::string _appVersion;
    Ref<IRequestManager> _requests;
    int _timeoutSeconds;
};

} // namespace TansyBrook
