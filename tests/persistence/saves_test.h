#pragma once

#include "app/steps/state_steps.h"
#include "core/time/time_provider.h"
#include "model/resources/resources_controller.h"
#include "model/resources/resources_data.h"
#include "persistence/game_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/steps/persistence_steps.h"
#include "persistence/storage/key_value_storage.h"
#include "standins/saves/local_save_server.h"
#include "standins/server/local_server.h"
#include "support/definitions.h"
#include "support/windows_test.h"

namespace TansyBrook {

/// Plays one player on any number of devices, which share an advertising id and a save server.
class SavesTest : public WindowsTest {
protected:
    SavesTest() {
        Options.Config.Set("AdvertisingId", "shared-advertising-id");
        Options.Config.Set("SaveServerDatabase", (_root / "server.db").string());
        Launch("phone");
    }

    /// Kills the game and starts one on that device, up to the point where a new player is made.
    void Launch(const std::string& device) {
        Options.DataFolder = _root / device;
        std::filesystem::create_directories(Options.DataFolder);
        Restart();
        Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
        LoadDefinitions();
        Resolve<GameData>()->Initialize();
        Resolve<ResourcesController>()->Initialize();
    }

    /// Goes on from Launch as the loading does, leaving out the conflict check.
    void Load() {
        Await(Start<RestoreStateTask>());
        Await(Start<CreateLocalStateIfNotExistsTask>());
        State()->SetEnabled(true);
    }

    void Play(const std::string& device) {
        Launch(device);
        Load();
    }

    template <class Step>
    static Task<> Start(Any args = {}) {
        return New<Step>()->RunAsync(std::move(args), {});
    }

    /// Saves as important and lets the requests end.
    void Upload(const std::string& reason = {}) {
        State()->Save(true, reason);
        RunFrames(10);
    }

    /// For the rest of this run, the server gives this answer.
    static void Answer(const std::string& endPoint, const std::string& body, int status = 200) {
        State();
        Resolve<LocalServer>()->AddRoute(HttpMethod::Post, "/saves/" + endPoint, [=](const ServerRequest&) {
            return HttpResponse{.Status = status, .Body = body};
        });
    }

    static Ref<GameStateController> State() { return Resolve<GameStateController>(); }
    static Ref<IKeyValueStorage> Storage() { return Resolve<IKeyValueStorage>(); }
    static std::string Stored(const std::string& key) { return Storage()->GetString("stateSaver." + key).value_or(""); }
    static int Unsent() { return Storage()->GetInt("stateSaver.localSaveOffset").value_or(0); }
    static Database Server() { return Database(LocalSaveServer::DatabasePath()); }
    static std::string ServerState() {
        return Server().QueryRow("SELECT state FROM players WHERE id = ?", {State()->GetId()}).value().at(0).AsText();
    }
    static int Gold() { return Resolve<ResourcesData>()->Gold()->Amount(); }
    static void SetGold(int amount) {
        const auto gold = Resolve<ResourcesData>()->Gold();
        gold->Spend(gold->Amount(), {});
        gold->Add(amount, true, {});
    }

private:
    std::filesystem::path _root = Options.DataFolder.parent_path();
};

} // namespace TansyBrook
