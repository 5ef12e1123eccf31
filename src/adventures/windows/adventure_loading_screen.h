#pragma once

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class AdventureData;
class ISupportService;

/// The loading screen of an adventure. The loader shows it, feeds its progress and marks it ready; the player dismisses
/// it once it is.
class AdventureLoadingScreen final : public Window {
public:
    static constexpr char Template[] = "UI/Adventure/AdventureLoadingScreen";

    explicit AdventureLoadingScreen(Ref<AdventureData> adventure);

    /// The adventure's id; empty without data or definition.
    std::string AdventureId() const;
    bool IsReady() const { return IsReadyProperty->GetValue(); }
    void SetIsReady(bool isReady) { IsReadyProperty->SetValue(isReady); }
    float Progress() const { return ProgressProperty->GetValue(); }
    void SetProgress(float progress) { ProgressProperty->SetValue(progress); }
    /// The progress callback of the loader's steps.
    void HandleProgressChange(float progress) { SetProgress(progress); }

    void OnSupportButtonClick();
    /// Only once the level is ready.
    void OnContinueButtonClick();

    const Ref<Property<bool>> IsReadyProperty = New<Property<bool>>();
    const Ref<Property<float>> ProgressProperty = New<Property<float>>();

private:
    Inject<ISupportService> _support;
    Ref<AdventureData> _adventure;
};

} // namespace TansyBrook
