#pragma once

#include "defs/records/reward_def.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook::RewardDefUtils {

/// The reward's own `Icon` if that loads, else the kind's; none when there is no such sprite.
Ref<Sprite> GetIconSprite(const Ref<RewardDef>& reward);

} // namespace TansyBrook::RewardDefUtils
