/*
 * Formats a touch as one bracketed line, using the position for rawPosition as well, and the
 * frame's unscaled time for deltaTime.
 */
#include "core/utils/touch_utils.h"

#include <array>

#include "core/utils/vector_utils.h"
#include "runtime/tasks/time.h"
#include "runtime/text/format.h"

namespace TansyBrook {

std::string TouchUtils::ToFullString(const Touch& touch) {
    // Indexed by the phase's number, so the order must match the enumeration; a number beyond the
    // list makes at() throw.
    static constexpr std::array Phases{"Began", "Moved", "Stationary", "Ended", "Cancelled"};
    return Format("[fingerId={0}, position={1}, rawPosition={1}, deltaPosition={2}, deltaTime={3}, tapCount={4}, "
                  "phase={5}, pressure=1, maximumPossiblePressure=1, type=Direct, altitudeAngle=0, azimuthAngle=0, "
                  "radius=0, radiusVariance=0, ]",
                  touch.FingerId, Vector2Utils::ToString(touch.Position), Vector2Utils::ToString(touch.Delta),
                  Time::UnscaledDelta(), touch.TapCount, Phases.at(static_cast<size_t>(touch.Phase)));
}

} // namespace TansyBrook
