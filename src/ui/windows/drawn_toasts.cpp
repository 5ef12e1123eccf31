/*
 * Draws toasts as instances of the template "UI/Toast": fades one in, holds it, fades it out and
 * releases it, with a weak reference to the latest so that a new toast can remove its predecessor.
 */
#include "ui/windows/drawn_toasts.h"

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/container.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

constexpr float FadeSeconds = 0.2f;

} // namespace

Task<> DrawnToasts::Show(std::string text, float seconds) {
    if (_shown)
        _windowManager->ReleaseWindow(_shown);
    const Ref<SceneObject> toast = _windowManager->CreateWindow("UI/Toast", Window::AssetLocationType::Resources);
    _shown = toast;
    toast->GetComponentInChildren<Text>()->SetText(std::move(text));
    const Ref<CanvasGroup> group = toast->GetComponent<CanvasGroup>();
    // Unscaled time keeps the toast going while game time is slowed or stopped; a short one takes
    // 0.2 + 2 + 0.2 = 2.4 seconds.
    co_await Sequence(toast)
        .Append(Tweens::Fade(group, 1, FadeSeconds))
        .AppendInterval(seconds)
        .Append(Tweens::Fade(group, 0, FadeSeconds))
        .SetUnscaled();
    _windowManager->ReleaseWindow(toast);
}

void InstallToasts(Container& container) {
    container.Bind<DrawnToasts>().As<INativeToasts>();
}

} // namespace TansyBrook
