/*
 * Turns a resource type into the keys of its icon, its landing anchor and its flying effect.
 */
#include "defs/records/resource_utils.h"

#include "core/scene/tween_targets.h"
#include "runtime/text/text.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

// Gold gives "Icons/Rewards/gold".
std::string ResourceUtils::GetIconPath(ResourceType type) {
    return IconFolder + GetDefaultIconName(type);
}

// The name comes from the enumerator, so renaming one also changes the sprite that is looked for.
std::string ResourceUtils::GetDefaultIconName(ResourceType type) {
    return ToLower(EnumName(type));
}

// Both energies land on the same icon. Dynamite and CashbackCoupons fall to the default and get an
// empty key, as does a type added without a case.
std::string ResourceUtils::GetDefaultTweenTarget(ResourceType type) {
    switch (type) {
    case ResourceType::Energy:
    case ResourceType::GameplayEnergy: return std::string(TweenTargets::EnergyIcon);
    case ResourceType::Gold: return std::string(TweenTargets::GoldIcon);
    case ResourceType::Star: return "ResourceBar/Star/Icon";
    case ResourceType::PixelBucks: return std::string(TweenTargets::PixelBucksIcon);
    case ResourceType::Picture: return std::string(TweenTargets::PlayButton);
    default: return {};
    }
}

// These keys cannot be built from the enumerator names: Gold flies as "Coin" and Picture as
// "PictureIcon". CashbackCoupons has no effect.
std::string ResourceUtils::GetDefaultFlowEffectKey(ResourceType type) {
    switch (type) {
    case ResourceType::Energy: return "ResourceEffects/Energy";
    case ResourceType::Gold: return "ResourceEffects/Coin";
    case ResourceType::Star: return "ResourceEffects/Star";
    case ResourceType::PixelBucks: return "ResourceEffects/PixelBucks";
    case ResourceType::Dynamite: return "ResourceEffects/Dynamite";
    case ResourceType::Picture: return "ResourceEffects/PictureIcon";
    case ResourceType::GameplayEnergy: return "ResourceEffects/GameplayEnergy";
    default: return {};
    }
}

} // namespace TansyBrook
