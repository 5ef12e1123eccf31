/*
 * Deals a deck with one card for each usable picture reward, lets the player pick one for free and
 * offers the rest for an ad. Open builds the deck and makes the cards clickable, Pick pays and
 * saves the chosen reward, and TakeOne or TakeAll flies the cards out and destroys the window.
 * _drop and Items run in parallel, so _selected indexes both. _isLeaving admits one way out at a
 * time, and _acquired tells a waiting caller how it ended.
 */
#include "features/lucky_painting/lucky_painting_window.h"

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/level_item.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "defs/catalogue/level_mutators.h"
#include "defs/catalogue/levels_collection_def.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/ads/ads_controller.h"
#include "persistence/game_state_controller.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/windows/back_button_handler.h"

namespace TansyBrook {
namespace {

/// Real seconds between one card and the next as they turn, leave or fly.
constexpr float CardStep = 0.225f;

} // namespace

DESCRIBE(LuckyPaintingItem, Context) {
    PROPERTY(Painting);
    PROPERTY(Id);
    PROPERTY(IdleProperty);
    PROPERTY(IdleOffsetProperty);
    PROPERTY(SelectedProperty);
    PROPERTY(VisibleProperty);
    PROPERTY(IsInteractive);
    PROPERTY(Flipping);
    PROPERTY(Hiding);
    COMMAND(Select);
}

DESCRIBE(LuckyPaintingWindow, Window) {
    PROPERTY(Items);
    PROPERTY(IsAdAvailableProperty);
    PROPERTY(IsPickedProperty);
    PROPERTY(IsLeavingProperty);
    PROPERTY(IsDeckEmpty);
    PROPERTY(DeckShowing);
    PROPERTY(TitleShowing);
    PROPERTY(DescriptionSwitching);
    PROPERTY(BackgroundHiding);
    PROPERTY(ButtonsShowing);
    PROPERTY(TitleLocaleKey);
    COMMAND(TakeOne);
    COMMAND(TakeAll);
    COMMAND(CloseEmpty);
}

// Id is read from the member Data, since the parameter has been moved from; Data must therefore be
// declared before Id.
LuckyPaintingItem::LuckyPaintingItem(Ref<LevelData> data, Ref<LevelItem> painting)
    : Data(std::move(data)), Painting(std::move(painting)), Id(Data->Def->Id) {}

// Needs both the flag that Open sets and a subscriber, so clicks do nothing while the deck appears
// and again after the first pick.
void LuckyPaintingItem::Select() {
    if (IsInteractive && OnClickEvent.HasSubscribers())
        OnClickEvent.Raise(this);
}

void LuckyPaintingItem::SetIdle(bool idle) {
    // Each card gets a random offset, so that the cards do not idle in step.
    IdleOffsetProperty->SetValue(Random::Shared().Value());
    IdleProperty->SetValue(idle);
}

// Catches its own exceptions because Pick starts the other cards' flips without awaiting them.
Task<> LuckyPaintingItem::FlipAsync(bool isSelected, float delay) {
    try {
        SelectedProperty->SetValue(isSelected);
        SetIdle(false);
        co_await Flipping->AnimateAsync(delay);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void LuckyPaintingItem::Dispose() {
    // The card owns the tile it was built with, so the tile goes with it.
    if (Painting)
        Painting->Dispose();
    Context::Dispose();
}

LuckyPaintingWindow::LuckyPaintingWindow(LuckyPaintingDef def)
    : LuckyPaintingWindow("ui.lootbox.luckypicture", std::move(def)) {}

LuckyPaintingWindow::LuckyPaintingWindow(std::string titleLocaleKey, LuckyPaintingDef def)
    : Window("UI/LuckyPainting/LuckyPaintingWindow"), TitleLocaleKey(std::move(titleLocaleKey)), _def(std::move(def)) {}

void LuckyPaintingWindow::Setup() {
    Window::Setup();
    SetFullscreen(true);
}

void LuckyPaintingWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        Open();
}

void LuckyPaintingWindow::BuildDeck() {
    // The window can become active more than once, but its cards are made a single time.
    if (std::exchange(_isBuilt, true))
        return;
    if (!_def.Drop) {
        // Without a drop the list stays empty, IsDeckEmpty becomes true and CloseEmpty is the way
        // out.
        Log::Error("Failed to retreive levels for LuckyPainting from def.");
    } else {
        _drop = RewardDefUtils::Unpack(_def.Drop);
    }
    for (const Ref<RewardDef>& reward : _drop) {
        const auto pictures = reward.As<LevelsCollectionRewardDef>();
        if (!pictures) {
            Log::Error(Format("Wrong reward type: {0}", reward ? reward->ClassName() : std::string("null")));
            continue;
        }
        pictures->Context = RewardsContext();
        const LevelList& levels = _levels->Levels();
        // A reward stands for the first of its ids. One with no ids, or with an id that no level
        // has, makes no card.
        const auto level = std::ranges::find_if(levels, [&](const Ref<LevelData>& candidate) {
            return !pictures->LevelsIds.empty() && candidate->Def->Id == pictures->LevelsIds.front();
        });
        if (level == levels.end())
            continue;
        // A card's face shows the picture as the albums pay it, though the player does not own it yet.
        if (const Ref<LevelDataMutatorDef> mutator = _collections->Def()->LevelsDataMutator)
            mutator->Apply(*level);
        const auto card = New<LuckyPaintingItem>(*level, _tiles->Create(*level));
        card->OnClickEvent.Subscribe(this, &LuckyPaintingWindow::OnCardClick);
        Items->Add(card);
    }
    // A card pays the reward of its own position, so rewards that made no card leave the list.
    std::erase_if(_drop, [this](const Ref<RewardDef>& reward) {
        // If the rewards are A, B, C and B made no card, the cards are A, C. Removing B puts C at
        // index 1 in both lists; otherwise picking the second card would pay B.
        const auto pictures = reward.As<LevelsCollectionRewardDef>();
        return !pictures || std::ranges::none_of(Items->Items(), [&](const Ref<LuckyPaintingItem>& card) {
            return !pictures->LevelsIds.empty() && card->Id == pictures->LevelsIds.front();
        });
    });
    IsDeckEmpty = Items->Count() == 0;
}

void LuckyPaintingWindow::SetBackLocked(bool locked) {
    // Forwards only real changes, so Pick and Dispose may both unlock without the second call
    // reaching the handler.
    if (std::exchange(_isBackLocked, locked) != locked)
        _back->SetLocked(locked);
}

Task<> LuckyPaintingWindow::Open() {
    try {
        BuildDeck();
        // Stops before the back key is locked, since an empty deck has no pick that would release
        // it.
        if (IsDeckEmpty)
            co_return;
        SetBackLocked(true);
        OnActivation();
        // Settles whether the button is offered; TakeAll asks again, because an ad can run out
        // while the player chooses.
        const bool isAdAvailable = IsAdReady();
        IsAdAvailableProperty->SetValue(isAdAvailable);
        if (isAdAvailable)
            _ads->SendIncreasedAdPlacementView(_def.AdPlacementId);
        co_await DeckShowing->AnimateAsync();
        for (const Ref<LuckyPaintingItem>& card : Items->Items())
            card->SetIdle(true);
        // Clicks are accepted once the deck has appeared, without waiting for the title.
        for (const Ref<LuckyPaintingItem>& card : Items->Items())
            card->IsInteractive = true;
        co_await TitleShowing->AnimateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

bool LuckyPaintingWindow::IsAdReady() {
    if (Trim(_def.AdPlacementId).empty())
        return false;
    try {
        return _ads->IsAdAvailable(_def.AdPlacementId, false);
    } catch (const std::out_of_range& error) {
        // A placement that the definitions lack only takes the offer of the other cards away.
        Log::Warning(error.what());
        return false;
    }
}

void LuckyPaintingWindow::OnCardClick(const Ref<LuckyPaintingItem>& card) {
    // All cards are unsubscribed before anything else happens, so a second click cannot pay a
    // second card.
    for (const Ref<LuckyPaintingItem>& each : Items->Items())
        each->OnClickEvent.UnsubscribeAll(this);
    Pick(card);
}

Task<> LuckyPaintingWindow::Pick(Ref<LuckyPaintingItem> card) {
    try {
        _selected = Items->IndexOf(card);
        Items->SelectItem(_selected);
        // The reward is applied and saved before the first animation, so a window closed halfway
        // through the flips costs the player nothing.
        _rewards->Apply(_drop.at(_selected), {FreeResourceChangeReason(), RewardsContext()});
        OnPicked();
        _state->Save(false);
        IsPickedProperty->SetValue(true);
        _acquired.SetResult(true);
        co_await card->FlipAsync(true, 0);
        // The picked card turns first and is awaited. The others then start 0, 0.225, 0.45 seconds
        // later and so on, overlapping.
        float delay = 0;
        for (const Ref<LuckyPaintingItem>& other : Items->Items()) {
            if (other != card) {
                other->FlipAsync(false, delay);
                delay += CardStep;
            }
        }
        // From here on the player may leave with the back key, as the pick is already stored.
        SetBackLocked(false);
        co_await DescriptionSwitching->AnimateAsync();
        co_await ButtonsShowing->AnimateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void LuckyPaintingWindow::CloseEmpty() {
    // The deck is tested first, so a call on a filled deck does not set the leaving flag and block
    // the other exits.
    if (!IsDeckEmpty || std::exchange(_isLeaving, true))
        return;
    OnClosedEmpty();
    _acquired.SetResult(true);
    Destroy();
}

Task<> LuckyPaintingWindow::TakeOne() {
    // A negative index means that nothing is picked yet. The test precedes the exchange, so an
    // early tap leaves the flag alone.
    if (_selected < 0 || std::exchange(_isLeaving, true))
        co_return;
    try {
        OnTakeOne();
        Leave();
        const Ref<LuckyPaintingItem> picked = Items->At(_selected);
        float delay = 0;
        for (const Ref<LuckyPaintingItem>& card : Items->Items()) {
            if (card != picked) {
                // The cards left behind fade in steps without being awaited; only the picked one
                // flies.
                card->Hiding->Animate(delay);
                delay += CardStep;
            }
        }
        co_await FlyAway({picked});
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Outside the try block, so the window also closes after a failed animation.
    Destroy();
}

Task<> LuckyPaintingWindow::TakeAll() {
    // The flag is only read here, because the checks that follow can still refuse and must leave
    // TakeOne usable.
    if (_selected < 0 || _isLeaving)
        co_return;
    if (Trim(_def.AdPlacementId).empty()) {
        Log::Error("[LuckyPaintingDef] AdPlacementId is null or empty");
        co_return;
    }
    try {
        if (!IsAdReady())
            co_return;
        // Set before the ad is awaited, which keeps TakeOne and a second TakeAll out while it
        // plays.
        _isLeaving = true;
        const std::optional<AdOutcome> ad = co_await _ads->ShowAdAsync(_def.AdPlacementId, false);
        if (!ad || !ad->IsViewed()) {
            // An ad that was not viewed gives the choice back: the window stays and the player can
            // still take the one card or try again.
            _isLeaving = false;
            co_return;
        }
        OnTakeAll();
        for (int index = 0; index < std::ssize(_drop); ++index) {
            // Pick has already paid the selected reward. With three rewards and _selected at 1,
            // this pays 0 and 2.
            if (index != _selected)
                _rewards->Apply(_drop[index], {AdsResourceChangeReason(), RewardsContext()});
        }
        _state->Save(false);
        Leave();
        // The picked card leads the flight, and the others follow in deck order.
        std::vector<Ref<LuckyPaintingItem>> cards{Items->At(_selected)};
        for (const Ref<LuckyPaintingItem>& card : Items->Items()) {
            if (card != cards.front())
                cards.push_back(card);
        }
        co_await FlyAway(cards);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    Destroy();
}

// The shared start of both exits. The background animation runs alongside the flights and is not
// awaited.
void LuckyPaintingWindow::Leave() {
    SetFullscreen(false);
    IsLeavingProperty->SetValue(true);
    BackgroundHiding->Animate();
}

Task<> LuckyPaintingWindow::FlyAway(std::vector<Ref<LuckyPaintingItem>> cards) {
    std::vector<Task<>> flights;
    std::vector<Ref<LevelItem>> tiles;
    for (int index = 0; index < std::ssize(cards); ++index) {
        const Ref<LuckyPaintingItem> card = cards[index];
        // The flight carries a tile of its own, because the card keeps and disposes the one it
        // shows. These extra tiles belong to this method and are held in the list until every
        // flight has ended.
        const Ref<LevelItem> tile = _tiles->Create(card->Data);
        tiles.push_back(tile);
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->Initialize(this)
            .SetContext(tile)
            .SetEffectKey("ResourceEffects/PictureToPoint")
            .SetSource("LuckyPaintingWindow/" + card->Id)
            .AddSourceCallback({this, [this, id = card->Id](std::optional<int>) { HideCard(id); }})
            .AddFallbackSource(ScreenPosition::Center)
            .SetTarget(TweenTargets::PlayButton)
            .AddFallbackTarget(ScreenPosition::BottomRight);
        if (index > 0)
            flight->AddDelay(DelayRealtime(CardStep));
        flights.push_back(flight->RunAsync());
    }
    co_await WhenAll(std::move(flights));
    co_await DelayRealtime(0.3);
    for (const Ref<LevelItem>& tile : tiles)
        tile->Dispose();
}

// Called from a flight's source callback, which holds the id by value since it can run after the
// loop that made it.
void LuckyPaintingWindow::HideCard(const std::string& id) {
    for (const Ref<LuckyPaintingItem>& card : Items->Items()) {
        if (card->Id == id)
            card->VisibleProperty->SetValue(false);
    }
}

void LuckyPaintingWindow::Dispose() {
    // The window may go before Pick has released the back key, and the lock must not outlive it.
    SetBackLocked(false);
    // A window that goes without a pick or CloseEmpty reports false here, so whoever waits for the
    // result is not left hanging.
    _acquired.SetResult(false);
    for (const Ref<LuckyPaintingItem>& card : Items->Items())
        card->Dispose();
    Items->Clear();
    Window::Dispose();
}

} // namespace TansyBrook
