/*
 * Chooses what answers the tracking question and runs the window that plays the device's part. The
 * debug service hands the caller's callback to that window, whose buttons lead to Answer. Answer
 * writes the status to the stored settings, where GetIdfaStatus reads it back.
 */
#include "features/idfa/idfa_request_service.h"

#include "core/logging/log.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE_ENUM(IdfaAuthorisationStatus, NotAvailable, NotDetermined, Restricted, Denied, Authorized);

DESCRIBE(IdfaRequestServiceWindow, Window) {
    COMMAND(OnAuthorizedButtonClick);
    COMMAND(OnDeniedButtonClick);
    COMMAND(OnRestrictedButtonClick);
    COMMAND(OnNotDeterminedButtonClick);
}

IdfaAuthorisationStatus DebugIdfaRequestService::GetIdfaStatus() const {
    // The stored number is the enumerator's own value, so renumbering the enum would change the
    // meaning of saved answers: 2 reads as Denied.
    return static_cast<IdfaAuthorisationStatus>(_settings->GetInt(StatusKey));
}

void DebugIdfaRequestService::RequestIdfa(std::function<void(IdfaAuthorisationStatus)> onResult) {
    _windows->GetScreen<IdfaRequestServiceWindow>(std::move(onResult))->Activate();
}

IdfaRequestServiceWindow::IdfaRequestServiceWindow(std::function<void(IdfaAuthorisationStatus)> onResult)
    : Window(DebugIdfaRequestService::WindowPath), _onResult(std::move(onResult)) {}

void IdfaRequestServiceWindow::Answer(IdfaAuthorisationStatus status) {
    if (!_onResult)
        return;
    // Stored before the callback runs, so a callback that asks for the status gets the new answer.
    _settings->SetInt(DebugIdfaRequestService::StatusKey, static_cast<int>(status));
    Log::TraceImportant(fmt::format("[IdfaRequestService] Tracking answered: {}", EnumName(status)));
    // Called once: a second tap while the window hides does nothing.
    const auto onResult = std::exchange(_onResult, nullptr);
    Destroy();
    onResult(status);
}

Ref<IIdfaRequestService> CreateIdfaRequestService(Container& container) {
    const Json setting = Game::Current().Config("TrackingPrompt");
    if (setting.IsText() && setting.AsText() == "window")
        return container.Create<DebugIdfaRequestService>();
    // Any other value, such as true or "Window", is logged and then treated like an unset one.
    if (!setting.IsNull())
        Log::Error(fmt::format("The setting TrackingPrompt is unset or \"window\", not {}; the device asks nothing",
                               setting.Dump()));
    return container.Create<NotAvailableIdfaRequestService>();
}

} // namespace TansyBrook
