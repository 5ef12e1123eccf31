// Windows that ask one question or say one thing, and hardly do more than close.
#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

class LinksController;

class NoInternetWindow final : public Window {
public:
    /// The code tells support which request failed.
    explicit NoInternetWindow(std::string errorCode)
        : Window("UI/NoInternetWindow/NoInternetWindow"), ErrorCode(std::move(errorCode)) {}
    void OnOkButtonClick() { Destroy(); }

    const std::string ErrorCode;
};

/// Sends the player to the store for a newer version. One that cannot be closed stays for good.
class ForceUpdateWindow final : public Window {
public:
    explicit ForceUpdateWindow(bool canBeClosed)
        : Window("UI/ForceUpdateWindow/ForceUpdateWindow"), CanBeClosed(canBeClosed) {}
    void OnUpdateButtonClick();
    void OnCloseButtonClick();

    const bool CanBeClosed;

private:
    Inject<LinksController> _links;
};

class ExitGameWindow final : public Window {
public:
    ExitGameWindow() : Window("UI/ExitGameWindow/ExitGameWindow") {}
    void OnYesButtonClick();
    void OnNoButtonClick() { Destroy(); }
    void OnCloseButtonClick() { Destroy(); }
};

/// Explains what gold is for.
class GoldInfoWindow final : public Window {
public:
    GoldInfoWindow() : Window("UI/GoldInfoWindow/GoldInfoWindow") {}
    void OnCloseButtonClick() { Destroy(); }
};

enum class LastChanceWindowResult { Unknown, Close, Return };

/// Asks whether the player really means to leave an offer.
class LastChanceWindow final : public Window {
public:
    LastChanceWindow() : Window("UI/LastChanceWindow/LastChanceWindow") {}
    /// Gives Unknown when something other than its buttons closed it.
    Task<LastChanceWindowResult> Show();
    void OnCloseButtonClick() { Answer(LastChanceWindowResult::Close); }
    void OnReturnButtonClick() { Answer(LastChanceWindowResult::Return); }

private:
    void Answer(LastChanceWindowResult result);

    LastChanceWindowResult _result = LastChanceWindowResult::Unknown;
};

/// Shows nothing, and keeps taps from the picture behind the retry window.
class EmptyDummyWindow final : public Window {
public:
    EmptyDummyWindow() : Window("UI/EmptyDummyWindow/EmptyDummyWindow", true) {}
};

class UnsupportedDeviceWindow final : public Window {
public:
    UnsupportedDeviceWindow() : Window("UI/UnsupportedDeviceWindow/UnsupportedDeviceWindow") {}
};

} // namespace TansyBrook
