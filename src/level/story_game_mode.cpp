/*
 * Settles what happens when a picture ends: it builds the result, works out the payout and hands
 * it over. EndGame has CalculateRewards build every list before the first one is applied, so
 * nothing already paid can alter what is still being worked out. The lists stay separate until the
 * end because each is applied under its own source, and only the result and the analytics get the
 * merged total.
 */
#include "level/story_game_mode.h"

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/time/time_provider.h"
#include "defs/catalogue/level_def.h"
#include "defs/quests/tutorial_names.h"
#include "model/happy_hours/happy_hours_data.h"
#include "model/leagues/leagues_data.h"
#include "model/piggy_bank/piggy_bank_access.h"
#include "model/piggy_bank/piggy_bank_gold_reward.h"
#include "model/quests/tutorials_interface.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/reward_tally.h"
#include "model/rewards/rewards_controller.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/gameplay/core_gameplay.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {
namespace {

constexpr int LessonStars = 4;

// The source goes in twice, as the operation's own source and as the "bonus_source" parameter.
// Base rewards are applied without that parameter.
AdditionalOperationInfo BonusFrom(const std::string& source) {
    return {ResourceChangeReasons::LevelCompleted, source, {{"bonus_source", source}}};
}

} // namespace

// HappyHoursMultiplier is not used here, since the happy hours list already holds multiplied
// amounts.
RewardList EndGameRewards::TotalRewards() const {
    RewardList all = BaseRewards;
    all.insert(all.end(), HappyHoursRewards.begin(), HappyHoursRewards.end());
    all.insert(all.end(), BuffRewards.begin(), BuffRewards.end());
    return RewardDefUtils::Group(all);
}

std::string LevelsCollectionStoryGameMode::GetName() const {
    // A picture that came without a translated name still has the one its file gives.
    const std::string key = "ui.picture." + _level->Def->Id;
    return _localization->GetLocalization(key) ? _localization->Localize(key) : _level->Def->Name;
}

StartGameResult LevelsCollectionStoryGameMode::StartGame() {
    return {_level, _level->ProgressState};
}

// A run that is not completed returns early with its flags only: nothing is paid, the picture
// stays in its collection and the last playing time is untouched.
Ref<EndGameResult> LevelsCollectionStoryGameMode::EndGame(bool isCompleted, bool isFailed) {
    const auto result = New<EndGameResult>();
    result->IsCompleted = isCompleted;
    result->IsFailed = isFailed;
    // Depends on failure alone, so leaving a picture half way without failing still asks for its
    // progress to be saved.
    result->SaveResults = !isFailed;
    if (!isCompleted)
        return result;

    // A file that says "completed" beside a state that does not would reset the picture at the next start.
    _level->HoldProgressFile();
    _state->AfterSave.Subscribe(_level, &LevelData::ReleaseProgressFile);
    _collections->MoveLevelToCompletedCollection(_level);

    const EndGameRewards rewards = CalculateRewards(BuffMultiplier());
    // Taken from the base list, so it leaves out the gold of happy hours and buffs.
    if (const Ref<RewardDef> gold = FindResourceReward(rewards.BaseRewards, ResourceType::Gold))
        result->BaseGoldAmount = gold->Amount();
    _rewards->Apply(rewards.BuffRewards, BonusFrom("buff"));
    _rewards->Apply(rewards.BaseRewards, {ResourceChangeReasons::LevelCompleted, "reward"});
    _rewards->Apply(rewards.HappyHoursRewards, BonusFrom("happy_hours"));
    result->Rewards = rewards.TotalRewards();
    AnalyticsCoreCollector::RegisterRewardEarn(result->Rewards);
    _lobby->SetLastPlayingTime(_time->GetUtcTime());
    return result;
}

// The first active gold buff decides and further ones are not combined with it. 1 stands for no
// buff.
float LevelsCollectionStoryGameMode::BuffMultiplier() const {
    for (const Ref<IPaintingBuff>& buff : _gameplay->Buffs()) {
        if (const auto gold = buff.As<GoldMultiplierBuff>(); gold && gold->IsActive)
            return gold->Multiplier;
    }
    return 1;
}

