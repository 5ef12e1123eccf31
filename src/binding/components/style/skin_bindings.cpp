// Bindings that choose a skin for the UISkinApplier of their node.
#include "binding/components/variants.h"
#include "binding/scene/binding.h"
#include "engine/assets/assets.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "view/skins/ui_skin.h"

namespace TansyBrook {
namespace {

struct SkinVariant {
    std::string Value;
    Ref<UISkin> Skin;
};
DESCRIBE(SkinVariant) {
    FIELD(Value);
    FIELD(Skin);
}

class EnumSkinBinding final : public AnyPropertyBinding {
public:
    std::vector<SkinVariant> Variants;
    Ref<UISkin> Default;

private:
    void Apply(const PropertyBase& property) override {
        const Ref<UISkin> chosen = ChooseVariant(property, Variants, &SkinVariant::Skin, Default);
        // A variant may be chosen whose Skin is empty, so Default is tried once more. If that is
        // null too, the present skin stays.
        if (const Ref<UISkin> skin = chosen ? chosen : Default)
            _applier->Apply(skin);
    }

    Sibling<UISkinApplier> _applier{this};
};
DESCRIBE(EnumSkinBinding, Binding) {
    FIELD(Variants);
    FIELD(Default);
}

class StringSkinBinding final : public PropertyBinding<std::string> {
public:
    // With "skins/{0}" the bound name "dark" loads "skins/dark".
    std::string Format = "{0}";

private:
    void Apply(const std::string& name) override {
        // A name for which no skin is found changes nothing, so the skin applied before stays in
        // place.
        if (const Ref<UISkin> skin = Assets::Current().TryLoad<UISkin>(Engine::Format(Format, name)))
            _applier->Apply(skin);
    }

    Sibling<UISkinApplier> _applier{this};
};
DESCRIBE(StringSkinBinding, Binding) {
    FIELD(Format);
}

} // namespace
} // namespace TansyBrook
