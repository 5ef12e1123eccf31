/*
 * Turns the arguments of each leaderboard operation into the form fields that are posted. The
 * constructors keep everything the form needs, so GetFields reads nothing but the request itself
 * and gives the same result when called again for a repeated send. Signatures arrive ready-made
 * and are placed under "key"; nothing is hashed here. The group, and the room of a load, are left
 * out of the form when empty.
 */
#include "leagues/api/leagues_requests.h"

#include "runtime/types/serializer.h"

namespace TansyBrook {
namespace {

// An empty group leaves the field out altogether, rather than sending it with no value.
void AddGroup(FormFields& fields, const std::string& abGroup) {
    if (!abGroup.empty())
        fields.emplace_back("ab_group", abGroup);
}

// Some requests have a member of this name, which hides the function inside their constructors;
// hence the qualified calls there.
std::string UserDataJson(const CustomUserData& userData) {
    return ToJson(userData).Dump();
}

} // namespace

LeaguesRequestBase::LeaguesRequestBase(std::string endPoint, std::string bundleId, std::string appVersion, int timeout)
    : EndPoint(std::move(endPoint)), BundleId(std::move(bundleId)), AppVersion(std::move(appVersion)) {
    // Timeout is inherited from IRequest, so it cannot be named in this class's initializer list
    // and is set in the body.
    Timeout = timeout;
}

// The user data becomes JSON here, so a later change to the caller's copy does not reach the form.
RegistrationRequest::RegistrationRequest(std::string endPoint, std::string bundleId, std::string appVersion,
                                         std::string userId, std::string nickname, int32_t seasonId, std::string meta,
                                         std::string metaHash, const CustomUserData& userData, std::string abGroup)
    : LeaguesRequestBase(std::move(endPoint), std::move(bundleId), std::move(appVersion), 10),
      UserId(std::move(userId)),
      Nickname(std::move(nickname)),
      SeasonId(seasonId),
      Meta(std::move(meta)),
      MetaHash(std::move(metaHash)),
      UserDataJson(TansyBrook::UserDataJson(userData)),
      AbGroup(std::move(abGroup)) {}

FormFields RegistrationRequest::GetFields() const {
    FormFields fields = {
        {"id", UserId}, {"bundle_id", BundleId},     {"nickname", Nickname}, {"season_id", std::to_string(SeasonId)},
        {"meta", Meta}, {"user_data", UserDataJson}, {"key", MetaHash},      {"app_version", AppVersion}};
    AddGroup(fields, AbGroup);
    return fields;
}

SaveRequest::SaveRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId,
                         int64_t roomId, std::string nickname, int32_t seasonId, std::string meta, std::string metaHash,
                         const CustomUserData& userData, std::string abGroup)
    : LeaguesRequestBase(std::move(endPoint), std::move(bundleId), std::move(appVersion), -1),
      UserId(std::move(userId)),
      RoomId(roomId),
      Nickname(std::move(nickname)),
      SeasonId(seasonId),
      Meta(std::move(meta)),
      MetaHash(std::move(metaHash)),
      UserDataJson(TansyBrook::UserDataJson(userData)),
      AbGroup(std::move(abGroup)) {}

FormFields SaveRequest::GetFields() const {
    // The room goes out whatever its number, 0 included, unlike in LoadRequest, where it may be
    // absent.
    FormFields fields = {{"id", UserId},
                         {"bundle_id", BundleId},
                         {"room_id", std::to_string(RoomId)},
                         {"nickname", Nickname},
                         {"season_id", std::to_string(SeasonId)},
                         {"meta", Meta},
                         {"user_data", UserDataJson},
                         {"key", MetaHash},
                         {"app_version", AppVersion}};
    AddGroup(fields, AbGroup);
    return fields;
}

// The room becomes text here. Room 0 gives "0", which is not empty, so it is still sent; only the
// constructor without a room leaves the field out.
LoadRequest::LoadRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId,
                         int32_t seasonId, int64_t roomId, std::string abGroup)
    : LeaguesRequestBase(std::move(endPoint), std::move(bundleId), std::move(appVersion), 10),
      UserId(std::move(userId)),
      SeasonId(seasonId),
      RoomId(std::to_string(roomId)),
      AbGroup(std::move(abGroup)) {}

LoadRequest::LoadRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId,
                         int32_t seasonId, std::string abGroup)
    : LeaguesRequestBase(std::move(endPoint), std::move(bundleId), std::move(appVersion), 10),
      UserId(std::move(userId)),
      SeasonId(seasonId),
      AbGroup(std::move(abGroup)) {}

FormFields LoadRequest::GetFields() const {
    // The season's field is spelled seasonId here but season_id in the registration and save
    // forms.
    FormFields fields = {{"id", UserId}, {"bundle_id", BundleId}, {"seasonId", std::to_string(SeasonId)}};
    if (!RoomId.empty())
        fields.emplace_back("room_id", RoomId);
    fields.emplace_back("app_version", AppVersion);
    AddGroup(fields, AbGroup);
    return fields;
}

// The key must have been made with this very time and user, since both are sent beside it.
DeleteRequest::DeleteRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId,
                             int32_t time, std::string key)
    : LeaguesRequestBase(std::move(endPoint), std::move(bundleId), std::move(appVersion), 10),
      UserId(std::move(userId)),
      Time(time),
      Key(std::move(key)) {}

FormFields DeleteRequest::GetFields() const {
    // The time and the signature come last, fields that a server which does not check them passes over.
    return {{"id", UserId},
            {"bundle_id", BundleId},
            {"app_version", AppVersion},
            {"time", std::to_string(Time)},
            {"key", Key}};
}

LoadConfigRequest::LoadConfigRequest(std::string endPoint, std::string bundleId, std::string appVersion,
                                     std::string userId, std::string abGroup)
    : LeaguesRequestBase(std::move(endPoint), std::move(bundleId), std::move(appVersion), 10),
      UserId(std::move(userId)),
      AbGroup(std::move(abGroup)) {}

FormFields LoadConfigRequest::GetFields() const {
    // LeaguesAPI::LoadConfig reads the answer in the older format when the group is empty, so the
    // field and that choice must stay in step.
    FormFields fields = {{"bundle_id", BundleId}, {"id", UserId}, {"app_version", AppVersion}};
    AddGroup(fields, AbGroup);
    return fields;
}

} // namespace TansyBrook
