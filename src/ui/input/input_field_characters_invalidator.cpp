/*
 * Strips forbidden characters from an input field. A change to the field only raises a flag, and
 * the edit waits for LateUpdate, so several changes in a frame cost one pass.
 */
#include "ui/input/input_field_characters_invalidator.h"

#include "engine/ui/controls/input_field.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(InputFieldCharactersInvalidator, Component) {
    FIELD(ForbiddenCharacters);
}

void InputFieldCharactersInvalidator::Validate() const {
    if (!Node()->GetComponent<InputField>())
        throw std::logic_error("There is no InputField beside it");
}

void InputFieldCharactersInvalidator::OnEnable() {
    _inputField = Node()->GetComponent<InputField>();
    _inputField->ValueChanged.Subscribe(this, [this](const std::string&) { _needToValidate = true; });
}

void InputFieldCharactersInvalidator::OnDisable() {
    if (_inputField)
        _inputField->ValueChanged.UnsubscribeAll(this);
}

// Works on code points, so a multi-byte character is matched whole: with "#@" forbidden, "a#b@c"
// becomes "abc". The flag is cleared before the edit; should SetText raise ValueChanged, the next
// pass finds nothing to erase and leaves the text alone.
void InputFieldCharactersInvalidator::LateUpdate() {
    if (!std::exchange(_needToValidate, false))
        return;
    const std::u32string forbidden = DecodeUtf8(ForbiddenCharacters);
    std::u32string text = DecodeUtf8(_inputField->GetText());
    if (std::erase_if(text, [&](char32_t character) { return forbidden.find(character) != forbidden.npos; }) > 0)
        _inputField->SetText(EncodeUtf8(text));
}

} // namespace TansyBrook
