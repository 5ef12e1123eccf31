/*
 * Turns each request about a player's progress into form fields and the reply into a
 * SaveServerAnswer. The public methods only gather fields and hand them to Send, which adds the
 * common ones, posts the form and passes the body to ReadAnswer. A failed request and an
 * unreadable body end alike: no Status, and the cause in Message.
 */
#include "persistence/cloud/save_server_client.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/types/describe.h"
#include "services/web/request_manager.h"

namespace TansyBrook {
namespace {

// An Id of "7", no Idfa and an empty Login give the two fields id=7 and login=.
FormFields WithIdentity(FormFields fields, const UserIdentifier& user) {
    for (const auto& [name, value] : {std::pair{"id", user.Id}, {"idfa", user.Idfa}, {"login", user.Login}}) {
        if (value)
            fields.emplace_back(name, *value);
    }
    return fields;
}

// A member that is absent reads as T(), so a reply without "timestamp" has the stamp 0.
template <class T>
T MemberOf(const Json& answer, std::string_view name) {
    const Json* member = answer.Find(name);
    return member ? FromJson<T>(*member) : T();
}

// A failure here costs only this member; the status and the rest of the answer survive. The caller
// sees an empty state, which CloudStateSaver then rejects as no JSON object.
std::string DecodedMemberOf(const Json& answer, std::string_view name) {
    const auto encoded = MemberOf<std::string>(answer, name);
    try {
        return encoded.empty() ? "" : SaveProtocol::Decode(encoded);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("[StateSaver] The server's \"{}\" cannot be decoded: {}", name, error.what()));
        return "";
    }
}

SaveServerAnswer ReadAnswer(const std::string& body) {
    try {
        const Json answer = Json::Parse(body);
        // The status alone has no default, since callers branch on it. A number outside the known
        // ones still counts as an answer and reaches their last branch.
        return {.Status = static_cast<CloudSaveStatus>(answer.At("status").AsInt()),
                .Id = MemberOf<std::optional<std::string>>(answer, "id"),
                .State = DecodedMemberOf(answer, "state"),
                .StatePatch = DecodedMemberOf(answer, "statePatch"),
                .Message = MemberOf<std::string>(answer, "message"),
                .Timestamp = MemberOf<int64_t>(answer, "timestamp")};
    } catch (const JsonError& error) {
        return {.Message = error.what()};
    }
}

} // namespace

// Lets ToJson and FromJson handle the identity that CloudStateSaver keeps in storage between runs.
DESCRIBE(UserIdentifier) {
    FIELD(Id);
    FIELD(Idfa);
    FIELD(Login);
}

// Here an empty value counts as absent, though WithIdentity would send it.
bool UserIdentifier::IsEmpty() const {
    return Id.value_or("").empty() && Idfa.value_or("").empty() && Login.value_or("").empty();
}

SaveServerClient::SaveServerClient(std::string bundleId, std::string appVersion, Ref<IRequestManager> requests,
                                   int timeoutSeconds)
    : _bundleId(std::move(bundleId)),
      _appVersion(std::move(appVersion)),
      _requests(std::move(requests)),
      _timeoutSeconds(timeoutSeconds) {}

// The public methods are plain functions, not coroutines: they copy their arguments into the
// fields before Send first waits, so callers may pass temporaries.
Task<SaveServerAnswer> SaveServerClient::SendLoadRequest(const UserIdentifier& user) {
    return Send("load", WithIdentity({}, user));
}

Task<SaveServerAnswer> SaveServerClient::SendSaveRequest(const UserIdentifier& user, const std::string& state,
                                                         const std::string& reason,
                                                         std::optional<int64_t> cloudSaveTime) {
    FormFields fields = WithIdentity({{"appVersion", _appVersion}}, user);
    if (!reason.empty())
        fields.emplace_back("reason", reason);
    fields.emplace_back("state", SaveProtocol::Encode(state));
    // Unknown and -1 differ: the first leaves the field out, the second is sent.
    if (cloudSaveTime)
        fields.emplace_back("timestamp", std::to_string(*cloudSaveTime));
    return Send("save", std::move(fields));
}

// `user` is the progress that stays, which need not be the current identity: TakeAnother passes
// one built around the other id.
Task<SaveServerAnswer> SaveServerClient::SendResolveRequest(const UserIdentifier& user, const std::string& oldId) {
    FormFields fields = WithIdentity({}, user);
    fields.emplace_back("oldId", oldId);
    return Send("resolve", std::move(fields));
}

Task<SaveServerAnswer> SaveServerClient::SendConfirmPatchesRequest(const UserIdentifier& user) {
    FormFields fields = WithIdentity({}, user);
    // Shares the end point with SendResolveRequest. The empty field, sent in place of oldId, is
    // what tells the two apart.
    fields.emplace_back("statePatch", "");
    return Send("resolve", std::move(fields));
}

// Takes both arguments by value because it is a coroutine and outlives the caller's statement.
Task<SaveServerAnswer> SaveServerClient::Send(std::string endPoint, FormFields fields) {
    fields.emplace(fields.begin(), "bundleId", _bundleId);
    fields.emplace_back("compressed", "true");
    const auto request = New<BasicRequest>(std::move(endPoint), std::move(fields), _timeoutSeconds);
    const SendResult<> result = co_await _requests->SendAsync(RequestType::Post, request);
    co_return result.IsSucceeded ? ReadAnswer(result.RawResponse) : SaveServerAnswer{.Message = result.Error};
}

} // namespace TansyBrook
