#pragma once

#include "defs/records/reward_def.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/visibility/element_type.h"

namespace TansyBrook {

class ResourceData;

/// What the commands and screens that fly rewards already given have in common.
namespace RewardFlights {

constexpr int IconsPerFlight = 3;
/// Real seconds between two icons, and between two rewards.
constexpr float Interval = 0.2f;

/// A flight within the HUD from the centre of the screen.
Ref<ResourceFlowOperation> Create(Container& container, std::string effectKey, ResourceFlowTarget target,
                                  ResourceFlowTarget fallback);
/// The same to the play button, where everything without a counter goes.
Ref<ResourceFlowOperation> ToPlayButton(Container& container, std::string effectKey);
/// Lowers the shown amount by what is still to arrive.
void HoldBack(ResourceData& resource, int amount);
/// Makes the flight raise the shown amount, or put it right if it fails.
void CountUp(ResourceFlowOperation& flight, const Ref<ResourceData>& resource, int amount);
/// The elements of the main screen that show gold, gameplay energy, pixel bucks and boosters, as far as they are among
/// the rewards.
MainScreenElementType ElementsFor(const RewardList& rewards);

} // namespace RewardFlights

} // namespace TansyBrook
