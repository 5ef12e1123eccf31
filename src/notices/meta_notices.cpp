/*
 * Describes three small windows for binding and holds the logic of the item preview, which copies
 * its values into properties at construction and reports back when the player claims.
 */
#include "notices/meta_notices.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PixelBucksInfoWindow, Window) {
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(PreviewItemWindow, Window) {
    PROPERTY(NameProperty);
    PROPERTY(ItemProperty);
    PROPERTY(DescriptionProperty);
    COMMAND(OnClaimButtonClick);
}

DESCRIBE(ProgressWindow, Window) {
    PROPERTY(MessageProperty);
    PROPERTY(ProgressProperty);
    PROPERTY(ProgressBarCaptionProperty);
    COMMAND(OnOkButtonClick);
}

PreviewItemWindow::PreviewItemWindow(std::string name, const Ref<SceneObject>& item, std::string description,
                                     Callback<void()> onDestroy)
    : Window("UI/PreviewItemWindow/PreviewItemWindow"), _onDestroy(std::move(onDestroy)) {
    NameProperty->SetValue(std::move(name));
    // The property holds the item weakly, so it does not keep it alive.
    ItemProperty->SetValue(item);
    DescriptionProperty->SetValue(std::move(description));
}

void PreviewItemWindow::OnClaimButtonClick() {
    Destroy();
    // Emptied before the call, so the window no longer holds the callback while it runs.
    std::exchange(_onDestroy, nullptr)();
}

} // namespace TansyBrook
