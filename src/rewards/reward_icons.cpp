/*
 * Finds a reward's icon sprite by trying its own key and then its kind's default.
 */
#include "rewards/reward_icons.h"

#include "catalogue/assets/addressables_utils.h"
#include "engine/render/sprite.h"
#include "model/rewards/reward_def_utils.h"

namespace TansyBrook::RewardDefUtils {

Ref<Sprite> GetIconSprite(const Ref<RewardDef>& reward) {
    for (const std::string& key : {reward ? reward->Icon : "", GetDefaultIconKey(reward)}) {
        // An empty key is passed over without a load, which also covers a null reward's missing
        // Icon.
        if (const Ref<Sprite> sprite = key.empty() ? nullptr : AddressablesUtils::Load<Sprite>(key))
            return sprite;
    }
    return nullptr;
}

} // namespace TansyBrook::RewardDefUtils
