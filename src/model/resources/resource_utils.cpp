/*
 * Maps a resource type to its default icon, the interface element its icons fly to and the key of
 * its flow effect. Targets and effects are listed by type, and a type without an entry gives an
 * empty string.
 */
#include "model/resources/resource_utils.h"

#include "runtime/registry.h"
#include "runtime/text.h"

namespace TansyBrook {

std::string ResourceUtils::GetIconPath(ResourceType type) {
    return IconFolder + GetDefaultIconName(type);
}

// The enumerator's name in lower case, so PixelBucks gives "pixelbucks". Renaming an enumerator
// therefore changes the icon looked up.
std::string ResourceUtils::GetDefaultIconName(ResourceType type) {
    return ToLower(EnumName(type));
}

std::string ResourceUtils::GetDefaultTweenTarget(ResourceType type) {
    switch (type) {
    case ResourceType::Energy:
    // Both energies fly to the same bar, though their effects below differ.
    case ResourceType::GameplayEnergy: return "ResourceBar/Energy/Icon";
    case ResourceType::Gold: return "ResourceBar/Gold/Icon";
    case ResourceType::Star: return "ResourceBar/Star/Icon";
    case ResourceType::PixelBucks: return "ResourceBar/PixelBucks/Icon";
    case ResourceType::Picture: return "MainScreen/PlayButton";
    default: return {};
    }
}

// Dynamite has an effect here but no default target above.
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
