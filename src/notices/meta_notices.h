// Small windows that the story, the rooms and the downloads open with a few values.
#pragma once

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

/// Explains what pixel bucks are for. Its creation is deferred.
class PixelBucksInfoWindow final : public Window {
public:
    PixelBucksInfoWindow() : Window("UI/PixelBucksInfoWindow/PixelBucksInfoWindow", true) {}

    void OnCloseButtonClick() { Destroy(); }
    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
};

/// Holds up a thing found in a cutscene. The window adopts the item, which goes with it; the texts are not keys.
class PreviewItemWindow final : public Window {
public:
    PreviewItemWindow(std::string name, const Ref<SceneObject>& item, std::string description,
                      Callback<void()> onDestroy = {});

    void OnClaimButtonClick();

    const Ref<Property<std::string>> NameProperty = New<Property<std::string>>();
    const Ref<Property<Weak<SceneObject>>> ItemProperty = New<Property<Weak<SceneObject>>>();
    const Ref<Property<std::string>> DescriptionProperty = New<Property<std::string>>();

private:
    Callback<void()> _onDestroy;
};

/// A message over a bar that its owner fills.
class ProgressWindow final : public Window {
public:
    explicit ProgressWindow(std::string message) : Window("UI/ProgressWindow/ProgressWindow") {
        MessageProperty->SetValue(std::move(message));
    }

    void OnOkButtonClick() { Destroy(); }

    const Ref<Property<std::string>> MessageProperty = New<Property<std::string>>();
    /// From 0 to 1.
    const Ref<Property<float>> ProgressProperty = New<Property<float>>();
    const Ref<Property<std::string>> ProgressBarCaptionProperty = New<Property<std::string>>();
};

} // namespace TansyBrook
