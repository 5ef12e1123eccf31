/*
 * Menu commands that reset the events, wipe the traces of the no-ads offers and open offer windows
 * on demand. Those that open windows start a task from Execute and hold a reference to themselves
 * while it runs; the others finish their work at once and then close the menu.
 */
#include "liveops/offers/offer_cheats.h"

#include <regex>

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "defs/liveops/events_def.h"
#include "defs/liveops/offer_event_def.h"
#include "liveops/noads/no_ads_offer.h"
#include "liveops/noads/no_ads_offer_window.h"
#include "liveops/offers/offer_windows.h"
#include "model/liveops/events_controller_interface.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

// 9999 seconds make 2 hours, 46 minutes and 39 seconds.
constexpr int OfferSeconds = 9999;
// Must equal the record id of a running offer in full, because the window looks it up by that id.
// The clearing command goes by the prefix alone.
constexpr char NoAdsEventId[] = "NoAdsOfferEvent.v2";

} // namespace

void AddOfferCheats(CheatList& list) {
    list.Add<ClearNoAdsEventCheat>(CheatSlot::ClearNoAdsEvent);
    list.Add<ShowAllOfferWindowsCheat>(CheatSlot::ShowOffers);
    list.Add<ShowNoAdsOfferCheat>(CheatSlot::ShowOffers);
    list.Add<ResetEventsCheat>(CheatSlot::ResetEvents);
}

void ResetEventsCheat::Execute() {
    _events->ResetEvents();
    CheatMenu::Close();
}

void ShowAllOfferWindowsCheat::Execute() {
    ShowAll();
}

Task<> ShowAllOfferWindowsCheat::ShowAll() {
    // Execute does not keep the task, so this reference holds the cheat and its injected fields
    // alive across the waits.
    const Ref<ShowAllOfferWindowsCheat> self = this;
    try {
        std::vector<Ref<EventRecordDef>> offers;
        for (const Ref<EventRecordDef>& record : _gameDef->Events->Records) {
            if (record->Event && record->Event.Is<OfferEventDef>())
                offers.push_back(record);
        }
        for (const Ref<EventRecordDef>& record : offers) {
            const Ref<OfferEventData> data =
                record->Event->CreateEvent(_time->GetUtcTime(), record, ScheduleResult(0, OfferSeconds))
                    .As<OfferEventData>();
            // The no-ads offer's window looks for its offer among the running events, where this one never is: it
            // is given the offer itself.
            if (data && data->Def().Is<NoAdsOfferEventDef>()) {
                co_await _container->Resolve<IWindowsService>()
                    ->GetScreen<NoAdsOfferWindow>(data, true, std::string("cheat"))
                    ->CreateAndActivateAsync();
                continue;
            }
            co_await OfferEventWindowsHelper::ShowOfferWindow(data, true, "cheat", _container.Get());
        }
    } catch (const std::exception& error) {
        // The try surrounds the whole loop, so one window that fails ends the round and the offers
        // after it are not shown. The menu closes all the same.
        Log::Exception(error);
    }
    CheatMenu::Close();
}

void ClearNoAdsEventCheat::Execute() {
    const std::regex pattern("^NoAdsOfferEvent.*$");
    const auto matches = [&](const std::string& id) { return std::regex_match(id, pattern); };
    // Runs backwards because a removal shifts the entries after it: with matches at 1 and 2,
    // removing 2 first leaves 1 in its place.
    for (int index = _events->Events->Count() - 1; index >= 0; --index) {
        if (matches(_events->Events->At(index)->RecordDef()->Id))
            _events->Events->RemoveAt(index);
    }
    std::erase_if(_events->CompletedEvents, matches);
    std::erase_if(_events->ExpiredEvents, matches);
    CheatMenu::Close();
}

void ShowNoAdsOfferCheat::Execute() {
    Show();
}

Task<> ShowNoAdsOfferCheat::Show() {
    const Ref<ShowNoAdsOfferCheat> self = this;
    CheatMenu::Close();
    try {
        // Setup throws when no offer with this id is running; the error is then logged and no
        // window opens.
        co_await _windows->GetScreen<NoAdsOfferWindow>(std::string(NoAdsEventId), false, std::string("cheat"))
            ->CreateAndActivateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
