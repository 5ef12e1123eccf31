// The dashboard's quests page: the current day's quests, and the start of their stages.
#pragma once

#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "binding/variable_context.h"
#include "quests/dashboard/dashboard_window.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

class BundlesLoadingRequestController;
class CommandExecutor;
class IAnalyticsService;
class IFunnelAnalyticsService;
class ISupportService;
class ITutorials;
class IMainScreenElementsSource;
class LinksController;
class QuestData;
class QuestsController;
class ResourcesData;
class SlotsController;
class SlotsData;
struct AnimationQuestScenarioDef;
struct DecorationQuestScenarioDef;
struct FinishDayQuestScenarioDef;
struct QuestDef;
struct QuestScenarioDef;

/// An element of the quests page's list.
class QuestItemBase : public Context, public virtual IPageContext {
public:
    std::string TemplatePath() const override { return _prefabPath; }
    bool IsFinished() const { return IsFinishedProperty->GetValue(); }
    bool IsVisible() const { return IsVisibleProperty->GetValue(); }
    bool IsNew() const { return IsNewProperty->GetValue(); }
    bool IsReadyToFinish() const { return IsReadyToFinishProperty->GetValue(); }

    /// Plays the closing of a quest that finished since the player last looked, and tells whether it did.
    virtual Task<bool> TryTriggerFinishedAsync() = 0;
    /// Decides at once whether the quest is new since the player last looked, then plays its appearing, and tells
    /// whether it did.
    virtual Task<bool> TryTriggerNewAsync() = 0;

    const Ref<Property<bool>> IsReadyToFinishProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsFinishedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsNewProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsVisibleProperty = New<Property<bool>>();

protected:
    explicit QuestItemBase(std::string prefabPath) : _prefabPath(std::move(prefabPath)) {}

private:
    std::string _prefabPath;
};

/// One quest of the day, with its stage and the price of its start button.
class QuestItem final : public QuestItemBase {
public:
    using StartCallback = Callback<void(Ref<QuestItem>)>;

    /// The text key of a start button for the stage; throws for none and for an unknown kind of stage.
    static std::string GetStartTextKey(const Ref<QuestScenarioDef>& stage);

    QuestItem(int idx, const Ref<QuestData>& quest, StartCallback onStart);

    Task<bool> TryTriggerFinishedAsync() override;
    Task<bool> TryTriggerNewAsync() override;
    void OnStartButtonClick() { _onStart(this); }
    /// The tween target of the price's icon on the start button, where the price flies.
    std::string PriceTarget() const;

    const int Idx;
    const Ref<QuestData> Quest;
    const Ref<QuestDef> Def;
    /// What the start button's element id is made of, so that it stays the same wherever the card stands.
    const std::string QuestId;
    const std::string Icon;
    const std::string Name;
    const std::string StartTextKey;
    /// The cost's resource in lower case; empty for a free quest.
    const std::string CostIcon;
    const int CostAmount;
    const int TotalScenarios;
    const int CompletedScenarios;

private:
    StartCallback _onStart;
};

/// Stands in the list when the day has no quest to show, and leads to our other games.
class NoQuestsItem final : public QuestItemBase {
public:
    NoQuestsItem() : QuestItemBase("UI/DashboardWindow/QuestsPage/NoQuestsItem/NoQuestsItem") {}

    Task<bool> TryTriggerFinishedAsync() override { co_return false; }
    Task<bool> TryTriggerNewAsync() override { co_return false; }
    void OnCrossPromoButtonClick();

private:
    Inject<IAnalyticsService> _analytics;
    Inject<LinksController> _links;
};

/// The picture of the day above the list.
class DayPage final : public BasePageContext {
public:
    using BasePageContext::BasePageContext;
};

class QuestsPage final : public DashboardPage {
    DESCRIBED(QuestsPage);

public:
    explicit QuestsPage(const Ref<DashboardWindow>& window);

    Task<> AnimateOldItems() override;
    Task<> AnimateNewItems() override;
    /// Pays and starts the quest's next stage; a tap on the item of a finished quest does nothing, and so does a tap
    /// while a start of this page runs.
    Task<> OnQuestItemStartClick(Ref<QuestItem> item);

    /// Opens the contact form and goes on at once; a failure is logged.
    void OnSupportClick();

    const Ref<Collection<QuestItemBase>> QuestItems = New<Collection<QuestItemBase>>();
    /// A TansyBrook::DayPage.
    const Ref<Property<Ref<IPageContext>>> DayPage = New<Property<Ref<IPageContext>>>();
    const Ref<Property<bool>> HasQuests = New<Property<bool>>();

protected:
    Task<> OnShowingAsync() override;
    Task<> OnHidingAsync() override { return {}; }

private:
    void Build();
    void OnStart(Ref<QuestItem> item) { OnQuestItemStartClick(std::move(item)); }
    /// False when the price is short: then the window is gone and the shop or the advice is open.
    bool CheckPrice(const Ref<QuestData>& quest, bool hasPrice);
    Task<> FlyPrice(Ref<QuestItem> item);
    Task<> HideForStage();
    void SendStartFunnel(const std::string& questId);
    Task<> HandleAttemptToStartDecorationQuest(Ref<QuestItem> item, Ref<DecorationQuestScenarioDef> stage);
    Task<bool> ProcessQuestStageActivity(Ref<DecorationQuestScenarioDef> stage);
    /// Buys the stage as soon as an item is installed in its slot, while the selector is still open.
    void BuyWithItem(const Ref<QuestData>& quest, const std::string& slotId);
    void HandleAttemptToStartFinishDayQuest(const Ref<QuestItem>& item);
    void HandleAttemptToStartAnimationQuest(const Ref<QuestItem>& item);
    void BuyAndStart(const Ref<QuestData>& quest);
    void DestroyWindow() const;

    bool _isStarting = false;
    Inject<ResourcesData> _resources;
    Inject<Container> _instantiator;
    Inject<QuestsData> _questsData;
    Inject<QuestsController> _questsController;
    Inject<ITutorials> _tutorials;
    Inject<CommandExecutor> _commands;
    LazyInject<ISupportService> _support;
    Inject<SlotsData> _slotsData;
    Inject<SlotsController> _slotsController;
    Inject<BundlesLoadingRequestController> _bundles;
    Inject<IFunnelAnalyticsService> _funnel;
    Inject<IMainScreenElementsSource> _mainScreen;
};

} // namespace TansyBrook
