// The commands that end an adventure and pay for it: the completion reward once the final quest is done, the
// consolation once the event's time ran out, and the testers' shortcut that does both endings at once.
#pragma once

#include "core/commands/command.h"
#include "defs/records/reward_def.h"

namespace TansyBrook {

class AdventureController;
class AdventureData;
class AdventureEventData;
class EventsData;
class IEventsController;
class IGameStateController;
class IWindowsService;
class RewardsController;

/// What the finishing commands share: the way to the adventure's event and its reward window.
class AdventureEventCommandBase : public IExecutableAsyncCommand {
protected:
    /// The first running adventure event that opens this adventure, or none.
    Ref<AdventureEventData> FindEvent(const AdventureData& adventure) const;
    Task<> ShowFinishWindow(Ref<AdventureData> adventure);
    /// Pays the rewards, marks the adventure paid and saves before the gift shows, so that a kill while it shows
    /// neither loses nor repeats the payment.
    Task<> PayAndShow(Ref<AdventureData> adventure, RewardList rewards, std::string giftIcon);

    Inject<EventsData> _eventsData;
    Inject<RewardsController> _rewards;
    Inject<IWindowsService> _windows;
    Inject<IGameStateController> _gameState;
    LazyInject<AdventureController> _adventures;
    LazyInject<IEventsController> _events;
};

/// The final quest was completed: the event is no longer continued, the epilogue shows, and the completion reward is
/// paid. The event and the adventure stay.
class FinishAdventureEventCommand final : public AdventureEventCommandBase {
public:
    static constexpr char GiftIcon[] = "BigGift";

    explicit FinishAdventureEventCommand(Ref<AdventureData> adventure) : _adventure(std::move(adventure)) {}

    Task<> Execute() override;

private:
    Ref<AdventureData> _adventure;
};

/// The event's time ran out before the adventure was finished: the consolation is paid, and the event and the
/// adventure are completed.
class FinishExpiredAdventureEventCommand final : public AdventureEventCommandBase {
public:
    static constexpr char GiftIcon[] = "MediumGift";

    FinishExpiredAdventureEventCommand(Ref<AdventureEventData> eventData, Ref<AdventureData> adventure)
        : _eventData(std::move(eventData)), _adventure(std::move(adventure)) {}

    Task<> Execute() override;

private:
    Ref<AdventureEventData> _eventData;
    Ref<AdventureData> _adventure;
};

/// For testers: the epilogue and the completion reward, whether or not it was paid, then the adventure and its event
/// completed.
class FinishAdventureEventAndCompleteAdventureCommand final : public AdventureEventCommandBase {
public:
    explicit FinishAdventureEventAndCompleteAdventureCommand(Ref<AdventureData> adventure)
        : _adventure(std::move(adventure)) {}

    Task<> Execute() override;

private:
    Ref<AdventureData> _adventure;
};

} // namespace TansyBrook
