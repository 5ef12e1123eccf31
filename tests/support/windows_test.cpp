/*
 * Brings up texts and windows on top of the bound services, for the constructor and again after
 * each Restart, and saves screenshots on request.
 */
#include "support/windows_test.h"

#include <cstdlib>

#include "engine/host/display.h"
#include "services/localization/localization_loaders.h"
#include "services/localization/localization_service.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_background.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

void WindowsTest::StartUi() {
    const Ref<ILocalizationService> localization = Resolve<ILocalizationService>();
    Await(Resolve<ILocalizationLoader>()->LoadAsync(localization));
    // From here on a text that is missing is logged as a console error instead of passing
    // unnoticed. The subscription follows the loading, so it hears of lookups made afterwards.
    localization->OnTextMissing.Subscribe(
        localization, [](std::string_view key) { Console::Error("There is no text " + std::string(key)); });

    const Ref<WindowManager> windows = Resolve<WindowManager>();
    // Added anew at each start, since Restart binds the services again.
    windows->AddResolver(Resolve<HistoryWindowManager>());
    windows->AddResolver(Resolve<WindowBackgroundResolver>());
    windows->AddResolver(Resolve<IWindowVisibilityTracker>());
}

void WindowsTest::Shot(const std::string& name) {
    if (const char* folder = std::getenv("TANSYBROOK_SHOTS"))
        Display::Current().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

} // namespace TansyBrook
