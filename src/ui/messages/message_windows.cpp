/*
 * Builds ready-made windows and exposes their fields and commands to binding. CustomWindow fills
 * its properties and collects buttons, and MessageWindow adds a single Ok button to it.
 * DialogWindow keeps its texts fixed and records the answer in _okPressed, which an awaiting
 * caller gets once the window is no longer active.
 */
#include "ui/messages/message_windows.h"

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(BannerType, Success, Failure, ColorfulPlantsTutorial);

DESCRIBE(ButtonItem, Context) {
    PROPERTY(Text);
    COMMAND(OnClick);
}

DESCRIBE(CustomWindow, Window) {
    PROPERTY(TitleProperty);
    PROPERTY(BannerPathProperty);
    PROPERTY(MessageProperty);
    PROPERTY(IsClosableProperty);
    PROPERTY(Buttons);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(MessageWindow, CustomWindow) {}

DESCRIBE(DialogWindow, Window) {
    PROPERTY(TitleText);
    PROPERTY(MessageText);
    PROPERTY(OkButtonText);
    PROPERTY(CancelButtonText);
    COMMAND(OnConfirmButtonClick);
    COMMAND(OnCloseButtonClick);
}

CustomWindow::CustomWindow(std::string title, std::string message, BannerType bannerType)
    : Window("UI/CustomWindow/CustomWindow") {
    TitleProperty->SetValue(std::move(title));
    MessageProperty->SetValue(std::move(message));
    // The enumerator's name is part of the path: Success gives "UI/CustomWindow/Banners/Success".
    // Renaming an enumerator means renaming its banner asset too.
    BannerPathProperty->SetValue("UI/CustomWindow/Banners/" + EnumName(bannerType));
}

void CustomWindow::AddButton(std::string text, Callback<void()> action) {
    Buttons->Add(New<ButtonItem>(std::move(text), std::move(action)));
}

// Only this command obeys IsClosableProperty; the Ok button of MessageWindow calls Destroy
// directly.
void CustomWindow::OnCloseButtonClick() {
    if (IsClosableProperty->GetValue())
        Destroy();
}

MessageWindow::MessageWindow(const std::string& title, std::string message, BannerType bannerType)
    : CustomWindow(ToUpper(title), std::move(message), bannerType) {
    AddButton("Ok", {this, &Window::Destroy});
}

DialogWindow::DialogWindow(std::string title, std::string message, std::string okText, std::string cancelText)
    : Window("UI/DialogWindow/DialogWindow", true),
      TitleText(std::move(title)),
      MessageText(std::move(message)),
      OkButtonText(std::move(okText)),
      CancelButtonText(std::move(cancelText)) {}

// Closing without confirming leaves the flag false, so it reads as a refusal.
Task<bool> DialogWindow::WaitUntilResult() {
    co_await WhileActive();
    co_return _okPressed;
}

void DialogWindow::OnConfirmButtonClick() {
    // Set before Destroy, which ends the wait in WaitUntilResult, where the flag is read.
    _okPressed = true;
    Destroy();
}

} // namespace TansyBrook
