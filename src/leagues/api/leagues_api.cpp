/*
 * Builds a form request for each leaderboard operation, sends it through the current request
 * manager and hands back the parsed answer, or throws when the send did not succeed. The manager
 * is the override if one is set, else the one given at construction, and it is looked up anew for
 * each operation. The payload builders fix the text that is signed: Delete signs its own, while
 * Register and Save take a hash made by the caller. The forger stores another server's address and
 * swaps the manager to match, at setup and on change.
 */
#include "leagues/api/leagues_api.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/host/stored_settings.h"
#include "leagues/api/leagues_requests.h"
#include "model/leagues/leagues_data.h"
#include "services/web/request_manager.h"

namespace TansyBrook {
namespace {

// Looks only at whether the send succeeded, so an answer whose status reports an error is returned
// like any other. The throw happens inside a coroutine and reaches whoever awaits the task.
template <class T>
T Take(const SendResult<T>& result, const std::string& failure) {
    if (!result.IsSucceeded)
        throw std::runtime_error(failure);
    return result.Response;
}

/// The path of an address, which names the board on the server; empty when the address has none.
std::string PathOf(const std::string& url) {
    const size_t scheme = url.find("://");
    // The search starts past the scheme's mark, or its slashes would be taken for the path: after
    // "https" the mark is at 5, so the search begins at 8, where the host starts.
    const size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos)
        return {};
    // The query and fragment are cut off. Without them find_first_of gives npos, and substr clamps
    // the huge length to the end of the text.
    return url.substr(path, url.find_first_of("?#", path) - path);
}

} // namespace

LeaguesAPI::LeaguesAPI(Ref<IRequestManager> requestManager, std::string secretKey, std::string bundleId,
                       std::string registrationEndpoint, std::string saveEndpoint, std::string loadEndpoint,
                       std::string deleteEndpoint, std::string configEndpoint, std::string appVersion)
    : _defaultRequestManager(std::move(requestManager)),
      _secretKey(std::move(secretKey)),
      _bundleId(std::move(bundleId)),
      _registrationEndpoint(std::move(registrationEndpoint)),
      _saveEndpoint(std::move(saveEndpoint)),
      _loadEndpoint(std::move(loadEndpoint)),
      _deleteEndpoint(std::move(deleteEndpoint)),
      _configEndpoint(std::move(configEndpoint)),
      _appVersion(std::move(appVersion)) {}

// The parameters are taken by value because the coroutine's frame then owns them; references could
// dangle once it is suspended.
Task<RegistrationResponse> LeaguesAPI::Register(std::string userId, std::string nickname, int32_t seasonId,
                                                std::string meta, std::string metaHash, CustomUserData userData,
                                                std::string abGroup) {
    const auto request = New<RegistrationRequest>(_registrationEndpoint, _bundleId, _appVersion, userId, nickname,
                                                  seasonId, meta, metaHash, userData, abGroup);
    const auto result = co_await RequestManager()->SendAsync<RegistrationResponse>(RequestType::Post, request);
    co_return Take(result, "Empty response from server (" + result.Error + ")");
}

Task<SaveResponse> LeaguesAPI::Save(std::string userId, int64_t roomId, std::string nickname, int32_t seasonId,
                                    std::string meta, std::string metaHash, CustomUserData userData,
                                    std::string abGroup) {
    const auto request = New<SaveRequest>(_saveEndpoint, _bundleId, _appVersion, userId, roomId, nickname, seasonId,
                                          meta, metaHash, userData, abGroup);
    const auto result = co_await RequestManager()->SendAsync<SaveResponse>(RequestType::Post, request);
    co_return Take(result, "Empty response on save");
}

Task<LoadResponse> LeaguesAPI::Load(std::string userId, int32_t seasonId, int64_t roomId, std::string abGroup) {
    const auto request = New<LoadRequest>(_loadEndpoint, _bundleId, _appVersion, userId, seasonId, roomId, abGroup);
    const auto result = co_await RequestManager()->SendRepeatedlyAsync<LoadResponse>(RequestType::Post, request,
                                                                                     TimeoutStep, MaxTimeout);
    co_return Take(result, "Empty response on load (" + result.Error + ")");
}

Task<LoadResponse> LeaguesAPI::Load(std::string userId, int32_t seasonId, std::string abGroup) {
    const auto request = New<LoadRequest>(_loadEndpoint, _bundleId, _appVersion, userId, seasonId, abGroup);
    const auto result = co_await RequestManager()->SendRepeatedlyAsync<LoadResponse>(RequestType::Post, request,
                                                                                     TimeoutStep, MaxTimeout);
    co_return Take(result, "Empty response on load user data (" + result.Error + ")");
}

