#pragma once

#include "engine/scene/component.h"

namespace Engine {

class CameraBrain;

/// A place for the real camera to look from: its object's position and rotation, a lens and a priority. A brain on
/// the real camera follows the live one of those that it drives: the running one of the highest priority, and of those
/// that tie, the one that started running last. Switching one on or off, or changing a priority, is how code moves the
/// camera from one view to another.
class VirtualCamera final : public Component {
public:
    /// Whether its brain follows it, or is blending to it.
    bool IsLive() const;
    /// The running brain that drives it, live or not; none when there is none.
    Ref<CameraBrain> Brain() const;
    /// Grows each time a virtual camera starts running.
    int64_t ActivationOrder() const { return _activationOrder; }

    int Priority = 10;
    /// In degrees, for a perspective camera.
    float FieldOfView = 60;
    /// Half the height of the view, for an orthographic one.
    float OrthographicSize = 5;

private:
    void Setup() override;
    void OnEnable() override;

    int64_t _activationOrder = 0;
};

} // namespace Engine
