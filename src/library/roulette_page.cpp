/*
 * Runs the roulette page: the middle picture of the controller's strip is the offer, and the
 * player pays gameplay energy to swap it or to start it. FillStrip sets the offer and derives the
 * locks, the tiles and the subscribe button from it; Setup, a roll and FollowOffer lead there.
 * Both payments fly the energy first and spend it afterwards, with a flag changed before the wait
 * so that a second tap does nothing. A start adds the picture to the collection, destroys the
 * window and begins the level.
 */
#include "library/roulette_page.h"

#include "analytics/analytics_service.h"
#include "analytics/events/picture_events.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_item.h"
#include "core/commands/command_executor.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "defs/quests/tutorial_names.h"
#include "level/gameplay_energy/gameplay_energy_controller.h"
#include "level/level_commands.h"
#include "level/start/payment.h"
#include "level/story_game_mode.h"
#include "library/empty_feed_state.h"
#include "library/feed_filter.h"
#include "library/levels_feed_window.h"
#include "main_screen/entry_points.h"
#include "model/gameplay_energy/gameplay_energy_data.h"
#include "model/liveops/subscription_data.h"
#include "model/quests/tutorials_interface.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_ids.h"
#include "ui/windows/sound_player.h"

namespace TansyBrook {
namespace {

using namespace FunnelShortcuts;

// A null level has no rarity, so the checks built on this are false for an empty offer.
bool HasRarity(const Ref<LevelData>& level, RarityState rarity) {
    return level && level->Def->Rarity == EnumName(rarity);
}

bool IsPremium(const Ref<LevelData>& level) {
    return HasRarity(level, RarityState::Premium);
}

/// Shared by every page of the run, and not saved.
struct RollsSeen {
    bool IsPictureRolled = false;
};

// The sound names run one tier behind the rarities: Rare plays UNCOMMON, Epic plays RARE and
// Legendary plays EPIC. Premium has its own sound, and whatever is left, a null level included,
// gets the common one.
uint32_t DropSoundOf(const Ref<LevelData>& level) {
    using namespace SoundIds::EVENTS;
    if (HasRarity(level, RarityState::Rare))
        return SFX_ROULETTE_PICTURE_UNCOMMON;
    if (HasRarity(level, RarityState::Epic))
        return SFX_ROULETTE_PICTURE_RARE;
    if (HasRarity(level, RarityState::Legendary))
        return SFX_ROULETTE_PICTURE_EPIC;
    return IsPremium(level) ? SFX_ROULETTE_PICTURE_PREMIUM : SFX_ROULETTE_PICTURE_COMMON;
}

} // namespace

DESCRIBE(DefaultCollectionSetRoulettePage, LevelsFeedWindowPage) {
    PROPERTY(Levels);
    PROPERTY(Resources);
    PROPERTY(EmptyState);
    PROPERTY(CanBeRolledProperty);
    PROPERTY(RollInProgressProperty);
    PROPERTY(StartGameplayEnergyCostProperty);
    PROPERTY(RollPriceProperty);
    PROPERTY(HasEnoughGameplayEnergyToStartProperty);
    PROPERTY(HasEnoughGameplayEnergyToRollProperty);
    PROPERTY(ShowRollHintProperty);
    PROPERTY(ShowSubscribeProperty);
    PROPERTY(ExtendedRollingProperty);
    PROPERTY(PlaySlideAnimationProperty);
    COMMAND(OnRollPaintButtonClick);
    COMMAND(OnStartButtonClick);
    COMMAND(OnSubscriptionButtonClick);
    COMMAND(OnRouletteDragEnding);
    COMMAND(OnMallButtonClick);
}

DefaultCollectionSetRoulettePage::DefaultCollectionSetRoulettePage(const Ref<LevelsFeedWindow>& window)
    : LevelsFeedWindowPage("UI/LevelsFeedWindow/LevelsFeedRoulettePage", window),
      Levels(New<Collection<LevelItem>>()) {}

void DefaultCollectionSetRoulettePage::Setup() {
    const Ref<LevelsCollectionSetData> album = _collectionsData->GetDefaultCollection();
    album->SetIsViewed(true);
    FillStrip();
    // The filter's list is ignored: its callback only prompts a comparison of the offer with the
    // controller's current picture.
    _filter = New<LevelItemsCollectionFilter>(
        album, LevelItemsCollectionFilter::ResultCallback(this, [this](const LevelList&) { FollowOffer(); }));
    _emptyState = _container->Create<EmptyLevelsFeedStateHandler>(Levels, _filter);

    UpdateGameplayEnergyValues();
    const Ref<ResourceData> energy = _resources->GameplayEnergy();
    energy->AmountProperty->OnChange.Subscribe(this, &DefaultCollectionSetRoulettePage::UpdateGameplayEnergyValues);
    energy->IsInfiniteProperty->OnChange.Subscribe(this, &DefaultCollectionSetRoulettePage::UpdateGameplayEnergyValues);
    // Without an offer the sound choice would fall back to the common one, so an empty roulette is
    // kept silent.
    if (_offer && !_data->RouletteShown)
        PlayLevelDropSound(_gameDef->GameplayEnergy->OpenDropSoundDelay);
}

void DefaultCollectionSetRoulettePage::Dispose() {
    // The empty-state handler was built on the filter, so it goes first.
    _emptyState->Dispose();
    _filter->Dispose();
    ClearTiles(*Levels);
}

Ref<ResourcesData> DefaultCollectionSetRoulettePage::Resources() const {
    return _resources.Get();
}

void DefaultCollectionSetRoulettePage::SetVisible(bool visible) {
    LevelsFeedWindowPage::SetVisible(visible);
    if (visible) {
        // The controller's picture may have changed while the page was hidden.
        FollowOffer();
        _emptyState->ScheduleStateUpdate();
    } else {
        _emptyState->CancelUpdate();
        ShowRollHintProperty->SetValue(false);
    }
}

/// The start window, opened from another page, can change the offer too.
void DefaultCollectionSetRoulettePage::FollowOffer() {
    // Once a picture is being started the offer is frozen: OnStartButtonClick resets the
    // controller's current picture and still needs the old one for the collection and the level.
    // With no offer, each call tries to fill the strip again.
    if (!_isStarted && (!_offer || _offer->Idx != _data->CurrentLevelIdx))
        FillStrip();
}

void DefaultCollectionSetRoulettePage::FillStrip() {
    const LevelList strip = _controller->GetLevelsToShow();
    // Five pictures give index 2, the third; an empty list gives 0, which is then not used.
    const int middle = static_cast<int>(strip.size()) / 2;
    _offer = strip.empty() ? nullptr : strip[middle];
    // A subscriber has nothing locked, and a lesson's offer is not locked either, but in the lesson of the gift.
    const bool isSubscriber = _subscription->HasSubscription();
    const bool isTutorial = _tutorials && _tutorials->IsPlaying();
    // True outside lessons and in the gift lesson, false in the others. For a player with no
    // subscription, those other lessons therefore hide the subscribe button and leave a premium
    // offer unlocked, while its premium neighbours stay locked.
    const bool tutorialAllows = !isTutorial || _tutorials->CheckTutorialPlaying(TutorialNames::Energy_5_Gift_Energy);
    ShowSubscribeProperty->SetValue(tutorialAllows && IsPremium(_offer) && !isSubscriber);
    ExtendedRollingProperty->SetValue(isTutorial &&
                                      _tutorials->CheckTutorialPlaying(TutorialNames::Energy_2_Bed_Decoring));
    if (!_offer)
        return ClearTiles(*Levels);

    for (const Ref<LevelData>& level : strip) {
        level->IsPremiumLocked = IsPremium(level) && !isSubscriber && (level != _offer || tutorialAllows);
        level->IsSelectedLevel = level == _offer;
    }
    // When tiles exist only the middle one is replaced, and the neighbours keep theirs even if the
    // new list differs. The index comes from the new list but is used on the old tiles, so the
    // strip's length has to stay the same between fills.
    if (Levels->HasItems()) {
        Levels->At(middle)->Dispose();
        Levels->RemoveAt(middle);
        Levels->Insert(middle, _tiles->Create(_offer));
    } else {
        for (const Ref<LevelData>& level : strip)
            Levels->Add(_tiles->Create(level));
    }
    for (const Ref<LevelItem>& tile : *Levels)
        tile->HasPremiumShinyProperty->SetValue(tile->LevelData == _offer && !HasRarity(_offer, RarityState::Common));
    CountView();
}

// Needs an offer, which FillStrip has checked. The funnel event goes out on each fill with a
// premium offer, while the total grows only when the id differs from the last one viewed: after A,
// showing A, B, B, A adds 2.
void DefaultCollectionSetRoulettePage::CountView() {
    if (IsPremium(_offer))
        _funnels->Send(FtueNewMeta::PremiumPictureRuletteView);
    if (std::exchange(_data->LastViewedLevel, _offer->Def->Id) != _offer->Def->Id)
        ++_data->TotalLevelViews;
}

void DefaultCollectionSetRoulettePage::UpdateGameplayEnergyValues() {
    const GameplayEnergyDef& def = *_gameDef->GameplayEnergy;
    StartGameplayEnergyCostProperty->SetValue(def.PaintStartPrice);
    RollPriceProperty->SetValue(def.RollPrice);
    HasEnoughGameplayEnergyToStartProperty->SetValue(_resources->GameplayEnergy()->HasEnough(def.PaintStartPrice));
    HasEnoughGameplayEnergyToRollProperty->SetValue(_resources->GameplayEnergy()->HasEnough(def.RollPrice));
}

void DefaultCollectionSetRoulettePage::PlayLevelDropSound(float delay) {
    _sounds->Play(DropSoundOf(_offer), delay);
}

Task<> DefaultCollectionSetRoulettePage::OnRollPaintButtonClick() {
    ShowRollHintProperty->SetValue(false);
    const int price = _gameDef->GameplayEnergy->RollPrice;
    // The payment check stands last because it can offer the shop, which is pointless while the
    // strip is rolling or a picture is already starting.
    if (!_offer || _isStarted || !CanBeRolledProperty->GetValue() ||
        !CanPayOrOfferShop(_container, ResourceType::GameplayEnergy, price))
        co_return;
    // Read before FillStrip replaces the offer, since the event at the end describes the picture
    // that was rolled away.
    const bool wasPremium = IsPremium(_offer);
    if (wasPremium)
        _funnels->Send(FtueNewMeta::PremiumPictureChanged);
    // Lowered before the wait, so a tap on roll or start during the flight is refused.
    CanBeRolledProperty->SetValue(false);
    RollInProgressProperty->SetValue(true);
    co_await FlyToButton(_container, ResourceType::GameplayEnergy, price, "LevelsFeedWindow/RollPaintButton");
    GameLocal<RollsSeen>().IsPictureRolled = true;

    // The odds of a premium picture go by the energy that the player has before paying.
    _controller->ResetCurrentLevel();
    FillStrip();
    const Ref<ResourceData> energy = _resources->GameplayEnergy();
    if (!_offer) {
        // There was nothing to roll to, so the counter gets back what flew out of it.
        energy->DisplayAmountProperty->SetValue(energy->Amount());
        co_return;
    }
    PlayLevelDropSound(_gameDef->GameplayEnergy->RollDropSoundDelay);
    energy->Spend(price, {ResourceChangeReasons::ChangePicture, {}});
    // The counter is raised first, so the event's number includes this roll; a roll that found
    // nothing returns earlier and is not counted.
    _analytics->SendEvent<PictureChangeEnergyEvent>(++_data->RollClickedTotal, wasPremium);
}

Task<> DefaultCollectionSetRoulettePage::OnStartButtonClick() {
    const int price = _gameDef->GameplayEnergy->PaintStartPrice;
    if (!_offer || _isStarted || !CanBeRolledProperty->GetValue() ||
        !CanPayOrOfferShop(_container, ResourceType::GameplayEnergy, price))
        co_return;
    // Nothing in this class clears the flag again, so one page can pay for one start at most.
    _isStarted = true;
    if (_tutorials && _tutorials->CheckTutorialPlaying(TutorialNames::Energy_5_Gift_Energy))
        _funnels->Send(GameLocal<RollsSeen>().IsPictureRolled ? FtueNewMeta::FirstIndependentPictureStartWithChange
                                                              : FtueNewMeta::FirstIndependentPictureStartWithNoChange);
    _data->ConsecutivePicturesViews = 0;
    co_await FlyToButton(_container, ResourceType::GameplayEnergy, price, "LevelsFeedWindow/StartButton");

    const std::string reason = ResourceChangeReasons::LevelsRouletteStart;
    _resources->GameplayEnergy()->Spend(price, {reason, {}});
    // The controller gets a new current picture here, while _offer still names the one that was
    // paid for.
    _controller->ResetCurrentLevel();
    _collections->Add({_offer}, nullptr, {reason, reason});
    _window->Destroy();
    _commands->Execute<StartLevelCommand>(_gameModes->Create(_offer));
}

Task<> DefaultCollectionSetRoulettePage::OnSubscriptionButtonClick() {
    _funnels->Send(FtueNewMeta::PremiumPictureCrownButtonTap);
    co_await _subscriptionWindows->ShowWindow("levels_feed");
    _funnels->Send(FtueNewMeta::PremiumPictureSubscriptionWindowView);
}

Task<> DefaultCollectionSetRoulettePage::OnMallButtonClick() {
    co_await _mall->Show(IMallWindows::PicturesStorePath);
}

// Reached when the player ends a drag of the roulette; a tap on roll or hiding the page takes the
// hint away.
void DefaultCollectionSetRoulettePage::ShowRollHint() {
    ShowRollHintProperty->SetValue(true);
    if (IsPremium(_offer))
        _funnels->Send(FtueNewMeta::PremiumPictureChangeHint);
}

} // namespace TansyBrook
