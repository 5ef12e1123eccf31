// The store's faults, played in the running game: each leaves the bank and the screens under it usable, and says what
// went wrong in one line of the log.
#include <fstream>

#include "app/command_line.h"
#include "support/game_test.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

struct StoreFault {
    const char* Name;
    const char* Store;
    /// What the receipts file holds before the start; none for no file.
    const char* Receipts;
    /// How the log says it, before the play.
    const char* Log;
    const char* Script;
};

// After the fault the bank closes, and the main screen is back and takes taps once its bars have slid in.
constexpr const char* GoesOn = R"(
    key Escape
    until not BankWindow
    until ResourceBar/Gold
    wait 1
    tap ResourceBar/Gold
    until BankWindow/Packs/1/Buy
)";

// A store that never started: every bank says so with "SIW" and opens nothing.
constexpr const char* Unavailable = R"(
    until ResourceBar/Gold
    tap ResourceBar/Gold
    until NoInternetWindow/Ok
    expect NoInternetWindow ~ "SIW"
    tap NoInternetWindow/Ok
    until not NoInternetWindow
    expect not BankWindow
    until ResourceBar/Gold
    wait 1
    tap ResourceBar/Gold
    until NoInternetWindow/Ok
)";

const StoreFault Faults[] = {
    {"FailsToStart", R"({"FailToStart": true})", nullptr,
     "expect log \"Initialize Failed [PurchasingUnavailable] The store is switched off\"\n", Unavailable},
    {"DamagedReceipts", "{}", R"({"Transactions": [)", "expect log \"store_receipts.json is damaged\"\n", Unavailable},
    {"Stalls", R"({"Stall": true, "StallSeconds": 2})", nullptr, "", R"(
        tap ResourceBar/Gold
        until BankWindow/Packs/1/Buy
        expect error "Purchase Failed: gold_huge Unknown"
        tap BankWindow/Packs/1/Buy
        until PurchaseFailedWindow/Continue within 5
        tap PurchaseFailedWindow/Continue
        until BankWindow/Packs/1/Buy
    )"},
    {"Unreachable", R"({"Unreachable": true})", nullptr, "", R"(
        tap ResourceBar/Gold
        until BankWindow/Packs/1/Buy
        tap BankWindow/Packs/1/Buy
        until NoInternetWindow/Ok within 10
        expect NoInternetWindow ~ "BW"
        expect log "No connection to the store; the purchase of gold_huge did not start"
        tap NoInternetWindow/Ok
        until BankWindow/Packs/1/Buy
    )"},
};

using StoreFaultPlay = testing::TestWithParam<StoreFault>;

TEST_P(StoreFaultPlay, LocksNothingAndSaysSoOnce) {
    const StoreFault& fault = GetParam();
    const TempFolder data;
    if (fault.Receipts)
        std::ofstream(data.Path() / "store_receipts.json") << fault.Receipts;
    GameOptions options = CommandLine().Options;
    options.DataFolder = data.Path();
    options.Config = Json::Object();
    options.Config.Set("Store", Json::Parse(fault.Store));
    const bool isUnavailable = fault.Script == Unavailable;
    PlayScript(std::string("include boot.drive\n") + fault.Log + fault.Script + (isUnavailable ? "" : GoesOn), options);
}

INSTANTIATE_TEST_SUITE_P(, StoreFaultPlay, testing::ValuesIn(Faults), [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace TansyBrook
