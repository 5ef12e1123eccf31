#pragma once

#include "engine/cameras/virtual_camera.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class IMainScreenElementDependencyResolver;

/// Brings the camera to a decoration slot while the player previews, buys or upgrades its item, and lets it go again.
/// A request for the state it is already in does nothing.
class ISlotCameraBehaviour : public virtual Object {
public:
    virtual bool IsFocused() const = 0;
    virtual void SetFocused(bool focused) = 0;
    /// Ends once the camera has come to the slot or been let go; failures are logged, never thrown.
    virtual Task<> SetFocusedAsync(bool focused, CancellationToken token = {}) = 0;
    /// While focused, frames what the slot shows now, once it has changed its item.
    virtual void Refocus() {}
};

/// Switches on a virtual camera placed for the slot and lets the brain blend to it. While the camera moves, the main
/// screen shows the elements that the slot's dialog component asks for.
class VirtualSlotCameraBehaviour final : public Component, public ISlotCameraBehaviour {
public:
    bool IsFocused() const override { return _isFocused; }
    void SetFocused(bool focused) override;
    /// The token is not consulted: the blend always runs out.
    Task<> SetFocusedAsync(bool focused, CancellationToken token = {}) override;

    /// A child of the slot; its object is inactive while the slot is not focused. By default the first child found.
    Weak<VirtualCamera> Camera;

private:
    void OnCreate() override;

    LazyInject<IMainScreenElementDependencyResolver> _resolver;
    bool _isFocused = false;
};

/// Glides the gallery camera to the middle of the item the slot shows. Letting go leaves the camera where it is.
class TweenSlotCameraBehaviour final : public Component, public ISlotCameraBehaviour {
public:
    bool IsFocused() const override { return _isFocused; }
    /// Starts the glide without waiting for it; a slot without art throws.
    void SetFocused(bool focused) override;
    /// A cancelled token ends the wait at once, while the glide goes on.
    Task<> SetFocusedAsync(bool focused, CancellationToken token = {}) override;
    /// The middle of the box round what the slot shows, or round all its items while it shows none; throws when it
    /// has no art.
    Vector3 CalculateZoomPoint() const;
    void Refocus() override;

    static constexpr float FocusZoom = 0.8f;
    static constexpr float FocusSpeed = 5;

private:
    bool _isFocused = false;
};

} // namespace TansyBrook
