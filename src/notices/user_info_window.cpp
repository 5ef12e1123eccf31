/*
 * Gathers the player's ids and the build's version from the services that own them, and copies a
 * chosen text to the clipboard with a toast. Nothing is cached here: each getter asks its source
 * again.
 */
#include "notices/user_info_window.h"

#include "core/utils/app_build_info.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "model/player/player_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/storage/remote_storage.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "services/toasts/native_toasts.h"

namespace TansyBrook {

DESCRIBE(UserInfoWindow, Window) {
    PROPERTY(AnalyticsId);
    PROPERTY(PrimaryId);
    PROPERTY(StorageId);
    PROPERTY(BundleVersion);
    PROPERTY(BuildNumber);
    COMMAND(CopyPrimaryIdToClipboard);
    COMMAND(CopyAnalyticsIdToClipboard);
    COMMAND(CopyVersionToClipboard);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnOkButtonClick);
}

std::string UserInfoWindow::AnalyticsId() const {
    // The id shown under this name is the player data's advertising id.
    return _player->AdvertisingId;
}

std::string UserInfoWindow::PrimaryId() const {
    return _gameState->GetId();
}

std::string UserInfoWindow::StorageId() const {
    return _remoteStorage->Location();
}

std::string UserInfoWindow::BundleVersion() const {
    return ApplicationVersion();
}

std::string UserInfoWindow::BuildNumber() const {
    // If the build info cannot be read, a default AppBuildInfo supplies the number, so the window
    // still opens.
    return AppBuildInfo::TryReadInfo().value_or(AppBuildInfo()).BuildNumber;
}

void UserInfoWindow::Copy(const std::string& text, std::string_view toastKey) {
    // The clipboard belongs to the host window, and there may be none attached.
    if (const auto& window = Screen::AttachedWindow())
        window->SetClipboard(text);
    _toasts->ShowShortToast(_localization->Localize(toastKey));
}

} // namespace TansyBrook
