/*
 * Resizes a root around sliding content, so that the layout closes up when the content leaves. On
 * a hide the slide starts at once and the root shrinks after a delay as long as the slide; on a
 * show the root grows first, and its completion starts the slide. Without a Root the base class
 * does all the work.
 */
#include "ui/visibility/layout_element_tween_visibility.h"

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LayoutElementTweenVisibilityComponent, TweenVisibilityComponent) {
    FIELD(Root);
    FIELD(RootMinSize);
    FIELD(RootMaxSize);
}

void LayoutElementTweenVisibilityComponent::SetVisibleInternal(bool isVisible, bool immediate) {
    // Hiding counts as hidden here, so a repeated request does not restart a change that is under
    // way.
    if (isVisible == (State() == VisibilityState::Showing || State() == VisibilityState::Visible))
        return;
    if (!Root) {
        SetVisibleAndActive(isVisible, immediate, true);
        return;
    }

    if (isVisible) {
        // The slide of an unfinished hide would otherwise report Hidden while the root is growing.
        StopSlide();
        Root->SetActive(true);
    }
    if (!BeginChange(isVisible))
        return;
    const Ref<ContentSizeFitter> fitter = Root->GetComponent<ContentSizeFitter>();
    if (!isVisible) {
        // Only an enabled fitter has its size cached: a hide that interrupts a growing root finds
        // the fitter off, and keeps the full size from before.
        if (fitter && fitter->Enabled()) {
            _cachedRootSize = Root->SizeDelta();
            fitter->SetEnabled(false);
        }
        SetVisibleAndActive(false, immediate, false);
    }

    const Vector2 shownSize = fitter ? _cachedRootSize : RootMaxSize;
    // This also drops the old completion, which after a hide would deactivate the root that a new
    // show has just activated.
    _rootTweener.Kill();
    _rootTweener = Tweens::Resize(Root, isVisible ? shownSize : RootMinSize, Duration)
                       .SetDelay(Duration)
                       .OnUpdate(this,
                                 [this] {
                                     if (Root->Parent())
                                         Layout::Rebuild(*Root->Parent());
                                 })
                       .OnComplete(this, [this, isVisible, immediate] { OnRootResized(isVisible, immediate); });
}

void LayoutElementTweenVisibilityComponent::OnRootResized(bool isVisible, bool immediate) {
    if (!isVisible) {
        Root->SetActive(false);
        return;
    }
    if (const Ref<ContentSizeFitter> fitter = Root->GetComponent<ContentSizeFitter>())
        fitter->SetEnabled(true);
    SetVisibleAndActive(true, immediate, true);
}

} // namespace TansyBrook
