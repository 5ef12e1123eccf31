#include "library/show_levels_feed_window_command.h"

#include "library/levels_feed_window.h"
#include "ui/elements/element_groups.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> ShowLevelsFeedWindowCommand::Execute() {
    const DisableAllElementsScope lock;
    const Ref<LevelsFeedWindow> window = _windows->GetScreen<LevelsFeedWindow>();
    co_await window->CreateAsync();
    co_await window->SetActiveAsync(true);
}

} // namespace TansyBrook
