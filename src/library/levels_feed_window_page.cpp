/*
 * Keeps a page's active flag, its visibility and its scene object in step, showing the page before
 * its opening animation and hiding it only after the closing one.
 */
#include "library/levels_feed_window_page.h"

#include "engine/ui/layout/layout.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LevelsFeedWindowPage, BasePageContext) {
    PROPERTY(Name);
    PROPERTY(IsActiveSelfProperty);
}

Task<> LevelsFeedWindowPage::Activate() {
    if (IsActiveSelf())
        co_return;
    // Set before the wait, so a second call during the animation returns at once.
    IsActiveSelfProperty->SetValue(true);
    SetVisible(true);
    co_await ActivateProcess();
}

Task<> LevelsFeedWindowPage::Deactivate() {
    if (!IsActiveSelf())
        co_return;
    // The hook runs while the page still counts as active and is still visible.
    OnBeforeDeactivation();
    IsActiveSelfProperty->SetValue(false);
    co_await DeactivateProcess();
    SetVisible(false);
}

void LevelsFeedWindowPage::SetVisible(bool visible) {
    _isVisible = visible;
    if (const auto node = SceneObject())
        node->SetActive(visible);
    if (visible)
        Layout::Flush();
}

void LevelsFeedWindowPage::SetSceneObject(const Weak<Engine::SceneObject>& element) {
    BasePageContext::SetSceneObject(element);
    // Applies a visibility that was chosen before the object arrived.
    if (element)
        element->SetActive(_isVisible);
}

} // namespace TansyBrook
