/*
 * Connects the buttons and texts of the two consent windows to GdprController, the mediation SDK
 * and the player's save. The windows hold no consent state beyond the accepted flag of
 * AskGdprWindow: withdrawal goes through the controller, and the date and time shown are formatted
 * from the save at each read.
 */
#include "settings/consent_windows.h"

#include "core/logging/log.h"
#include "model/player/player_data.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "runtime/values/date_time.h"
#include "settings/gdpr_controller.h"
#include "standins/ads/mediation_sdk.h"

namespace TansyBrook {

DESCRIBE(ConsentWindow, Window) {
    COMMAND(OnTermsOfUseButtonClick);
    COMMAND(OnPrivacyPolicyButtonClick);
}

DESCRIBE(AskGdprWindow, ConsentWindow) {
    COMMAND(OnAcceptButtonClick);
}

DESCRIBE(GdprWindow, ConsentWindow) {
    PROPERTY(AcceptingDate);
    PROPERTY(AcceptingTime);
    PROPERTY(HasCMPSupport);
    COMMAND(OnCMPButtonClick);
    COMMAND(OnCancelGdprButtonClick);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnOkButtonClick);
}

void ConsentWindow::OnTermsOfUseButtonClick() {
    _gdpr->OpenTermsOfUse();
}

void ConsentWindow::OnPrivacyPolicyButtonClick() {
    _gdpr->OpenPrivacyPolicy();
}

void AskGdprWindow::OnAcceptButtonClick() {
    // Set before the window goes, so that code reacting to its closing already reads the answer.
    _isAccepted = true;
    Destroy();
}

void GdprWindow::OnCancelGdprButtonClick() {
    _gdpr->CancelGdpr();
}

bool GdprWindow::HasCMPSupport() const {
    return _mediation->IsInGdprRegion();
}

Task<> GdprWindow::OnCMPButtonClick() {
    // An empty optional means the form was shown and closed; an error is only logged, and the
    // window stays as it is.
    if (const std::optional<SdkError> error = co_await _mediation->ShowCmpForExistingUser())
        Log::Exception("[CMP] - ShowCmpForExistingUser\n" + ToJson(*error).Dump());
}

std::string GdprWindow::FormatAcceptance(std::string_view pattern) const {
    // AcceptGdpr stores a local timestamp, so no shift of time zone is made here.
    return DateTime::FromUnixSeconds(_player->GdprAcceptingTime).ToString(pattern);
}

} // namespace TansyBrook
