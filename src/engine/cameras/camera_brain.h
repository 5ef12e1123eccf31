#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "runtime/objects/event.h"

namespace Engine {

/// Drives the camera on its object from the virtual cameras on the layers that the camera sees. It follows the live
/// one, and when another becomes live it blends there from wherever the camera is, over BlendTime seconds of game
/// time. While none runs the camera stays where it is. It moves the camera in the late update, after the frame's
/// updates have moved the virtual cameras.
class CameraBrain final : public Component {
public:
    /// The running brains, oldest first.
    static std::vector<Ref<CameraBrain>> All();
    /// The oldest running brain, or none.
    static Ref<CameraBrain> First();

    /// The camera on its object, which it moves.
    Ref<Camera> OutputCamera() const;
    bool Drives(const VirtualCamera& camera) const;
    /// The virtual camera it follows or blends to; none while it drives none.
    Ref<VirtualCamera> LiveCamera() const { return _live; }
    bool IsBlending() const { return _live && _elapsed + 1e-6 < _duration; }
    /// From 0 as a blend starts to 1 when the camera has arrived.
    float BlendProgress() const;
    /// Chooses the live camera and moves the real one now, as each frame does, `seconds` later than the last time.
    void Step(float seconds);

    /// A blend of 0 cuts. The first virtual camera that the brain follows is always cut to.
    float BlendTime = 2;
    Ease BlendEase = Ease::InOutCubic;

    /// Another virtual camera has become live, or none is; the new one comes first, then the old one.
    Event<Ref<VirtualCamera>, Ref<VirtualCamera>> LiveChanged;
    /// The camera has arrived at a newly live virtual camera, at once when it cut there.
    Event<Ref<VirtualCamera>> BlendFinished;

private:
    struct Pose {
        Vector3 Position{0};
        Quaternion Rotation{1, 0, 0, 0};
        float FieldOfView = 60;
        float OrthographicSize = 5;
    };

    void Setup() override;
    void LateUpdate() override;
    Ref<VirtualCamera> Choose() const;
    Pose Current() const;
    void Place(const Pose& pose);

    Weak<VirtualCamera> _live;
    Pose _from;
    double _elapsed = 0;
    double _duration = 0;
    bool _followedAny = false;
    bool _arrived = false;
};

} // namespace Engine
