/*
 * Feeds arbitrary bytes to the readers of saved progress: whole state documents, the save server's
 * answers, stored settings and the states of adventure objects. An input may be refused, but an
 * accepted state must survive being saved and restored once more, and the saver's local state must
 * stay a JSON object. The helpers work on the root container's services, which inputs share, so
 * the stored values a saver depends on are written before it is made.
 */
#include "adventures/state/object_state_savers.h"
#include "defs/config_deserializer.h"
#include "defs/remote/csv_remote_config_provider.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scene_object.h"
#include "fuzz/canned_server.h"
#include "fuzz/targets.h"
#include "model/rewards/reward_def_utils.h"
#include "monetisation/ads/ad_info.h"
#include "persistence/cloud/cloud_state_saver.h"
#include "persistence/game_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/game_state_serializer.h"
#include "persistence/migrations/migration.h"
#include "persistence/storage/key_value_storage.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"
#include "runtime/values/date_time.h"
#include "services/localization/language.h"
#include "services/notifications/notification_scheduler.h"
#include "view/engine_utils.h"

namespace TansyBrook::Fuzz {
namespace {

/// Restores as start-up does. False for a document that is refused, which must happen before the model changes.
bool Restore(std::string_view document) {
    Container& root = RootContainer();
    // The flag turns true only inside the callback of GameData::Restore. An exception before that
    // is a refusal and gives false; one after it means that a state was taken only in part, which
    // breaks the promise checked in the handler.
    bool isAccepted = false;
    try {
        MigrationEffects effects;
        // A document may also be refused without an exception, by an empty result. The migrations'
        // effects gathered here wait for acceptance, so a refused document applies none of them.
        if (const auto save = root.Resolve<GameStateSerializer>()->Deserialize(document, effects)) {
            GameStateController::CheckState(*save);
            root.Resolve<GameData>()->Restore(*save, [&] {
                isAccepted = true;
                effects.Apply();
            });
        }
    } catch (const std::exception& error) {
        Require(!isAccepted, "an accepted state is restored whole, but: " + Console::Describe(error));
    }
    return isAccepted;
}

void ReadGift(const std::string& gift) {
    // Any standard exception counts as a refusal, and the result is dropped: only a crash or an
    // exception of another kind is of interest.
    Survives<std::exception>([&] { RewardDefUtils::Unpack(ConfigDeserializer::Deserialize<Ref<RewardDef>>(gift)); });
}

/// Takes a known player through a synchronisation, an upload and whatever the answer leads to.
void TalkToSaveServer(std::string_view body) {
    Container& root = RootContainer();
    const auto client = root.Create<SaveServerClient>("fuzz", "1.0", New<CannedServer>(body), 1);
    if (!client->SendLoadRequest({}).Result().Status)
        return;

    const auto storage = root.Resolve<IKeyValueStorage>();
    // Set before the saver is made, so that it starts from a known player and an empty state and
    // not from what an earlier input stored.
    storage->SetString("stateSaver.userIdentifier", R"({"Id":"player"})");
    storage->SetString("stateSaver.cloudSaveTime", "100");
    storage->SetString("stateSaver.localState", "{}");
    storage->SetInt("stateSaver.localSaveOffset", 0);
    const auto saver = root.Create<CloudStateSaver>(client);
    saver->Await().Result();
    saver->Save("{}", true, "fuzz");
    saver->Await().Result();
    // The input's length picks the side to keep, so the search reaches both and a given input
    // repeats the same choice: 21 bytes take Current, 20 take Another.
    if (saver->GetStatus() == StateSaverStatus::NeedToResolve)
        saver->Resolve(body.size() % 2 ? ResolveSide::Current : ResolveSide::Another).Result();
    if (saver->GetStatus() == StateSaverStatus::Regular && saver->GetPatches()) {
        ReadGift(*saver->GetPatches());
        saver->ConfirmPatches().Result();
    }
    Require(Json::Parse(saver->GetCurrentState()).IsObject(), "no answer replaces the local state with rubbish");
}

void ReadRemoteConfig(const std::string& text) {
    const auto config = New<CsvRemoteConfigProvider>();
    config->LoadData(text);
    config->GetBool("key", false);
    config->GetInt("key", 0);
    config->GetFloat("key", 0);
}

} // namespace

void StateDocument(std::string_view input) {
    if (!Restore(input))
        return;
    // The second restore reads the program's own output, so there a refusal is a finding, unlike
    // for the input.
    const std::string saved = RootContainer().Resolve<GameData>()->Save().ToJson().Dump();
    Require(Restore(saved), "what is saved after a restore can be restored");
}

void ServerAnswer(std::string_view input) {
    TalkToSaveServer(input);
    // A gift travels compressed, where changes rarely survive, so the input also stands for a decoded one.
    ReadGift(std::string(input));
    ReadRemoteConfig(std::string(input));
    DateTime::TryParseHttp(input);
}

void StoredSettingsValues(std::string_view input) {
    const std::string text(input);
    // What the ads leave while one is on screen, and the ids of scheduled notifications.
    Survives<JsonError>([&] { AdInfo::FromSettingsStore(text); });
    const std::vector<std::string> ids = NotificationScheduler::SplitIds(text);
    Require(std::ranges::none_of(ids, &std::string::empty), "no notification id is empty");
    ParseEnum<Language>(text);

    StoredSettings& settings = StoredSettings::Current();
    settings.SetString("Fuzz.Bytes", text);
    Survives<std::invalid_argument>([] { SettingsStoreUtils::GetByteArray("Fuzz.Bytes"); });
    // Keeps this input's bytes out of the settings that later inputs see.
    settings.DeleteKey("Fuzz.Bytes");

    // The save server's identity of the player and the time of its last save, read as a game starts.
    const auto storage = RootContainer().Resolve<IKeyValueStorage>();
    storage->SetString("stateSaver.userIdentifier", text);
    storage->SetString("stateSaver.cloudSaveTime", text);
    storage->SetString("stateSaver.localState", "{}");
    // The server's answer is a plain empty object, so the stored identity and time are the only
    // odd values the saver meets.
    const auto client = RootContainer().Create<SaveServerClient>("fuzz", "1.0", New<CannedServer>("{}"), 1);
    const auto saver = RootContainer().Create<CloudStateSaver>(client);
    saver->Await().Result();
    Require(Json::Parse(saver->GetCurrentState()).IsObject(), "the local state stays as it was");
}

void AdventureState(std::string_view input) {
    const std::string state(input);
    const Ref<SceneObject> object = SceneObject::Create("Fuzz");
    const Ref<ISavable> savers[] = {
        object->AddComponent<ActivatableObjectStateSaver>(), object->AddComponent<DestructableObstacleStateSaver>(),
        object->AddComponent<TransformStateSaver>(), object->AddComponent<VirtualCameraStateSaver>()};
    // The level logs a state that cannot be read and goes on with the rest.
    for (const Ref<ISavable>& saver : savers) {
        if (!Survives<JsonError>([&] { saver->DeserializeState(state); }))
            continue;
        // A saver may have nothing to save, and then there is no round trip to check.
        if (const std::optional<std::string> saved = saver->SerializeState())
            Require(Survives<JsonError>([&] { saver->DeserializeState(*saved); }),
                    "what is saved after a restore can be restored");
    }
    object->Destroy();
}

} // namespace TansyBrook::Fuzz
