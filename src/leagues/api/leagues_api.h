#pragma once

#include <cstdint>
#include <string>

#include "leagues/api/leagues_responses.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class IRequestManager;
struct PlayerMeta;

/// The game's only client of the leaderboard server. Each operation is one form post, or a repeated one for the
/// loads; a send that brings no readable answer fails with an error, and no status is judged here.
class LeaguesAPI final : public virtual Object {
public:
    /// Seconds: the repeated sends wait 10, 20 and 30.
    static constexpr int TimeoutStep = 10;
    static constexpr int MaxTimeout = 30;

    LeaguesAPI(Ref<IRequestManager> requestManager, std::string secretKey, std::string bundleId,
               std::string registrationEndpoint, std::string saveEndpoint, std::string loadEndpoint,
               std::string deleteEndpoint, std::string configEndpoint, std::string appVersion);

    Task<RegistrationResponse> Register(std::string userId, std::string nickname, int32_t seasonId, std::string meta,
                                        std::string metaHash, CustomUserData userData, std::string abGroup);
    Task<SaveResponse> Save(std::string userId, int64_t roomId, std::string nickname, int32_t seasonId,
                            std::string meta, std::string metaHash, CustomUserData userData, std::string abGroup);
    /// The room's leaderboard.
    Task<LoadResponse> Load(std::string userId, int32_t seasonId, int64_t roomId, std::string abGroup);
    /// The player's own, naming no room.
    Task<LoadResponse> Load(std::string userId, int32_t seasonId, std::string abGroup);
    /// Signed for the board of the server it is sent to, at `time`, the game clock's seconds, as a report's "Time" is.
    Task<DeleteResponse> Delete(std::string userId, int32_t time);
    /// Without a group the older format with one zone for all leagues, asked repeatedly.
    Task<LoadConfigResponse> LoadConfig(std::string userId, std::string abGroup);

    /// The signature: Base64 of the HMAC-SHA1 of the payload under the secret key.
    std::string CalculateHash(const std::string& payload) const;

    /// An absent manager clears the override.
    void OverrideRequestManager(Ref<IRequestManager> manager);
    /// The override when there is one.
    Ref<IRequestManager> RequestManager() const;
    /// Empty when there is no manager.
    std::string ApiURL() const;
    const std::string& BundleId() const { return _bundleId; }

private:
    Ref<IRequestManager> _defaultRequestManager;
    Ref<IRequestManager> _overriderRequestManager;
    std::string _secretKey;
    std::string _bundleId;
    std::string _registrationEndpoint;
    std::string _saveEndpoint;
    std::string _loadEndpoint;
    std::string _deleteEndpoint;
    std::string _configEndpoint;
    std::string _appVersion;
};

namespace Utils {

/// The text that is signed: the player, the bundle and the statistics, dotted.
std::string GenerateMetaPayload(const std::string& playerId, const std::string& bundleId, const PlayerMeta& meta);
/// The text that a deletion signs: "delete", the board's path, the player, the bundle and the time, each on a line
/// of its own.
std::string GenerateDeletionPayload(const std::string& board, const std::string& playerId, const std::string& bundleId,
                                    int32_t time);

} // namespace Utils

/// Points the client at another server, and remembers it across launches.
class LeaguesAPIForger final : public virtual Object {
public:
    static constexpr char LeaguesCheatServerOverrideKey[] = "LeaguesServerOverride";

    explicit LeaguesAPIForger(Ref<LeaguesAPI> leaguesAPI) : _leaguesAPI(std::move(leaguesAPI)) {}

    void Initialize() { RestoreChangedURL(); }
    void RestoreChangedURL();
    /// Empty: back to the build's server.
    void ChangeServerURL(const std::string& apiURL);

private:
    void Setup() override { Initialize(); }

    Ref<LeaguesAPI> _leaguesAPI;
    Inject<StoredSettings> _settings;
};

} // namespace TansyBrook
