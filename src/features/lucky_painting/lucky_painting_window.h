// The lucky painting: face-down cards that each hide a picture. One is free; the others cost a rewarded ad.
#pragma once

#include "binding/animated_values.h"
#include "binding/collection.h"
#include "binding/linked_context.h"
#include "defs/daily_bonus/daily_bonuses_def.h"
#include "runtime/objects/event.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class BackButtonHandler;
class IAdsController;
class IGameStateController;
class LevelData;
class LevelItem;
class LevelItemFactory;
class LevelsCollectionData;
class LevelsData;
class RewardsController;

/// A card of the deck, with the picture on its face.
class LuckyPaintingItem final : public Context, public virtual IPageContext {
    DESCRIBED(LuckyPaintingItem);

public:
    LuckyPaintingItem(Ref<LevelData> data, Ref<LevelItem> painting);

    std::string TemplatePath() const override { return "UI/LuckyPainting/LuckyPaintingItem"; }
    /// Raises OnClickEvent while the card is interactive.
    void Select();
    /// Turns the card face up after `delay` real seconds. A failure is logged.
    Task<> FlipAsync(bool isSelected, float delay);
    /// Starts or stops the idle sway, each time from a new moment of it.
    void SetIdle(bool idle);
    void Dispose() override;

    const Ref<LevelData> Data;
    const Ref<LevelItem> Painting;
    const std::string Id;
    const Ref<Property<bool>> IdleProperty = New<Property<bool>>();
    const Ref<Property<float>> IdleOffsetProperty = New<Property<float>>();
    const Ref<Property<bool>> SelectedProperty = New<Property<bool>>();
    const Ref<Property<bool>> VisibleProperty = New<Property<bool>>(true);
    bool IsInteractive = false;
    const Ref<AnimationTriggerController> Flipping = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> Hiding = New<AnimationTriggerController>(2.0f);
    Event<Ref<LuckyPaintingItem>> OnClickEvent;
};

/// The card window. The back key is locked from the deal to the pick; after the pick the player leaves with the picked
/// picture or watches the ad for all the others. A deck with no card unlocks it at once and offers a close.
class LuckyPaintingWindow : public Window {
    DESCRIBED(LuckyPaintingWindow);

public:
    explicit LuckyPaintingWindow(LuckyPaintingDef def);

    /// True once a card is picked and paid, or once an empty deck is closed; false when the window went without.
    Task<bool> WaitForAcquisition() { co_return co_await _acquired.GetTask(); }
    Task<> TakeOne();
    Task<> TakeAll();
    /// Leaves a deck that has no card.
    void CloseEmpty();
    void Dispose() override;

    const Ref<Collection<LuckyPaintingItem>> Items = New<Collection<LuckyPaintingItem>>();
    const Ref<Property<bool>> IsAdAvailableProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsPickedProperty = New<Property<bool>>();
    /// The pictures are on their way out; the texts and buttons have gone.
    const Ref<Property<bool>> IsLeavingProperty = New<Property<bool>>();
    bool IsDeckEmpty = false;
    const Ref<AnimationTriggerController> DeckShowing = New<AnimationTriggerController>(10.0f);
    const Ref<AnimationTriggerController> TitleShowing = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> DescriptionSwitching = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> BackgroundHiding = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> ButtonsShowing = New<AnimationTriggerController>(5.0f);
    std::string TitleLocaleKey;

protected:
    LuckyPaintingWindow(std::string titleLocaleKey, LuckyPaintingDef def);

    virtual std::string FreeResourceChangeReason() const { return "MallLuckyPaintings"; }
    virtual std::string AdsResourceChangeReason() const { return "AdsMallLuckyPaintings"; }
    virtual std::string RewardsContext() const { return "LuckyPainting"; }
    virtual void OnActivation() {}
    /// After the picked card is paid, before anything is saved.
    virtual void OnPicked() {}
    /// When an empty deck is closed.
    virtual void OnClosedEmpty() {}
    virtual void OnTakeOne() {}
    virtual void OnTakeAll() {}

    Inject<IGameStateController> _state;

private:
    void Setup() override;
    void OnActiveChanged(bool isActive) override;
    void BuildDeck();
    Task<> Open();
    void OnCardClick(const Ref<LuckyPaintingItem>& card);
    Task<> Pick(Ref<LuckyPaintingItem> card);
    /// Out of full-screen, with the dark background fading.
    void Leave();
    Task<> FlyAway(std::vector<Ref<LuckyPaintingItem>> cards);
    /// As its picture leaves it.
    void HideCard(const std::string& id);
    void SetBackLocked(bool locked);
    /// False without a placement, and for one that the definitions lack.
    bool IsAdReady();

    Inject<Container> _container;
    Inject<LevelsData> _levels;
    Inject<LevelsCollectionData> _collections;
    Inject<RewardsController> _rewards;
    Inject<LevelItemFactory> _tiles;
    Inject<IAdsController> _ads;
    Inject<BackButtonHandler> _back;
    LuckyPaintingDef _def;
    RewardList _drop;
    TaskSource<bool> _acquired;
    bool _isBuilt = false;
    bool _isBackLocked = false;
    bool _isLeaving = false;
    int _selected = -1;
};

} // namespace TansyBrook
