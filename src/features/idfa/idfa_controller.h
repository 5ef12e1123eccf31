// The tracking prompt: when it may come, and how many returns from a picture it waits before it comes again.
#pragma once

#include <functional>

#include "defs/restriction_def.h"
#include "features/idfa/idfa_request_service.h"
#include "runtime/types/inject.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class GameDef;
class IdfaData;
struct IdfaDef;

/// Decides when the player is asked for permission to track (docs/tracking_prompt.md).
class IdfaController final : public virtual Object {
public:
    /// The start-up conditions pass and the device has yet to be answered.
    bool CanShowOnStart() const;
    /// The conditions of a picture's start pass and the device has yet to be answered.
    bool CanShowOnPlay() const;
    void RequestIdfa(std::function<void(IdfaAuthorisationStatus)> onResult) {
        _service->RequestIdfa(std::move(onResult));
    }

    int IdfaCoreExitsLeft() const;
    /// One return from a picture; never below 0.
    void ReduceIdfaCoreExitsAmount();
    /// The returns that the first entry of the definition whose conditions pass grants, or 0.
    void ResetIdfaCoreExitsAmount();

private:
    const IdfaDef& Def() const;
    bool IsNotDetermined() const { return _service->GetIdfaStatus() == IdfaAuthorisationStatus::NotDetermined; }

    Inject<GameDef> _defs;
    Inject<IdfaData> _data;
    Inject<IIdfaRequestService> _service;
};

/// Passes once the returns from a picture that the last explanation granted have all gone by.
struct NoIdfaCoreExitsLeftRestrictionDef : RestrictionDef {
    bool IsPasses() const override;
};

/// Tells the player, before the device asks, what tracking is for.
class AskIdfaWindow final : public Window {
    DESCRIBED(AskIdfaWindow);

public:
    static constexpr char DefaultPath[] = "UI/Idfa/AskIdfaWindow";

    explicit AskIdfaWindow(std::string templatePath = DefaultPath) : Window(std::move(templatePath)) {}

    /// Raised before the window goes.
    void OnContinueButtonClick();
    void OnCloseButtonClick() { Destroy(); }

    Event<> ContinueButtonClicked;
};

void InstallIdfa(Container& container);

} // namespace TansyBrook
