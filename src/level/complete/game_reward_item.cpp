/*
 * Builds one reward line from its definition and animates the number it shows:
 * DisplayAmountProperty may differ from Amount until RestoreDisplayAmount brings it back, through
 * ShowAmount at each tween step.
 */
#include "level/complete/game_reward_item.h"

#include "engine/render/sprite.h"
#include "model/rewards/reward_def_utils.h"
#include "rewards/reward_icons.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "view/tween.h"

namespace TansyBrook {

DESCRIBE(GameRewardItem, Context) {
    PROPERTY(Resource);
    PROPERTY(IsHiddenProperty);
    PROPERTY(IconNameProperty);
    PROPERTY(DisplayAmountProperty);
    PROPERTY(ProfitDoubling);
    PROPERTY(CounterTick);
    PROPERTY(Hiding);
    COMPUTED("Icon", RewardDefUtils::GetIconSprite(self.Def));
    COMPUTED("Anchor", "Rewards/" + self.Resource);
}

GameRewardItem::GameRewardItem(Ref<RewardDef> def) : Def(std::move(def)), Amount(Def->Amount()) {
    // A definition that is not groupable leaves Resource empty, so its anchor is just "Rewards/".
    if (const auto groupable = Def.As<IGroupableReward>())
        Resource = groupable->GetGroupId();
    IconNameProperty->SetValue(RewardDefUtils::GetDefaultIconName(Def));
    DisplayAmountProperty->SetValue(Amount);
}

Task<> GameRewardItem::RestoreDisplayAmount() {
    co_await DelayRealtime(0.1);
    co_await Tween::ToAsync(static_cast<float>(DisplayAmountProperty->GetValue()), static_cast<float>(Amount), 1,
                            {this, &GameRewardItem::ShowAmount});
    // Sets the exact number after the float tween, as a float would turn 16,777,217 into
    // 16,777,216.
    DisplayAmountProperty->SetValue(Amount);
}

void GameRewardItem::ShowAmount(float amount) {
    DisplayAmountProperty->SetValue(RoundToInt(amount));
    // A step that rounds to 0, such as 0.4, changes the number without a tick.
    if (DisplayAmountProperty->GetValue() != 0)
        CounterTick->Animate();
}

} // namespace TansyBrook
