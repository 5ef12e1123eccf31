/*
 * Keeps the consent flag in the device's settings and the time of acceptance in the player's data,
 * and tells listeners of a change by events. Both changes store their values before raising, so a
 * listener that asks IsGdprAccepted gets the new answer.
 */
#include "settings/gdpr_controller.h"

#include "analytics/analytics_service.h"
#include "core/time/date_time_utility.h"
#include "engine/host/stored_settings.h"
#include "model/player/player_data.h"
#include "runtime/types/container.h"
#include "services/links/links_controller.h"

namespace TansyBrook {

namespace {

constexpr std::string_view AcceptedKey = "GdprAccepted";

} // namespace

bool GdprController::IsGdprAccepted() const {
    return _settings->GetInt(AcceptedKey) > 0;
}

void GdprController::AcceptGdpr() {
    _settings->SetInt(AcceptedKey, 1);
    _player->GdprAcceptingTime = DateTimeUtility::GetUnixLocalTimestamp();
    OnAcceptConsent.Raise();
}

void GdprController::CancelGdpr() {
    // User data is cleared while the flag still stands, before listeners hear of the withdrawal.
    // GdprAcceptingTime keeps its old value.
    _analytics->ClearUserData();
    _settings->SetInt(AcceptedKey, 0);
    OnCancelConsent.Raise();
}

void GdprController::OpenTermsOfUse() {
    _links->OpenTermsOfUse();
}

void GdprController::OpenPrivacyPolicy() {
    _links->OpenPrivacyPolicy();
}

void InstallConsent(Container& container) {
    container.Bind<GdprController>();
}

} // namespace TansyBrook
