/*
 * Turns bound values into one string and hands it to SetText, which a derived class directs to its
 * output. Bind watches one property per argument; OnChange then reads each through ValueOf, fills
 * the format and translates the parts that are flagged. TextBinding is the plain case and writes
 * the string to the label beside it.
 */
#include "binding/components/text/text_binding.h"

#include "engine/assets/content_check.h"
#include "engine/ui/graphics/text.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(StringArgument) {
    CONVERTER([](const Json& path) { return StringArgument{.Path = path.AsText()}; });
    FIELD(Path);
    FIELD(Localize);
    FIELD(IsOptional);
}

DESCRIBE(ComposedTextBinding, BaseBinding) {
    FIELD(Arguments);
    ACCESSOR(Path);
    FIELD(Format);
    FIELD(LocalizeFormat);
    FIELD(LocalizeResult);
    FIELD(IsOptional);
}

// An empty path on an empty list adds no argument, yet it does overwrite the first argument of a
// filled list.
void ComposedTextBinding::SetPath(std::string path) {
    if (!Arguments.empty())
        Arguments.front().Path = std::move(path);
    else if (!path.empty())
        Arguments.push_back({.Path = std::move(path)});
}

void ComposedTextBinding::Validate() const {
    BaseBinding::Validate();
    // A literal format is tried with one default value per argument. A localized one is only a key
    // here, so its text is checked instead, unless it is optional.
    if (!LocalizeFormat)
        FormatList(Format, std::vector<FormatArgument>(Arguments.size()));
    else if (!IsOptional)
        ContentCheck::RequireText(Format);
}

std::string ComposedTextBinding::LocalizeIf(bool wanted, const std::string& text, bool isOptional) const {
    return wanted ? _localization->Localize(text, isOptional) : text;
}

void ComposedTextBinding::Bind() {
    if (LocalizeFormat || LocalizeResult)
        Listen(_localization, _localization->OnCurrentLanguageChanged);
    // Keeps one entry per argument in the same order, since ValueOf uses one index for both lists.
    for (const StringArgument& argument : Arguments)
        _properties.push_back(Watch(argument.Path));
}

void ComposedTextBinding::OnChange() {
    // This path skips LocalizeFormat and LocalizeResult; only the argument's own Localize applies.
    if (Format.empty())
        return SetText(ValueOf(0));

    std::vector<FormatArgument> values;
    values.reserve(Arguments.size());
    for (size_t argument = 0; argument < Arguments.size(); ++argument)
        values.emplace_back(ValueOf(argument));
    const std::string text = FormatList(LocalizeIf(LocalizeFormat, Format, IsOptional), values);
    SetText(LocalizeIf(LocalizeResult, text, IsOptional));
}

std::string ComposedTextBinding::ValueOf(size_t argument) const {
    if (argument >= _properties.size() || !_properties[argument])
        return {};
    const StringArgument& settings = Arguments[argument];
    return LocalizeIf(settings.Localize, _properties[argument]->GetStringValue(), settings.IsOptional);
}

DESCRIBE(TextBinding, ComposedTextBinding) {}

TextBinding::TextBinding() : _label(this) {}

void TextBinding::SetText(std::string text) {
    _label->SetText(std::move(text));
}

} // namespace TansyBrook
