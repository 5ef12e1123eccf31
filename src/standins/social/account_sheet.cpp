#include "standins/social/account_sheet.h"

#include "engine/host/host_event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/text/encoding.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

void SetText(const SdkOverlay& screen, std::string_view path, const std::string& text) {
    screen.Find(path)->GetComponent<Text>()->SetText(text);
}

} // namespace

std::string AccountSheet::UserIdOf(std::string_view provider, std::string_view email) {
    // Twenty hexadecimal digits of a digest: long enough that two accounts never meet.
    return ToHex(Sha256(std::string(provider) + ":" + ToLower(Trim(email)))).substr(0, 20);
}

bool AccountSheet::IsEmail(std::string_view text) {
    const std::string email = Trim(text);
    const size_t at = email.find('@');
    if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos)
        return false;
    const size_t dot = email.rfind('.');
    return dot != std::string::npos && dot > at + 1 && dot + 1 < email.size() && !Contains(email, ' ');
}

Task<std::optional<AccountDetails>> AccountSheet::Ask() {
    Close(std::nullopt);
    _answer.emplace();
    const auto answer = _answer->GetTask();
    _screen = New<SdkOverlay>(TemplateKey, _translate);
    _screen->Tapped.Subscribe(this, &AccountSheet::OnTapped);
    _screen->Typed.Subscribe(this, &AccountSheet::OnTyped);
    SetText(*_screen, "Heading", Format(_translate("account.sheet.title"), _provider));
    _name.clear();
    _email.clear();
    _isEmailFocused = false;
    _error.clear();
    Show();
    return answer;
}

void AccountSheet::OnTapped(const std::string& button) {
    if (button == "Close" || button == "Cancel")
        return Close(std::nullopt);
    if (button == "Continue")
        return Continue();
    if (button == "NameField" || button == "EmailField") {
        _isEmailFocused = button == "EmailField";
        Show();
    }
}

void AccountSheet::OnTyped(const HostEvent& event) {
    std::u32string& field = _isEmailFocused ? _email : _name;
    if (event.Type == HostEvent::Kind::Text) {
        for (const char32_t character : DecodeUtf8(SanitiseUtf8(event.Text))) {
            if (field.size() < FieldLimit && character >= U' ')
                field.push_back(character);
        }
    } else if (event.Key == "Backspace" && !field.empty()) {
        field.pop_back();
    } else if (event.Key == "Tab") {
        _isEmailFocused = !_isEmailFocused;
    } else if (event.Key == "Return") {
        return Continue();
    } else {
        return;
    }
    _error.clear();
    Show();
}

void AccountSheet::Continue() {
    const std::string name = Trim(EncodeUtf8(_name));
    const std::string email = Trim(EncodeUtf8(_email));
    if (!IsEmail(email)) {
        _error = _translate("account.sheet.bad_email");
        _isEmailFocused = true;
        return Show();
    }
    Close(AccountDetails{name, email});
}

void AccountSheet::Close(std::optional<AccountDetails> details) {
    if (const Ref<SdkOverlay> screen = std::exchange(_screen, nullptr))
        screen->Dispose();
    if (auto answer = std::exchange(_answer, std::nullopt))
        answer->SetResult(std::move(details));
}

void AccountSheet::Show() {
    const auto showField = [this](std::string_view path, const std::u32string& value, bool isFocused) {
        const std::string field(path);
        SetText(*_screen, field + "/Value", EncodeUtf8(value) + (isFocused ? "|" : ""));
        // The hint stays behind the caret until the first letter, as a device's own fields keep it.
        _screen->Find(field + "/Hint")->SetActive(value.empty());
    };
    showField("NameField", _name, !_isEmailFocused);
    showField("EmailField", _email, _isEmailFocused);
    SetText(*_screen, "Error", _error);
}

} // namespace TansyBrook
