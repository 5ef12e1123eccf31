/*
 * Offers the ids and version as getters for the window's template, with commands that copy them.
 * The copy commands call the same getters, then pass the text and a toast key to the one private
 * Copy.
 */
#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

// Declarations are enough for the injected members; the .cpp includes the full types.
class IGameStateController;
class ILocalizationService;
class INativeToasts;
class IRemoteStorageService;
class PlayerData;

/// The ids and the version that support asks a player for, each ready to be copied.
class UserInfoWindow final : public Window {
public:
    UserInfoWindow() : Window("UI/UserInfoWindow/UserInfoWindow") {}

    std::string AnalyticsId() const;
    std::string PrimaryId() const;
    std::string StorageId() const;
    std::string BundleVersion() const;
    std::string BuildNumber() const;

    void CopyPrimaryIdToClipboard() { Copy(PrimaryId(), "ui.userinfo.copied.primaryid"); }
    void CopyAnalyticsIdToClipboard() { Copy(AnalyticsId(), "ui.userinfo.copied.userid"); }
    // Version and build number are copied as one text: "1.2" and "34" give "1.2 (34)".
    void CopyVersionToClipboard() { Copy(BundleVersion() + " (" + BuildNumber() + ")", "ui.userinfo.copied.version"); }
    void OnCloseButtonClick() { Destroy(); }
    void OnOkButtonClick() { Destroy(); }

private:
    void Copy(const std::string& text, std::string_view toastKey);

    Inject<PlayerData> _player;
    Inject<IRemoteStorageService> _remoteStorage;
    Inject<IGameStateController> _gameState;
    Inject<INativeToasts> _toasts;
    Inject<ILocalizationService> _localization;
};

} // namespace TansyBrook
