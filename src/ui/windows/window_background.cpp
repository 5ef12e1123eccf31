/*
 * Places one shared dimming background below the open windows that ask for it. The resolver keeps
 * a list of such windows, oldest first, and on each visibility report recomputes the background's
 * order and distance and which windows are covered. The background itself only fades in and out
 * and passes taps back to the resolver, which may close the newest window in the list.
 */
#include "ui/windows/window_background.h"

#include <algorithm>
#include <limits>

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "runtime/types/describe.h"
#include "ui/windows/window.h"

namespace TansyBrook {

DESCRIBE(WindowBackgroundComponent, Component) {
    FIELD(SortingOrder);
    FIELD(Distance);
    FIELD(DestroyWindowOnClick);
}

DESCRIBE(WindowBackground, Component) {
    FIELD_AS("Canvas", _canvas);
    FIELD_AS("CanvasGroup", _canvasGroup);
    FIELD_AS("Image", _image);
    FIELD_AS("Duration", _duration);
}

DESCRIBE(WindowBackgroundResolver, Component) {
    FIELD_AS("WindowBackground", _windowBackground);
}

int WindowBackgroundComponent::EffectiveSortingOrder() const {
    const Ref<Canvas> canvas = Node()->GetComponent<Canvas>();
    // An explicit order wins; otherwise a canvas at 10 gives 9, and a window without a canvas
    // gives 0.
    return SortingOrder.value_or(canvas ? canvas->SortingOrder() - 1 : 0);
}

void WindowBackgroundComponent::SetCovered(bool isCovered) {
    if (std::exchange(_isCovered, isCovered) == isCovered)
        return;
    Node()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(!isCovered);
    // Two cards one over the other, with no dimming between them, read as one muddle: the lower one waits unseen. Its
    // children fade rather than the window, whose own group its showing and hiding clips drive.
    for (const Ref<SceneObject>& child : Node()->Children())
        child->GetOrAddComponent<CanvasGroup>()->SetAlpha(isCovered ? 0 : 1);
}

void WindowBackground::Initialize(Callback<void()> onClick) {
    _onClick = std::move(onClick);
    _canvasGroup->SetAlpha(0);
    Node()->SetActive(false);
}

void WindowBackground::SetSortingOrder(int order) {
    _canvas->SetSortingOrder(order);
}

void WindowBackground::SetDistance(float distance) {
    _image->SetLocalPosition({Vector2(_image->LocalPosition()), distance});
}

void WindowBackground::Show() {
    FadeTo(true);
}

void WindowBackground::Hide() {
    FadeTo(false);
}

void WindowBackground::FadeTo(bool visible) {
    // Asking again for the current state leaves a running fade alone, so repeated updates do not
    // restart it.
    if (std::exchange(_isVisible, visible) == visible)
        return;
    // The old fade drives the same alpha and must stop before a new one starts from wherever it
    // had got to.
    _tweener.Kill();
    if (visible)
        Node()->SetActive(true);
    _canvasGroup->SetInteractable(visible);
    _canvasGroup->SetBlocksRaycasts(visible);
    // The node is active before a fade in and goes inactive only after a fade out, so that both
    // can be seen.
    _tweener = Tweens::Fade(_canvasGroup, visible ? 1 : 0, _duration).SetUnscaled().OnComplete(this, [this] {
        Node()->SetActive(_isVisible);
    });
}

void WindowBackgroundResolver::OnRegister(const Ref<WindowManager>&) {
    _windowBackground->Initialize({this, &WindowBackgroundResolver::OnBackgroundClick});
}

void WindowBackgroundResolver::OnWindowVisibilityChanged(const Ref<Window>& window, bool isVisible) {
    // Removing the window's old entry first rules out duplicates and moves a window shown again to
    // the newest place. Entries whose component has gone are dropped as well.
    std::erase_if(_pairs, [&](const Pair& pair) { return pair.Window == window || !pair.Component; });
    if (isVisible && window->Node()) {
        if (const auto component = window->Node()->GetComponent<WindowBackgroundComponent>())
            _pairs.push_back({window, component});
    }
    UpdateBackgroundState();
}

void WindowBackgroundResolver::UpdateBackgroundState() {
    if (_pairs.empty()) {
        _windowBackground->Hide();
        return;
    }
    int order = std::numeric_limits<int>::max();
    float distance = std::numeric_limits<float>::lowest();
    std::optional<int> highestLater;
    // Goes from newest to oldest, so that highestLater holds the highest order among newer
    // windows. With orders 9, 19 and 14, oldest first, 14 and 19 stay uncovered, 9 is covered, and
    // the background takes 9. Equal orders cover the older window; the newest is never covered,
    // because an empty optional compares below any number.
    for (const Pair& pair : std::vector(_pairs.rbegin(), _pairs.rend())) {
        const int own = pair.Component->EffectiveSortingOrder();
        pair.Component->SetCovered(highestLater >= own);
        highestLater = std::max(highestLater.value_or(own), own);
        order = std::min(order, own);
        distance = std::max(distance, pair.Component->Distance);
    }
    _windowBackground->SetSortingOrder(order);
    _windowBackground->SetDistance(distance);
    _windowBackground->Show();
}

void WindowBackgroundResolver::OnBackgroundClick() {
    // Only the newest window decides: if it does not allow closing, the tap does nothing, even if
    // an older one would.
    if (!_pairs.empty() && _pairs.back().Component->DestroyWindowOnClick)
        _pairs.back().Window->Destroy();
}

} // namespace TansyBrook
