#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// Scales the event system's drag threshold to the density of the screen when it starts.
class DragThresholdUtility : public Component {
public:
    static constexpr float DefaultDivider = 160;

    /// The one that started last.
    static Ref<DragThresholdUtility> Instance();
    /// Sets the threshold to what `pixels` measure at `divider` dots an inch, but never below `pixels`.
    static void Set(int pixels, std::optional<float> divider = std::nullopt);

    float ThresholdDivider = DefaultDivider;

private:
    void OnStart() override;
};

/// Sets the event system's drag threshold when it starts.
class ChangeDragThresholdUtility : public Component {
public:
    int Threshold = 1;

private:
    void OnStart() override;
};

} // namespace TansyBrook
