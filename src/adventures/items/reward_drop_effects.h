// The effects with which the adventure's screens show a resource reward dropping.
#pragma once

#include "defs/records/resource_type.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IEffectsService;
class ResourceRewardDropEffect;

class ResourceRewardDropEffectsFactory final : public virtual Object {
public:
    static constexpr char GenericEffect[] = "ResourceEffects/RewardDrop";

    /// The effect of the resource, or the generic one with the sprite that `iconOverride` names when it names one.
    Ref<ResourceRewardDropEffect> Create(ResourceType type, const std::string& iconOverride) const;
    /// The effect key that Create asks for.
    static std::string EffectKey(ResourceType type, bool hasIconOverride);

private:
    Inject<IEffectsService> _effects;
};

} // namespace TansyBrook
