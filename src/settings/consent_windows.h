#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

class GdprController;
class MediationSdk;
class PlayerData;

/// What both consent windows have: the links to the legal texts.
class ConsentWindow : public Window {
public:
    void OnTermsOfUseButtonClick();
    void OnPrivacyPolicyButtonClick();

protected:
    using Window::Window;

    Inject<GdprController> _gdpr;
};

/// Asks for consent. The player can close it only by accepting.
class AskGdprWindow final : public ConsentWindow {
public:
    AskGdprWindow() : ConsentWindow("UI/AskGdprWindow/AskGdprWindow") {}
    bool IsAccepted() const { return _isAccepted; }
    void OnAcceptButtonClick();

private:
    bool _isAccepted = false;
};

/// Shows when consent was given, and lets the player withdraw it.
class GdprWindow final : public ConsentWindow {
public:
    GdprWindow() : ConsentWindow("UI/GdprWindow/GdprWindow") {}
    std::string AcceptingDate() const { return FormatAcceptance("MM/dd/yyyy"); }
    std::string AcceptingTime() const { return FormatAcceptance("HH:mm:ss"); }
    void OnCancelGdprButtonClick();
    void OnCloseButtonClick() { Destroy(); }
    void OnOkButtonClick() { Destroy(); }
    /// Whether the mediation SDK has a consent form of its own to offer here.
    bool HasCMPSupport() const;
    Task<> OnCMPButtonClick();

private:
    std::string FormatAcceptance(std::string_view pattern) const;

    Inject<MediationSdk> _mediation;
    Inject<PlayerData> _player;
};

} // namespace TansyBrook
