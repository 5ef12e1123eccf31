#pragma once

#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class IAnalyticsService;
class LinksController;
class PlayerData;

/// The player's consent to the terms and the privacy policy. It is stored on the device; its time is in the save.
class GdprController final : public virtual Object {
public:
    bool IsGdprAccepted() const;
    void AcceptGdpr();
    /// Withdraws the consent, which sends the game back to its launch screen.
    void CancelGdpr();
    void OpenTermsOfUse();
    void OpenPrivacyPolicy();

    Event<> OnAcceptConsent;
    Event<> OnCancelConsent;

private:
    Inject<StoredSettings> _settings;
    Inject<PlayerData> _player;
    Inject<LinksController> _links;
    Inject<IAnalyticsService> _analytics;
};

void InstallConsent(Container& container);

} // namespace TansyBrook
