#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/pointer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "monetisation/in_apps/in_app_service.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/types/serializer.h"
#include "support/main_screen_test.h"

namespace TansyBrook {

/// A store that fails a purchase: its settings, the button of its sheet that the player taps (none when no sheet shows)
/// and whether the failure is the lack of a connection.
struct FailingStore {
    std::string Settings;
    std::string SheetAnswer;
    bool IsNoInternet = false;
};

/// Declined on the sheet, unreachable, and stalled until it gives up.
inline const std::vector<FailingStore> FailingStores = {
    {"{}", "Cancel", false},
    {R"({"Unreachable": true})", "", true},
    {R"({"Stall": true, "StallSeconds": 2})", "", false},
};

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
    /// Plays the store's part in a failing purchase that has just begun: taps the answer on its sheet, where one shows,
    /// and waits for the notice of the failure, whose logged errors it takes.
    void FailPurchase(const FailingStore& store) {
        if (!store.SheetAnswer.empty()) {
            RunUntil([] { return Input::IsDiverted(); });
            Pointer::Tap(Scene::Current().Roots().back()->Find(store.SheetAnswer));
        }
        RunUntil([] { return static_cast<bool>(FailureNotice()); });
        TakeErrors();
        RunSeconds(1);
    }
    /// The notice that a failed purchase left open: the no-internet one or the failure window; none when neither is.
    static Ref<Window> FailureNotice() {
        const Ref<WindowManager> windows = Resolve<WindowManager>();
        if (const Ref<Window> notice = windows->GetWindow<NoInternetWindow>())
            return notice;
        return windows->GetWindow<PurchaseFailedWindow>();
    }
};

} // namespace TansyBrook
