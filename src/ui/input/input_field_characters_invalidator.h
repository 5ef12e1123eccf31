#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class InputField;
}

namespace TansyBrook {

/// Takes certain characters out of the InputField on its object, in the frame in which they arrive.
class InputFieldCharactersInvalidator final : public Component {
public:
    void Validate() const override;

    std::string ForbiddenCharacters;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Weak<InputField> _inputField;
    bool _needToValidate = false;
};

} // namespace TansyBrook
