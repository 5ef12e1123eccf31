// The two windows that frame an adventure event: the start, which offers the adventure while its time runs, and the
// end, which finishes the event once its time ran out.
#pragma once

#include "binding/collection.h"
#include "binding/property.h"
#include "defs/records/reward_def.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class AdventureData;
class AdventureLoader;
class AdventureEventData;
class CommandExecutor;
class EventsData;
class IWindowsService;
class RewardItem;

/// Names the adventure, describes it and shows what it can win and when its event ends. It follows the event: it
/// closes when the event goes, and gives way to the end window when the event's time runs out.
class AdventureEventStartWindow final : public Window {
public:
    static constexpr char Template[] = "UI/Adventure/AdventureEventStartWindow";

    AdventureEventStartWindow(Ref<AdventureEventData> eventData, Ref<AdventureData> adventure);

    /// The completion rewards, then one item for all the pictures that the quests and quest objects give.
    static std::vector<Ref<RewardItem>> CollectRewards(const AdventureData& adventure);

    std::string Name() const;
    std::string Description() const;
    /// The adventure's picture; empty without data or definition.
    std::string Icon() const;
    int EventEndTime() const;
    bool IsRewardAcquired() const;

    /// Enters the adventure and closes; nothing without an adventure definition.
    void OnLoadAdventureButtonClick();
    void OnCloseButtonClick() { Destroy(); }
    void Dispose() override;

    const Ref<Collection<RewardItem>> Rewards = New<Collection<RewardItem>>();

private:
    void Setup() override;
    void OnEventsChanged();
    void OnEndTimeChanged();
    /// Once, when the event's time ran out while the window was open.
    Task<> ReplaceWithEndWindow();

    Inject<EventsData> _eventsData;
    Inject<IWindowsService> _windows;
    Inject<AdventureLoader> _loader;
    Ref<AdventureEventData> _eventData;
    Ref<AdventureData> _adventure;
    bool _isReplaced = false;
};

/// The end of an adventure event whose time ran out. Either button closes it and finishes the event, paying the
/// consolation on the way unless the adventure's reward was already paid.
class AdventureEventEndWindow final : public Window {
public:
    static constexpr char Template[] = "UI/Adventure/AdventureEventEndWindow";

    AdventureEventEndWindow(Ref<AdventureEventData> eventData, Ref<AdventureData> adventure);

    std::string Name() const;
    std::string Icon() const;
    int EventEndTime() const;
    bool IsRewardAcquired() const;

    Task<> OnContinueButtonClick() { return DestroyAndFinishEvent(); }
    Task<> OnCloseButtonClick() { return DestroyAndFinishEvent(); }
    /// Behind both buttons; a second press finds the window going and does nothing.
    Task<> DestroyAndFinishEvent();

private:
    Inject<CommandExecutor> _commandExecutor;
    Ref<AdventureEventData> _eventData;
    Ref<AdventureData> _adventure;
    bool _isFinishing = false;
};

} // namespace TansyBrook
