/*
 * Shows one album's pictures in a strip and pays the album's reward. The constructor picks the
 * template and records whether a reward is waiting, Setup fills the strip and the reward icons,
 * and the reward button marks, pays and animates in that order.
 */
#include "library/albums/collection_set_window.h"

#include "catalogue/collections/levels_collection_set_data.h"
#include "core/commands/command_executor.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "library/albums/album_tiles.h"
#include "library/picture_strip.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/rewards_controller.h"
#include "rewards/reward_drop_commands.h"
#include "rewards/reward_item.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CollectionSetWindow, Window) {
    PROPERTY(Album);
    PROPERTY(Strip);
    PROPERTY(Rewards);
    PROPERTY(PixelBucksReward);
    PROPERTY(IsRewardAvailable);
    PROPERTY(ShowConfettiParticlesProperty);
    PROPERTY(PlayRewardHideAnimationProperty);
    COMPUTED("CollectionName", self.Album->Name());
    COMPUTED("DescriptionHeader", self.Album->Description());
    COMPUTED("CompletedCount", self.Album->CompletedLevels->Count());
    COMPUTED("IsCompleted", self.Album->IsCompleted());
    COMPUTED("IsFromSubscription", self.Album->IsSubscriptionSet());
    COMMAND(OnRewardButtonClick);
    COMMAND(OnCloseButtonClick);
}

// The path is needed before any member exists, so GetWindowPath is static and reads the argument
// instead of Album.
CollectionSetWindow::CollectionSetWindow(Ref<LevelsCollectionSetData> album)
    : Window(GetWindowPath(*album), true),
      Album(album),
      IsRewardAvailable(album->IsCompleted() && !album->IsRewardReceived()),
      Rewards(New<Collection<IconRewardItem>>()) {}

// The subscription is checked first, so its albums keep their own window whatever the test says.
std::string CollectionSetWindow::GetWindowPath(const LevelsCollectionSetData& album) {
    if (album.IsSubscriptionSet())
        return "UI/CollectionSetWindow/SubscriptionCollectionSetWindow";
    return AbTestsData::ENERGY() ? "UI/CollectionSetWindow/CollectionSetRouletteWindow"
                                 : "UI/CollectionSetWindow/CollectionSetWindow";
}

// The tiles write into the strip's own list, so the strip has to exist first. The base setup runs
// last, when both lists are filled.
void CollectionSetWindow::Setup() {
    _strip = _container->Create<PictureStrip>("CollectionSet/ContinueButton");
    _tiles = _container->Create<AlbumTiles>(_strip->Levels, this);
    _tiles->Show(Album);
    for (const Ref<RewardDef>& reward : Album->Def->Rewards)
        Rewards->Add(New<IconRewardItem>(reward));
    Window::Setup();
}

void CollectionSetWindow::Dispose() {
    Window::Dispose();
    // Must come before the strip is disposed of.
    if (AbTestsData::ENERGY())
        _strip->MarkAllViewed();
    _strip->Dispose();
}

int CollectionSetWindow::PixelBucksReward() const {
    const Ref<RewardDef> reward = FindResourceReward(Album->Def->Rewards, ResourceType::PixelBucks);
    return reward ? reward->Amount() : 0;
}

// Asks the album itself, because IsRewardAvailable keeps its opening value after the payment.
Task<> CollectionSetWindow::OnRewardButtonClick() {
    if (Album->IsRewardReceived())
        co_return;
    ShowConfettiParticlesProperty->SetValue(true);
    // Marked first: a reward that fails half way must not let each further press pay those before it again.
    Album->SetIsRewardReceived(true);
    const RewardList& rewards = Album->Def->Rewards;
    _rewardsController->Apply(rewards, {EnumName(ResourceChangeReason::CollectionFinished), "CollectionSetWindow"});
    // The reward is already applied by now, so the effects only show it. The hide animation waits
    // for them to end.
    co_await _commands->Create<PlayCollectionSetRewardsDropEffectsCommand>(this, rewards)->Execute();
    PlayRewardHideAnimationProperty->SetValue(true);
}

} // namespace TansyBrook
