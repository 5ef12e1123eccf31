// Texts that are grouped as amounts, spread over several labels, or written into other components.
#include "binding/components/text/text_binding.h"
#include "engine/ui/graphics/text.h"
#include "runtime/text/format.h"
#include "runtime/text/pattern.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "services/sound/sound_engine.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

/// Sets off the thousands and the millions of a text that is a positive whole number.
class AmountBinding final : public TextBinding {
public:
    bool EnableDigitGrouping = false;
    std::string DigitGroupingDelimiter = "\u00A0";
    /// Made whenever a positive amount is shown with grouping on.
    SoundEventReference SoundOnAmountChanged;

private:
    void SetText(std::string text) override {
        const int amount = EnableDigitGrouping ? TryParse<int32_t>(text).value_or(0) : 0;
        if (amount > 0)
            SoundEngine::PostEvent(SoundOnAmountChanged, Node());
        if (amount > 999'999)
            text = fmt::format("{1}{0}{2:03}{0}{3:03}", DigitGroupingDelimiter, amount / 1'000'000,
                               amount / 1000 % 1000, amount % 1000);
        else if (amount > 999)
            text = fmt::format("{}{}{:03}", amount / 1000, DigitGroupingDelimiter, amount % 1000);
        TextBinding::SetText(std::move(text));
    }
};
DESCRIBE(AmountBinding, TextBinding) {
    FIELD(EnableDigitGrouping);
    FIELD(DigitGroupingDelimiter);
    FIELD(SoundOnAmountChanged);
}

struct SplitTextOutput {
    /// The label is the first one on this node or below it.
    Weak<SceneObject> TextParent;
    std::string Format;
    bool LocalizeBeforeFormat = false;
    bool LocalizeFormat = false;
    bool LocalizeResult = false;
    bool DisableIfEmpty = false;

    Weak<Text> Label;
};
DESCRIBE(SplitTextOutput) {
    FIELD(TextParent);
    FIELD(Format);
    FIELD(LocalizeBeforeFormat);
    FIELD(LocalizeFormat);
    FIELD(LocalizeResult);
    FIELD(DisableIfEmpty);
}

/// Cuts the composed text by a regular expression and gives each output one piece.
class SplitTextBinding final : public ComposedTextBinding {
public:
    SplitTextBinding() { Format.clear(); }

    void Validate() const override {
        ComposedTextBinding::Validate();
        const Pattern compiled(SplitRegExp);
    }

    std::string SplitRegExp;
    std::vector<SplitTextOutput> Outputs;

private:
    void SetText(std::string text) override {
        if (!_separator)
            _separator.emplace(SplitRegExp);
        std::vector<std::string> pieces = _separator->Split(text);
        pieces.resize(Outputs.size());
        for (size_t index = 0; index < Outputs.size(); ++index)
            Show(Outputs[index], pieces[index]);
    }
    void Show(SplitTextOutput& output, const std::string& piece) const {
        if (output.DisableIfEmpty)
            output.TextParent->SetActive(!piece.empty());
        if (piece.empty())
            return;

        std::string text = LocalizeIf(output.LocalizeBeforeFormat, piece);
        if (!output.Format.empty())
            text = Engine::Format(LocalizeIf(output.LocalizeFormat, output.Format), text);
        if (!output.Label)
            output.Label = output.TextParent->GetComponentInChildren<Text>(true);
        output.Label->SetText(LocalizeIf(output.LocalizeResult, text));
    }

    std::optional<Pattern> _separator;
};
DESCRIBE(SplitTextBinding, ComposedTextBinding) {
    FIELD(SplitRegExp);
    FIELD(Outputs);
}

/// Writes the formatted value into a described text member of any component.
class StringFieldBinding : public AnyPropertyBinding {
public:
    void Validate() const override {
        AnyPropertyBinding::Validate();
        TargetMember();
    }

    Weak<Engine::Component> Component;
    std::string Field;
    std::string Format = "{0}";

private:
    void Apply(const PropertyBase& property) override {
        TargetMember().Set(Instance::Of(*Component).Self, Engine::Format(Format, property.GetStringValue()));
    }
    const Member& TargetMember() const {
        const Member* member = Component ? Instance::Of(*Component).Type->FindMember(Field) : nullptr;
        if (!member || member->Kind == MemberKind::Command || member->Type->Kind != ValueKind::Text)
            throw BindingConfigurationException(fmt::format("The component has no text member '{}'", Field));
        return *member;
    }
};
DESCRIBE(StringFieldBinding, Binding) {
    FIELD(Component);
    FIELD(Field);
    FIELD(Format);
}

/// A description hides whether a member is a field or has a setter, so only the name differs.
class StringPropertyBinding final : public StringFieldBinding {};
DESCRIBE(StringPropertyBinding, StringFieldBinding) {}

} // namespace
} // namespace TansyBrook
