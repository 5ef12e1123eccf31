#pragma once

#include <string>
#include <vector>

#include "binding/scene/binding.h"
#include "runtime/types/inject.h"

namespace Engine {
class Text;
}

namespace TansyBrook {

class ILocalizationService;

/// One bound value of a text. A template may write its path alone.
struct StringArgument {
    std::string Path;
    /// The value is the key of a translation.
    bool Localize = false;
    /// A key without a translation is shown bare.
    bool IsOptional = false;
};

/// Composes one text from the values of its arguments, whatever their types.
class ComposedTextBinding : public BaseBinding {
public:
    /// The first argument's path, which is all that most templates need to give.
    std::string Path() const { return Arguments.empty() ? "" : Arguments.front().Path; }
    void SetPath(std::string path);
    void Validate() const override;

    std::vector<StringArgument> Arguments{1};
    /// When empty, the first argument is shown as it is.
    std::string Format = "{0}";
    // With either of these the text follows the language.
    bool LocalizeFormat = false;
    bool LocalizeResult = false;
    /// A format or a result without a translation is shown bare.
    bool IsOptional = false;

protected:
    virtual void SetText(std::string text) = 0;
    std::string LocalizeIf(bool wanted, const std::string& text, bool isOptional = false) const;

    void Bind() override;
    void Unbind() override { _properties.clear(); }
    void OnChange() override;

private:
    std::string ValueOf(size_t argument) const;

    LazyInject<ILocalizationService> _localization;
    std::vector<Ref<PropertyBase>> _properties;
};

/// Writes the composed text into the node's label.
class TextBinding : public ComposedTextBinding {
public:
    TextBinding();

protected:
    void SetText(std::string text) override;

private:
    Sibling<Text> _label;
};

} // namespace TansyBrook
