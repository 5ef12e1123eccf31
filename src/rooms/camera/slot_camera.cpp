#include "rooms/camera/slot_camera.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/cameras/camera_brain.h"
#include "engine/host/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "rooms/camera/gallery_camera.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(VirtualSlotCameraBehaviour, Component) {
    FIELD(Camera);
}

DESCRIBE(TweenSlotCameraBehaviour, Component) {}

void VirtualSlotCameraBehaviour::OnCreate() {
    if (!Camera)
        Camera = Node()->GetComponentInChildren<VirtualCamera>(true);
    if (Camera)
        Camera->Node()->SetActive(false);
}

void VirtualSlotCameraBehaviour::SetFocused(bool focused) {
    if (focused == _isFocused)
        return;
    _isFocused = focused;
    Camera->Node()->SetActive(focused);
}

Task<> VirtualSlotCameraBehaviour::SetFocusedAsync(bool focused, CancellationToken) {
    if (focused == _isFocused)
        co_return;
    _isFocused = focused;
    try {
        // A release withdraws the request of a focus whose wait has not ended yet, which would otherwise stand.
        _resolver->OnMainScreenElementDependencyActivityChanged(Node(), focused);
        Camera->Node()->SetActive(focused);
        co_await NextFrame();
        const Ref<CameraBrain> brain = CameraBrain::First();
        co_await Delay(0.75 * (brain ? brain->BlendTime : 0));
        if (_isFocused)
            _resolver->OnMainScreenElementDependencyActivityChanged(Node(), false);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Bounds TweenSlotCameraBehaviour::CalculateBounds() const {
    std::vector<Ref<Renderer>> renderers = Node()->GetComponentsInChildren<Renderer>();
    // A slot that shows nothing yet is framed by all the items it can show.
    if (renderers.empty())
        renderers = Node()->GetComponentsInChildren<Renderer>(true);
    if (renderers.empty())
        throw std::runtime_error("The slot " + Node()->Name() + " has no art to zoom to");
    Bounds bounds = renderers.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : renderers) {
        const Bounds each = renderer->WorldBounds();
        bounds.Encapsulate(each.Min);
        bounds.Encapsulate(each.Max);
    }
    return bounds;
}

void TweenSlotCameraBehaviour::Glide(std::function<void()> onEnd) const {
    const Ref<GalleryCamera> gallery = ServiceLocatorHack::Resolve<GalleryCamera>();
    const Rect area =
        _viewArea.value_or(Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    // A little paper round the slot, so that it touches neither the window over the room nor the screen's edges.
    const float margin =
        std::min(FrameMargin * static_cast<float>(Screen::Height()), std::min(area.width, area.height) / 4);
    const Rect inside{area.x + margin, area.y + margin, area.width - 2 * margin, area.height - 2 * margin};
    const GalleryCamera::Framing framing = gallery->Frame(CalculateBounds(), inside, FocusZoom);
    gallery->MoveTo(framing.Point, framing.Zoom, FocusSpeed, std::move(onEnd));
}

void TweenSlotCameraBehaviour::Refocus() {
    if (_isFocused)
        Glide();
}

void TweenSlotCameraBehaviour::Hold() {
    const Ref<GalleryCamera> gallery = ServiceLocatorHack::Resolve<GalleryCamera>();
    _beforeZoom = gallery->GetZoom();
    gallery->SetHeld(true);
}

void TweenSlotCameraBehaviour::SetFocused(bool focused) {
    if (focused == _isFocused)
        return;
    _isFocused = focused;
    if (focused) {
        Hold();
        Glide();
        return;
    }
    // At once, as the player's own zoom, the camera still over the slot.
    const Ref<GalleryCamera> gallery = ServiceLocatorHack::Resolve<GalleryCamera>();
    gallery->StandAt(gallery->Clamp(gallery->GetWorldPosition(), _beforeZoom));
    gallery->SetHeld(false);
}

Task<> TweenSlotCameraBehaviour::SetFocusedAsync(bool focused, CancellationToken token) {
    if (focused == _isFocused)
        co_return;
    _isFocused = focused;
    try {
        const Ref<GalleryCamera> gallery = ServiceLocatorHack::Resolve<GalleryCamera>();
        if (!focused) {
            // Backs out to the player's own zoom, still over the slot; navigation comes back once it is there.
            gallery->MoveTo(gallery->GetWorldPosition(), _beforeZoom, FocusSpeed);
            gallery->SetHeld(false);
            co_return;
        }
        Hold();
        auto ended = std::make_shared<bool>(false);
        Glide([ended] { *ended = true; });
        co_await WasCancelled(WaitUntil([ended] { return *ended; }, token));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
