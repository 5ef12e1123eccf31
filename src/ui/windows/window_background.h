#pragma once

#include <vector>

#include "engine/animation/tweener.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "ui/windows/window_resolver.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace TansyBrook {

/// On the root of a window's template, asks for the dimming background behind the window.
class WindowBackgroundComponent final : public Component {
public:
    /// The background's sorting order for this window; by default just below the window's own canvas.
    int EffectiveSortingOrder() const;
    /// The background lies below all such windows, so one that shows from under another lets taps through to it, and
    /// is hidden until it is uncovered.
    void SetCovered(bool isCovered);

    std::optional<int> SortingOrder;
    float Distance = 0;
    /// Lets a tap on the background, and the back key, close the window.
    bool DestroyWindowOnClick = false;

private:
    bool _isCovered = false;
};

/// The one dimming background that all windows share.
class WindowBackground final : public Component, public IPointerClickHandler {
    DESCRIBED(WindowBackground);

public:
    void Initialize(Callback<void()> onClick);
    void SetSortingOrder(int order);
    void SetDistance(float distance);
    void Show();
    void Hide();
    void OnPointerClick(const Ref<PointerEventData>&) override { _onClick(); }

private:
    void FadeTo(bool visible);

    Weak<Canvas> _canvas;
    Weak<CanvasGroup> _canvasGroup;
    Weak<SceneObject> _image;
    float _duration = 0.1f;
    Tweener _tweener;
    Callback<void()> _onClick;
    bool _isVisible = false;
};

/// Keeps the background just below the open windows that ask for it.
class WindowBackgroundResolver final : public Component, public IWindowResolver {
    DESCRIBED(WindowBackgroundResolver);

public:
    void OnRegister(const Ref<WindowManager>& manager) override;
    void OnWindowVisibilityChanged(const Ref<Window>& window, bool isVisible) override;

private:
    struct Pair {
        Weak<TansyBrook::Window> Window;
        Weak<WindowBackgroundComponent> Component;
    };

    void UpdateBackgroundState();
    void OnBackgroundClick();

    Weak<WindowBackground> _windowBackground;
    std::vector<Pair> _pairs;
};

} // namespace TansyBrook
