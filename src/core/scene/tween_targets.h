#pragma once

#include <string_view>

/// The ids of the anchors that rewards fly to.
namespace TansyBrook::TweenTargets {

constexpr std::string_view PlayButton = "MainScreen/PlayButton";
constexpr std::string_view GoldIcon = "ResourceBar/Gold/Icon";
constexpr std::string_view PixelBucksIcon = "ResourceBar/PixelBucks/Icon";
constexpr std::string_view EnergyIcon = "ResourceBar/Energy/Icon";

namespace Adventure {
constexpr std::string_view Dynamite = "AdventureScreen/DynamiteButton";
}

} // namespace TansyBrook::TweenTargets
