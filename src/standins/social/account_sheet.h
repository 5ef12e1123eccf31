#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/tasks/task.h"
#include "standins/ads/sdk_overlay.h"

namespace Engine {
struct HostEvent;
} // namespace Engine

namespace TansyBrook {

/// What the player gave an account provider's sign-in screen.
struct AccountDetails {
    std::string Name;
    std::string Email;
};

/// Stands in for an account provider's own sign-in screen: a sheet over the game that asks a name and an e-mail, with
/// Continue and Cancel. A tap on a field, or Tab, moves the typing to it; Return continues.
class AccountSheet final : public virtual Object {
public:
    static constexpr char TemplateKey[] = "Standins/AccountSheet";
    /// The longest name or e-mail the sheet takes, in characters.
    static constexpr size_t FieldLimit = 64;

    /// `provider` names the provider in the sheet's heading.
    AccountSheet(std::string provider, SdkOverlay::Translator translate)
        : _provider(std::move(provider)), _translate(std::move(translate)) {}

    /// The details once the player continues with a valid e-mail; none when they cancel or the sheet goes.
    Task<std::optional<AccountDetails>> Ask();
    bool IsOpen() const { return _screen != nullptr; }
    void Dispose() override { Close(std::nullopt); }

    /// The provider's id of the account with this e-mail: the same for every install, whatever the case and the
    /// blanks around it.
    static std::string UserIdOf(std::string_view provider, std::string_view email);
    static bool IsEmail(std::string_view text);

private:
    void OnTapped(const std::string& button);
    void OnTyped(const Engine::HostEvent& event);
    void Continue();
    void Close(std::optional<AccountDetails> details);
    void Show();

    std::string _provider;
    SdkOverlay::Translator _translate;
    Ref<SdkOverlay> _screen;
    std::optional<TaskSource<std::optional<AccountDetails>>> _answer;
    std::u32string _name;
    std::u32string _email;
    bool _isEmailFocused = false;
    std::string _error;
};

} // namespace TansyBrook