EndGameRewards LevelsCollectionStoryGameMode::CalculateRewards(float buffMultiplier) const {
    RewardList base;
    // The rewards are cloned because the steps below change them, and the definition must keep its
    // own values for the next game.
    for (const Ref<RewardDef>& reward : RewardDefUtils::Unpack(_level->Def->Reward)) {
        if (_rewards->CanBeApplied(reward))
            base.push_back(reward->Clone());
    }
    // Comes before the roll and the "OneTime" check, so rewards added by the gameplay go through
    // both.
    _gameplay->ModifyBaseGameRewards(base);
    for (const Ref<RewardDef>& reward : base) {
        if (const auto random = reward.As<IRandomReward>())
            random->Randomize();
    }
    if (_level->IsFinished())
        std::erase_if(base, [](const Ref<RewardDef>& reward) { return RewardDefUtils::HasTag(reward, "OneTime"); });

    EndGameRewards rewards{.BaseRewards = RewardDefUtils::Group(base)};
    // During happy hours each base reward but the stars comes again, multiplied by what the hours add.
    if (Ref<HappyHoursInstanceData> happyHours; _happyHours->TryGetCurrent(happyHours)) {
        // With a multiplier of 3, a base reward of 10 gold adds 20 here, for 30 in all. Rewards
        // that are not resources are multiplied too.
        rewards.HappyHoursMultiplier = happyHours->Multiplier;
        for (const Ref<RewardDef>& reward : rewards.BaseRewards) {
            const auto resource = reward.As<ResourceRewardDef>();
            if (!resource || resource->ResourceType != ResourceType::Star)
                rewards.HappyHoursRewards.push_back(RewardDefUtils::Multiply(reward, happyHours->Multiplier - 1));
        }
    }
    // The picture's league score is shown with the base rewards; happy hours do not multiply it.
    if (_leagues->AreLeaguesAvailable())
        rewards.BaseRewards.push_back(_leagues->CalculateLevelScoreReward(_level->Def->SegmentsCount));
    // The buff works on base gold only. With 10 base gold, happy hours of 2 and a buff of 1.5, the
    // extras are 10 and 5, so the player gets 25 and not 30.
    const Ref<RewardDef> gold = FindResourceReward(rewards.BaseRewards, ResourceType::Gold);
    if (gold && buffMultiplier != 1)
        rewards.BuffRewards.push_back(RewardDefUtils::Multiply(gold, buffMultiplier - 1));
    // The piggy bank's share is worked out from the gold of all three lists, 25 in the example
    // above. It joins the base list after the multiplying is done, so neither bonus raises it.
    // Without gold there is no share.
    RewardList paid = rewards.BaseRewards;
    paid.insert(paid.end(), rewards.HappyHoursRewards.begin(), rewards.HappyHoursRewards.end());
    paid.insert(paid.end(), rewards.BuffRewards.begin(), rewards.BuffRewards.end());
    if (const Ref<RewardDef> total = FindResourceReward(RewardDefUtils::Group(paid), ResourceType::Gold))
        rewards.BaseRewards.push_back(_piggyBank->CalculateReward(total->Amount()));
    // The rockets' lesson pays four stars, shown last.
    if (_tutorials && _tutorials->CheckTutorialPlaying(TutorialNames::Timer_2_Rocket)) {
        // The lesson changes an existing star reward and adds none to a picture that pays no
        // stars.
        if (const Ref<RewardDef> stars = FindResourceReward(rewards.BaseRewards, ResourceType::Star)) {
            const Ref<RewardDef> four = stars->Clone();
            four->SetAmount(LessonStars);
            std::erase(rewards.BaseRewards, stars);
            rewards.BaseRewards.push_back(four);
        }
    }
    return rewards;
}

// Made through the container because the constructor takes only the picture, while the services
// are injected.
Ref<IGameMode> StoryGameModeFactory::Create(const Ref<LevelData>& level) const {
    return _container->Create<LevelsCollectionStoryGameMode>(level);
}

} // namespace TansyBrook
