/*
 * Checks the typed name on every change and hands it to the caller's callback once Done is pressed
 * on a valid one. IsValid is the shared state: CheckInput writes it and Done reads it.
 */
#include "notices/input_name_window.h"

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

constexpr std::string_view RefusedName = "name";

} // namespace

DESCRIBE(InputNameWindow, Window) {
    PROPERTY(TitleKey);
    PROPERTY(Input);
    PROPERTY(IsValid);
    PROPERTY(CanBeClosed);
    COMMAND(OnDoneButtonClick);
    COMMAND(Close);
}

InputNameWindow::InputNameWindow(std::string titleKey, Callback<void(std::string)> onDone, bool canBeClosed,
                                 std::string defaultName, Rule rule)
    : Window("UI/InputNameWindow/InputNameWindow"),
      TitleKey(std::move(titleKey)),
      Input(New<Property<std::string>>(std::move(defaultName))),
      CanBeClosed(canBeClosed),
      InputRule(rule),
      _onDone(std::move(onDone)) {
    Input->OnChange.Subscribe(this, &InputNameWindow::CheckInput);
    // The default name raises no change, so it is checked once by hand.
    CheckInput();
}

void InputNameWindow::CheckInput() {
    const std::string& text = Input->GetValue();
    // Case is ignored: "Name" and "NAME" are refused too. A single space passes AnyText but not
    // Name.
    IsValid->SetValue(InputRule == Rule::AnyText ? !text.empty() : !IsBlank(text) && ToLower(text) != RefusedName);
}

void InputNameWindow::OnDoneButtonClick() {
    if (!IsValid->GetValue())
        return;
    _onDone(Input->GetValue());
    Destroy();
}

void InputNameWindow::Close() {
    if (CanBeClosed)
        Destroy();
}

} // namespace TansyBrook
