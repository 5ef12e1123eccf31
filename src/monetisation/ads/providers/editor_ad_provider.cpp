/*
 * Plays ads as windows inside the game. A full-screen ad hands its window a wrapped callback that
 * clears _isShowing, and while that flag is set further ads fail at once. A banner is held in
 * _banner from its creation until HideBanner, which takes out both the window and its callback.
 */
#include "monetisation/ads/providers/editor_ad_provider.h"

#include "core/logging/log.h"
#include "monetisation/ads/providers/editor_ad_windows.h"
#include "runtime/types/registry.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

// Takes the window by value, as HideBanner has already let go of it.
Task<> DestroyOnceVisible(Ref<Window> window) {
    co_await window->UntilVisible();
    window->Destroy();
}

} // namespace

void EditorAdProvider::PreloadAd(AdType adsToPreload) {
    Log::Trace("[EditorAdProvider] Preloading Ads: " + EnumName(adsToPreload));
}

void EditorAdProvider::ShowAd(AdType type, const std::string& placement, AdResultCallback onFinished) {
    if (_isShowing || !IsAdAvailable(type)) {
        Log::Error(_isShowing ? "[EditorAdProvider] Ad is showing" : "[EditorAdProvider] Ad is not available",
                   LogMessageImportance::Low);
        return onFinished(AdResult::Failed(false));
    }
    const AdResultCallback finish(this, [this, onFinished](AdResult result) {
        // Cleared first, so that the callback can show the next ad straight away.
        _isShowing = false;
        onFinished(result);
    });
    _windows->GetScreen<EditorAdWindow>(type, placement, finish)->Activate();
    _isShowing = true;
}

Task<bool> EditorAdProvider::ShowBanner(std::string, AdResultCallback onClosed, CancellationToken token) {
    if (token.IsCancelled() || _banner)
        co_return false;
    try {
        _onBannerClosed = onClosed;
        // Kept before the wait, so a second call made meanwhile is refused.
        _banner = _windows->GetScreen<EditorAdBannerWindow>();
        co_await _banner->CreateAndActivateAsync();
        co_return !token.IsCancelled();
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return false;
}

void EditorAdProvider::HideBanner() {
    if (_banner)
        DestroyOnceVisible(std::exchange(_banner, nullptr));
    // Emptied before the call: a banner shown from within the callback keeps its own.
    Log::Guard([this] { std::exchange(_onBannerClosed, nullptr)(AdResult::Viewed(0, false)); });
}

BannerSizeData EditorAdProvider::GetBannerSize() const {
    return _banner ? _banner->GetBannerSize() : BannerSizeData::Empty();
}

} // namespace TansyBrook