Task<DeleteResponse> LeaguesAPI::Delete(std::string userId, int32_t time) {
    // One manager gives both the board's path and the send, so the signature names the server that
    // gets it.
    const Ref<IRequestManager> manager = RequestManager();
    // The payload and the form must carry the same user and time, or the signature would not match
    // what was sent.
    const std::string payload = Utils::GenerateDeletionPayload(PathOf(manager->BaseURL()), userId, _bundleId, time);
    const auto request =
        New<DeleteRequest>(_deleteEndpoint, _bundleId, _appVersion, userId, time, CalculateHash(payload));
    const auto result = co_await manager->SendAsync<DeleteResponse>(RequestType::Post, request);
    co_return Take(result, "Empty response on delete user data (" + result.Error + ")");
}

Task<LoadConfigResponse> LeaguesAPI::LoadConfig(std::string userId, std::string abGroup) {
    const auto request = New<LoadConfigRequest>(_configEndpoint, _bundleId, _appVersion, userId, abGroup);
    // Without a group the request has no group field and the answer is read in the older format,
    // whose single zone numbers ToResponse turns into lists.
    if (abGroup.empty()) {
        const auto result = co_await RequestManager()->SendRepeatedlyAsync<LoadConfigResponseOld>(
            RequestType::Post, request, TimeoutStep, MaxTimeout);
        co_return Take(result, "Empty response from server (" + result.Error + ")").ToResponse();
    }
    const auto result = co_await RequestManager()->SendAsync<LoadConfigResponse>(RequestType::Post, request);
    co_return Take(result, "Empty response from server (" + result.Error + ")");
}

std::string LeaguesAPI::CalculateHash(const std::string& payload) const {
    // The signature depends on every byte of the payload, so a change in the order or the
    // separators of the builders below changes it.
    return ToBase64(HmacSha1(_secretKey, payload));
}

void LeaguesAPI::OverrideRequestManager(Ref<IRequestManager> manager) {
    _overriderRequestManager = std::move(manager);
}

Ref<IRequestManager> LeaguesAPI::RequestManager() const {
    if (_overriderRequestManager)
        return _overriderRequestManager;
    // Reached when neither manager is set. The operations ask from inside their coroutines, so the
    // error comes through the task.
    if (!_defaultRequestManager)
        throw std::runtime_error("The leagues have no server to ask");
    return _defaultRequestManager;
}

std::string LeaguesAPI::ApiURL() const {
    if (_overriderRequestManager)
        return _overriderRequestManager->BaseURL();
    return _defaultRequestManager ? _defaultRequestManager->BaseURL() : std::string();
}

std::string Utils::GenerateMetaPayload(const std::string& playerId, const std::string& bundleId,
                                       const PlayerMeta& meta) {
    // The order is part of what is signed. Each booster stands as difference/total, so a CatDiff
    // of 1 and a CatAll of 4 read 1/4, and the text ends with the time.
    return fmt::format("{}.{}.{}.{}.{}.{}.{}/{}.{}/{}.{}/{}.{}/{}.{}.{}.{}", playerId, bundleId, meta.Score,
                       meta.RawScore, meta.RawScoreDiff, meta.TimeDiff, meta.CatDiff, meta.CatAll, meta.DogDiff,
                       meta.DogAll, meta.BombDiff, meta.BombAll, meta.BucketDiff, meta.BucketAll, meta.IsDonater,
                       meta.PicturesCountDiff, meta.Time);
}

std::string Utils::GenerateDeletionPayload(const std::string& board, const std::string& playerId,
                                           const std::string& bundleId, int32_t time) {
    // Not dotted as a report is: it names its kind, and no field can hold its separator, so no report's text is
    // ever a deletion's. The board and the time keep it from serving on another board, or again later.
    return fmt::format("delete\n{}\n{}\n{}\n{}", board, playerId, bundleId, time);
}

void LeaguesAPIForger::RestoreChangedURL() {
    if (const std::optional<std::string> url = _settings->TryGetString(LeaguesCheatServerOverrideKey))
        _leaguesAPI->OverrideRequestManager(New<TansyBrook::RequestManager>(*url));
}

void LeaguesAPIForger::ChangeServerURL(const std::string& apiURL) {
    if (apiURL.empty()) {
        // The key goes as well as the override, or the next launch would restore the old address.
        _settings->DeleteKey(LeaguesCheatServerOverrideKey);
        _leaguesAPI->OverrideRequestManager(nullptr);
        return;
    }
    _settings->SetString(LeaguesCheatServerOverrideKey, apiURL);
    _leaguesAPI->OverrideRequestManager(New<TansyBrook::RequestManager>(apiURL));
}

} // namespace TansyBrook
