// The offer of a set of pictures that the player composes: a few selections of candidates, one pick each, then the
// price of the picks.
#pragma once

#include <string>
#include <vector>

#include "binding/animated_values.h"
#include "binding/collection.h"
#include "binding/linked_context.h"
#include "runtime/values/date_time.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class HistoryWindowManager;
class IAnalyticsService;
class ILevelsCollectionController;
class IWindowsService;
class InAppsController;
class LevelData;
class LevelItem;
class LevelItemFactory;
class LevelsCollectionData;
class LevelsSetOfferPurchases;
class OfferViewEvent;
class PicturesSelectedEvent;
struct LevelsSetOfferDef;

/// One candidate of a selection: the picture's tile, which the player taps to pick it.
class SetChooseLevelItem final : public Context, public virtual IPageContext {
    DESCRIBED(SetChooseLevelItem);

public:
    static constexpr char Template[] = "UI/LevelsSetOfferWindow/LevelsSetChooseTemplate";

    explicit SetChooseLevelItem(Ref<TansyBrook::LevelData> level);

    std::string TemplatePath() const override { return Template; }
    const std::string& Id() const;
    const Ref<LevelItem>& Painting() const { return _painting; }

    /// Bound to the candidate's button.
    void Select() { OnClick.Raise(this); }
    void Dispose() override;

    const Ref<TansyBrook::LevelData> LevelData;
    const Ref<AnimationTriggerController> Hide = New<AnimationTriggerController>(1.0f);
    /// Sets the idle sway of each candidate apart from the others'.
    const float IdleOffset;
    Event<Ref<SetChooseLevelItem>> OnClick;

private:
    void Setup() override;

    Inject<LevelItemFactory> _tiles;
    Inject<LevelsCollectionData> _collections;
    Ref<LevelItem> _painting;
};

/// The picture shown in the purchase's result windows: the last pick.
class LevelsSetPurchaseIconContext final : public BasePageContext {
public:
    LevelsSetPurchaseIconContext(std::string templatePath, const std::vector<Ref<TansyBrook::LevelItem>>& tiles);

    /// None when nothing was picked.
    const Ref<TansyBrook::LevelItem> LevelItem;
};

/// The set is composed in selections of `ChooseFromCount` candidates that the player does not own; each pick flies
/// into the collected row, and after the last one the picks move onto the purchase panel with the product's price.
/// Buying gives exactly the picks. Closing asks first.
class LevelsSetOfferWindow final : public Window {
    DESCRIBED(LevelsSetOfferWindow);

public:
    static constexpr char NoInternetCode[] = "LSO";
    static constexpr char OfferId[] = "LevelsSetOffer";
    /// Real seconds from the first showing to the first selection.
    static constexpr double FirstSelectionDelay = 0.5;
    /// Real seconds between the flights of the picks onto the purchase panel.
    static constexpr double PrepurchaseFlightsInterval = 0.05;

    /// The localisation key of the message above the candidates once `collectedCount` picks have landed.
    static std::string PickMessageFor(int collectedCount);

    LevelsSetOfferWindow(bool isOpenedAutomatically, std::string context);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    bool LockInputSystemWhileActivityChanged() const override { return true; }

    Task<> OnPurchaseButtonClick();
    Task<> OnCloseButtonClick();
    void Dispose() override;

    const Ref<Collection<SetChooseLevelItem>> ChooseItems = New<Collection<SetChooseLevelItem>>();
    const Ref<Collection<LevelItem>> CollectedItems = New<Collection<LevelItem>>();
    const Ref<Collection<LevelItem>> PurchaseItems = New<Collection<LevelItem>>();
    const Ref<Property<bool>> ShowTutorialProperty = New<Property<bool>>();
    const Ref<Property<int>> CollectedItemsCountProperty = New<Property<int>>();
    const Ref<Property<bool>> ShowPrepurchasePanelProperty = New<Property<bool>>();
    const Ref<Property<std::string>> PickMessageProperty = New<Property<std::string>>();
    /// The store's price; empty while it has none.
    std::string Cost;
    /// The crossed-out price that the discount is taken from.
    std::string FakeCost;
    int DropSetSize = 0;

private:
    /// Throws when the library offers no set, or its definition cannot work.
    void Setup() override;
    void OnActiveChanged(bool isActive) override;
    void EnsureInitialized();
    Task<> SendViewWhenDestroyed();
    Task<> StartFirstSelection();
    bool TryDropNextSelectionSet();
    Task<> ItemClickEventHandler(Ref<SetChooseLevelItem> picked);
    Task<> PlayDropEffect(Ref<SetChooseLevelItem> picked);
    Task<> PlayPrepurchaseEffects();
    Task<> ProcessSuccessfulPurchase();
    void UpdatePickMessage();
    void ClearChooseItems();
    Ref<LevelsSetPurchaseIconContext> PurchaseIcon() const;
    std::vector<std::string> PurchaseIds() const;

    Inject<IWindowsService> _windows;
    Inject<LevelsCollectionData> _collections;
    Inject<ILevelsCollectionController> _levelsController;
    Inject<LevelItemFactory> _tiles;
    Inject<Container> _container;
    Inject<InAppsController> _inApps;
    Inject<IAnalyticsService> _analytics;
    Inject<HistoryWindowManager> _history;
    Inject<LevelsSetOfferPurchases> _purchases;
    const bool _isOpenedAutomatically;
    const std::string _context;
    Ref<LevelsSetOfferDef> _offer;
    bool _isInitialized = false;
    std::vector<Ref<TansyBrook::LevelData>> _preparedLevels;
    std::vector<Task<>> _hideChoosingItemsTasks;
    bool _hasRewards = false;
    Ref<PicturesSelectedEvent> _analyticsEvent;
    Ref<OfferViewEvent> _viewEvent;
    DateTime _selectionStartTime;
    bool _isPurchaseProcessing = false;
    bool _isPurchased = false;
};

/// Asks whether to leave the offer, which loses the picks.
class LevelsSetOfferCancelWindow final : public Window {
public:
    LevelsSetOfferCancelWindow() : Window("UI/LevelsSetOfferWindow/LevelsSetOfferCancelWindow", true) {}

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    bool LockInputSystemWhileActivityChanged() const override { return true; }

    void Initialize(Callback<void()> confirmationAction) { _confirmationAction = std::move(confirmationAction); }
    void OnConfirmButtonClick();
    void OnCloseButtonClick() { Destroy(); }

private:
    Callback<void()> _confirmationAction;
};

} // namespace TansyBrook
