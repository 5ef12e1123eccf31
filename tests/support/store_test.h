#pragma once

#include <string_view>

#include "monetisation/in_apps/in_app_service.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/types/serializer.h"
#include "support/main_screen_test.h"

namespace TansyBrook {

/// The main screen with the stand-in store started as the start-up starts it.
class StoreTest : public MainScreenTest {
protected:
    /// `config` is the store's settings, such as {"FailToStart": true}.
    void StartStore(std::string_view config = "{}") {
        Options.Config.Set("Store", Json::Parse(config));
        Restart();
        // As the start does: the saved state, then the store.
        Await(Resolve<IGameStateController>()->RestoreLastState());
        Resolve<IGameStateController>()->SetEnabled(true);
        Resolve<IInAppService>()->Initialize();
        RunFrames(3);
    }
    /// The stand-in store's file, which a test changes to play a kill.
    StoreReceipts Receipts() const {
        return FromJson<StoreReceipts>(Json::Parse(ReadFile(Options.DataFolder / "store_receipts.json")));
    }
    void WriteReceipts(const StoreReceipts& receipts) const {
        WriteFileAtomically(Options.DataFolder / "store_receipts.json", ToJson(receipts).Dump());
    }
};

} // namespace TansyBrook
