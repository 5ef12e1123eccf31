/*
 * Chooses the effect for a dropping resource and hands it the sprite to show: a loaded override
 * sprite leads to the generic effect, otherwise the resource's type decides and the effect is
 * initialised with null.
 */
#include "adventures/items/reward_drop_effects.h"

#include "camera/effects/effects_service.h"
#include "catalogue/assets/addressables_utils.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "ui/flow/resource_moving_effect.h"

namespace TansyBrook {

std::string ResourceRewardDropEffectsFactory::EffectKey(ResourceType type, bool hasIconOverride) {
    if (hasIconOverride)
        return GenericEffect;
    switch (type) {
    case ResourceType::Energy: return "ResourceEffects/Energy";
    case ResourceType::Gold: return "ResourceEffects/Coin";
    case ResourceType::Dynamite: return "ResourceEffects/Dynamite";
    default: return GenericEffect;
    }
}

Ref<ResourceRewardDropEffect> ResourceRewardDropEffectsFactory::Create(ResourceType type,
                                                                       const std::string& iconOverride) const {
    // A key that names no sprite is no error here: the resource's own effect serves.
    const bool exists = !iconOverride.empty() && !Assets::Current().Locations(iconOverride).empty();
    const Ref<Sprite> sprite = exists ? AddressablesUtils::Load<Sprite>(iconOverride) : nullptr;
    // The key depends on the sprite that was loaded, not on the name asked for: Energy with an
    // override that has no location gives a null sprite, and so "ResourceEffects/Energy".
    const Ref<ResourceRewardDropEffect> effect =
        _effects->Get<ResourceRewardDropEffect>(EffectKey(type, static_cast<bool>(sprite)));
    effect->Init(sprite);
    return effect;
}

} // namespace TansyBrook
