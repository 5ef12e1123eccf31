// Who answers the question of tracking: the device, or a stand-in for it.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/types/inject.h"
#include "ui/windows/window.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class IWindowsService;

enum class IdfaAuthorisationStatus : int32_t {
    NotAvailable = -1,
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3
};

/// The device's permission to track the player across apps.
class IIdfaRequestService : public virtual Object {
public:
    virtual IdfaAuthorisationStatus GetIdfaStatus() const = 0;
    /// Asks the player; `onResult` is called once, with the answer.
    virtual void RequestIdfa(std::function<void(IdfaAuthorisationStatus)> onResult) = 0;
};

/// For a device that has no such permission: the question never comes.
class NotAvailableIdfaRequestService final : public IIdfaRequestService {
public:
    IdfaAuthorisationStatus GetIdfaStatus() const override { return IdfaAuthorisationStatus::NotAvailable; }
    void RequestIdfa(std::function<void(IdfaAuthorisationStatus)> onResult) override {
        onResult(IdfaAuthorisationStatus::NotAvailable);
    }
};

/// Plays the device's question with a window of the four answers. The answer is kept in the stored setting
/// "DebugIdfaRequestServiceStatus", so it is asked once, as on a device.
class DebugIdfaRequestService final : public IIdfaRequestService {
public:
    static constexpr char StatusKey[] = "DebugIdfaRequestServiceStatus";
    static constexpr char WindowPath[] = "UI/Idfa/Editor/IdfaRequestServiceWindow";

    IdfaAuthorisationStatus GetIdfaStatus() const override;
    void RequestIdfa(std::function<void(IdfaAuthorisationStatus)> onResult) override;

private:
    Inject<StoredSettings> _settings;
    Inject<IWindowsService> _windows;
};

/// The stand-in's question: a button a status. Closing it without an answer answers "not determined".
class IdfaRequestServiceWindow final : public Window {
    DESCRIBED(IdfaRequestServiceWindow);

public:
    explicit IdfaRequestServiceWindow(std::function<void(IdfaAuthorisationStatus)> onResult);

    void OnAuthorizedButtonClick() { Answer(IdfaAuthorisationStatus::Authorized); }
    void OnDeniedButtonClick() { Answer(IdfaAuthorisationStatus::Denied); }
    void OnRestrictedButtonClick() { Answer(IdfaAuthorisationStatus::Restricted); }
    void OnNotDeterminedButtonClick() { Answer(IdfaAuthorisationStatus::NotDetermined); }
    bool PreventFromAutoCloseOnSystemReturn() const override { return true; }

private:
    void Answer(IdfaAuthorisationStatus status);

    Inject<StoredSettings> _settings;
    std::function<void(IdfaAuthorisationStatus)> _onResult;
};

/// The setting TrackingPrompt: unset gives the device without the permission, `window` the stand-in's window.
Ref<IIdfaRequestService> CreateIdfaRequestService(Container& container);

} // namespace TansyBrook
