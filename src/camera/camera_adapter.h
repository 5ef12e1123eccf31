#pragma once

#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"

namespace TansyBrook {

/// A camera as navigation and the HUD see it, whether it is an engine camera or a virtual one.
class ICamera : public virtual Object {
public:
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float halfHeight) = 0;
    virtual float FieldOfView() const = 0;
    virtual void SetFieldOfView(float degrees) = 0;
    virtual float Aspect() const = 0;
    virtual bool IsActive() const = 0;
    virtual Vector3 ScreenToWorldPoint(Vector3 point) const = 0;
    virtual Ray ScreenPointToRay(Vector2 point) const = 0;
    virtual Vector3 WorldToScreenPoint(Vector3 point) const = 0;
    /// The camera that renders.
    virtual Ref<Camera> RealCamera() const = 0;
};

class EngineCameraAdapter final : public Component, public ICamera {
public:
    float OrthographicSize() const override { return Camera->OrthographicSize; }
    void SetOrthographicSize(float halfHeight) override { Camera->OrthographicSize = halfHeight; }
    float FieldOfView() const override { return Camera->FieldOfView; }
    void SetFieldOfView(float degrees) override { Camera->FieldOfView = degrees; }
    float Aspect() const override { return Camera->Aspect(); }
    bool IsActive() const override { return Camera->IsRunning(); }
    Vector3 ScreenToWorldPoint(Vector3 point) const override { return Camera->ScreenToWorldPoint(point); }
    Ray ScreenPointToRay(Vector2 point) const override { return Camera->ScreenPointToRay(point); }
    Vector3 WorldToScreenPoint(Vector3 point) const override { return Camera->WorldToScreenPoint(point); }
    Ref<Engine::Camera> RealCamera() const override { return Camera; }

    Weak<Engine::Camera> Camera;
};

/// A virtual camera as navigation sees it: the lens is the virtual camera's, and projections go through the camera of
/// the brain that drives it, which it keeps once found. Until a brain drives it, it has no camera to project with.
class VirtualCameraAdapter final : public Component, public ICamera {
public:
    float OrthographicSize() const override { return Camera->OrthographicSize; }
    void SetOrthographicSize(float halfHeight) override { Camera->OrthographicSize = halfHeight; }
    float FieldOfView() const override { return Camera->FieldOfView; }
    void SetFieldOfView(float degrees) override { Camera->FieldOfView = degrees; }
    /// That of the camera that renders.
    float Aspect() const override { return RealCamera()->Aspect(); }
    bool IsActive() const override { return Camera->IsLive(); }
    Vector3 ScreenToWorldPoint(Vector3 point) const override { return RealCamera()->ScreenToWorldPoint(point); }
    Ray ScreenPointToRay(Vector2 point) const override { return RealCamera()->ScreenPointToRay(point); }
    Vector3 WorldToScreenPoint(Vector3 point) const override { return RealCamera()->WorldToScreenPoint(point); }
    Ref<Engine::Camera> RealCamera() const override;

    Weak<VirtualCamera> Camera;

private:
    mutable Weak<Engine::Camera> _realCamera;
};

} // namespace TansyBrook
