// Windows for telling the player something, or asking, without a window of one's own.
#pragma once

#include <string>

#include "binding/collection.h"
#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

enum class BannerType { Success, Failure, ColorfulPlantsTutorial };

class ButtonItem final : public Context {
public:
    ButtonItem(std::string text, Callback<void()> onClick) : Text(std::move(text)), _onClick(std::move(onClick)) {}

    void OnClick() { _onClick(); }

    const std::string Text;

private:
    Callback<void()> _onClick;
};

/// A title, a banner, a message and any buttons.
class CustomWindow : public Window {
public:
    CustomWindow(std::string title, std::string message, BannerType bannerType);

    AssetLocationType AssetLocation() const override { return AssetLocationType::Resources; }
    void AddButton(std::string text, Callback<void()> action);
    /// Does nothing unless the window is closable.
    void OnCloseButtonClick();

    const Ref<Property<std::string>> TitleProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> BannerPathProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> MessageProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsClosableProperty = New<Property<bool>>();
    const Ref<Collection<ButtonItem>> Buttons = New<Collection<ButtonItem>>();
};

/// Its title is in capitals, and its one button closes it.
class MessageWindow final : public CustomWindow {
public:
    MessageWindow(const std::string& title, std::string message, BannerType bannerType);
};

/// A question with two answers.
class DialogWindow final : public Window {
public:
    DialogWindow(std::string title, std::string message, std::string okText, std::string cancelText);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    bool OkPressed() const { return _okPressed; }
    /// True when the player confirmed; false at once when the window is not being shown.
    Task<bool> WaitUntilResult();
    void OnConfirmButtonClick();
    void OnCloseButtonClick() { Destroy(); }

    const std::string TitleText;
    const std::string MessageText;
    const std::string OkButtonText;
    const std::string CancelButtonText;

private:
    bool _okPressed = false;
};

} // namespace TansyBrook
