#pragma once

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

/// Shows how far a long touch on a room's slot has come. Whoever opens it destroys it when the touch ends.
class TouchProgressMenu final : public Window {
public:
    TouchProgressMenu() : Window("UI/TouchProgressMenu/TouchProgressMenu") {}

    /// From 0 to 1.
    void SetProgress(float progress) { ProgressProperty->SetValue(progress); }

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    /// A lock would end the very touch that it shows.
    bool LockInputSystemWhileActivityChanged() const override { return false; }

    const Ref<Property<float>> ProgressProperty = New<Property<float>>();
};

} // namespace TansyBrook
