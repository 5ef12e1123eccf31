// Bindings that colour the graphic of their node.
#include "binding/components/variants.h"
#include "binding/scene/binding.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

class AlphaFloatBinding final : public PropertyBinding<float> {
    void Apply(const float& alpha) override { _graphic->SetAlpha(alpha); }

    Sibling<Graphic> _graphic{this};
};
DESCRIBE(AlphaFloatBinding, Binding) {}

class ColorBinding : public PropertyBinding<Color> {
    // The point where derived bindings change the bound colour before Apply sets it; here it
    // passes through unchanged.
    virtual Color Adjust(Color color) const { return color; }

    void Apply(const Color& color) override { _graphic->SetColor(Adjust(color)); }

    Sibling<Graphic> _graphic{this};
};
DESCRIBE(ColorBinding, Binding) {}

struct ColorBindingAlphaOverride final : ColorBinding {
    // The bound colour's own alpha is dropped.
    Color Adjust(Color color) const override { return color.WithAlpha(Alpha); }

    float Alpha = 1;
};
DESCRIBE(ColorBindingAlphaOverride, ColorBinding) {
    FIELD(Alpha);
}

/// Mixes the bound colour with TintColor, of which it takes the share TintValue.
struct ColorTintBinding final : ColorBinding {
    Color Adjust(Color color) const override {
        // A bound black with a white tint and a TintValue of 0.25 gives a dark grey of 0.25 per
        // channel; 0 keeps the bound colour.
        const Color tinted = Lerp(color, TintColor, TintValue);
        // Comes after the mix, so AlphaValue is used exactly as set.
        return AlphaOverride ? tinted.WithAlpha(AlphaValue) : tinted;
    }

    Color TintColor;
    float TintValue = 0;
    bool AlphaOverride = false;
    float AlphaValue = 0;
};
DESCRIBE(ColorTintBinding, ColorBinding) {
    FIELD(TintColor);
    FIELD(TintValue);
    FIELD(AlphaOverride);
    FIELD(AlphaValue);
}

// The type is written as Engine::Color because the member named Color hides it within the struct.
struct ColorVariant {
    std::string Value;
    Engine::Color Color;
};
DESCRIBE(ColorVariant) {
    FIELD(Value);
    FIELD(Color);
}

// Shares ChooseVariant with the skin binding; the member pointer tells it which field of the
// variant to return, and DefaultColor is passed as the fallback.
class ColorEnumBinding final : public AnyPropertyBinding {
public:
    std::vector<ColorVariant> Variants;
    Color DefaultColor;

private:
    void Apply(const PropertyBase& property) override {
        _graphic->SetColor(ChooseVariant(property, Variants, &ColorVariant::Color, DefaultColor));
    }

    Sibling<Graphic> _graphic{this};
};
DESCRIBE(ColorEnumBinding, Binding) {
    FIELD(Variants);
    FIELD(DefaultColor);
}

} // namespace
} // namespace TansyBrook
