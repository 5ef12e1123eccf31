#pragma once

#include <functional>
#include <optional>

#include "engine/cameras/virtual_camera.h"
#include "engine/render/mesh.h"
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
    /// The part of the screen (pixels from its lower left corner) that a window over the room leaves in sight, where
    /// the slot is to be framed whole; none for the whole screen.
    virtual void SetViewArea(std::optional<Rect> area) { (void)area; }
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

/// Glides the gallery camera to frame the item the slot shows whole, in the part of the screen left in sight, from
/// within the camera's soft bounds, and holds it there. Let go, it backs out to the zoom it had, still over the slot:
/// at once, or by the asynchronous call in a glide that it does not wait for.
class TweenSlotCameraBehaviour final : public Component, public ISlotCameraBehaviour {
public:
    bool IsFocused() const override { return _isFocused; }
    /// Starts the glide without waiting for it; a slot without art throws.
    void SetFocused(bool focused) override;
    /// A cancelled token ends the wait at once, while the glide goes on; a glide cut off by another ends it too.
    Task<> SetFocusedAsync(bool focused, CancellationToken token = {}) override;
    /// The box round what the slot shows, or round all its items while it shows none; throws when it has no art.
    Bounds CalculateBounds() const;
    Vector3 CalculateZoomPoint() const { return CalculateBounds().Center(); }
    void Refocus() override;
    void SetViewArea(std::optional<Rect> area) override { _viewArea = area; }

    /// The zoom it frames at when the slot fits there whole; nearer or farther only when it does not.
    static constexpr float FocusZoom = 0.8f;
    /// The paper kept round the slot, as a share of the screen's height.
    static constexpr float FrameMargin = 0.02f;
    static constexpr float FocusSpeed = 5;

private:
    void Glide(std::function<void()> onEnd = {}) const;

    void Hold();

    bool _isFocused = false;
    std::optional<Rect> _viewArea;
    /// The zoom the rig had as the focus began.
    float _beforeZoom = 0;
};

} // namespace TansyBrook
