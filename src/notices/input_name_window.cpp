#include "notices/input_name_window.h"

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

constexpr std::string_view RefusedName = "name";

} // namespace

DESCRIBE(InputNameWindow, Window) {
    PROPERTY(Input);
    PROPERTY(IsValid);
    PROPERTY(CanBeClosed);
    COMMAND(OnDoneButtonClick);
    COMMAND(Close);
}

InputNameWindow::InputNameWindow(Callback<void(std::string)> onDone, bool canBeClosed, std::string defaultName)
    : Window("UI/InputNameWindow/InputNameWindow"),
      Input(New<Property<std::string>>(std::move(defaultName))),
      CanBeClosed(canBeClosed),
      _onDone(std::move(onDone)) {
    Input->OnChange.Subscribe(this, &InputNameWindow::CheckInput);
    CheckInput();
}

void InputNameWindow::CheckInput() {
    IsValid->SetValue(!IsBlank(Input->GetValue()) && ToLower(Input->GetValue()) != RefusedName);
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
