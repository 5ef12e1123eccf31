#pragma once

#include <string>

#include "defs/records/resource_type.h"

namespace TansyBrook {

/// The keys by which screens find a resource's icon, its flying effect and the anchor where it lands.
namespace ResourceUtils {

inline constexpr char IconFolder[] = "Icons/Rewards/";
inline constexpr char InfEnergyEffectKey[] = "ResourceEffects/InfEnergy";

std::string GetIconPath(ResourceType type);
std::string GetDefaultIconName(ResourceType type);
/// Empty for a resource that has no place on the screen.
std::string GetDefaultTweenTarget(ResourceType type);
/// Empty for a resource that does not fly.
std::string GetDefaultFlowEffectKey(ResourceType type);

} // namespace ResourceUtils
} // namespace TansyBrook
