// Bindings for keys and typed text.
#include "binding/scene/binding.h"
#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "runtime/tasks/task.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

struct OnKeyDownBinding final : CommandBinding {
    void Update() override {
        if (Input::IsKeyPressed(Key))
            _command();
    }

    KeyCode Key = KeyCode::None;
};
DESCRIBE(OnKeyDownBinding, CommandBinding) {
    FIELD(Key);
}

/// Calls its command in every frame in which a key or a finger is down.
struct OnAnyInputBinding final : CommandBinding {
    void Update() override {
        if (Input::IsAnythingHeld())
            _command();
    }
};
DESCRIBE(OnAnyInputBinding, CommandBinding) {}

/// Keeps an input field and the text form of a property equal.
class InputBinding final : public AnyPropertyBinding {
public:
    /// Which side wins on binding: the property when set, else the field.
    bool TwoWayBinding = false;

private:
    void Bind() override {
        AnyPropertyBinding::Bind();
        Listen(_field, _field->ValueChanged, &InputBinding::WriteProperty);
        if (!TwoWayBinding)
            WriteProperty(_field->GetText());
    }
    void Apply(const PropertyBase& property) override {
        if (!_isWriting)
            _field->SetText(property.GetStringValue());
    }
    void WriteProperty(const std::string& text) {
        const Ref<PropertyBase> property = _property;
        if (!property)
            return;
        _isWriting = true;
        const Finally always([this] { _isWriting = false; });
        property->SetStringValue(text);
    }

    Sibling<InputField> _field{this};
    /// Keeps half-typed text, such as a lone minus sign, from being replaced by what the property made of it.
    bool _isWriting = false;
};
DESCRIBE(InputBinding, Binding) {
    FIELD(TwoWayBinding);
}

} // namespace
} // namespace TansyBrook
