// Modules that choose a colour, a material, a place or a picture.

#include "binding/components/modular/binding_module.h"
#include "core/logging/log.h"
#include "engine/render/renderer.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "ui/images/addressable_image.h"

namespace TansyBrook {
namespace {

struct SwitchColorBooleanBindingModule final : IBooleanBindingModule {
    // The colour is set outright for either value, with no fade between them.
    void ApplyNewValue(bool value, SceneObject&) override { Graphic->SetColor(value ? TrueColor : FalseColor); }

    Color TrueColor;
    Color FalseColor;
    // The type is qualified because the field takes the same name within the struct.
    Weak<Engine::Graphic> Graphic;
};
DESCRIBE(SwitchColorBooleanBindingModule, IBooleanBindingModule) {
    FIELD(TrueColor);
    FIELD(FalseColor);
    FIELD(Graphic);
}

// Holds the pair of materials and the switching for the two modules below, which differ in how
// many renderers they serve. It leaves ApplyNewValue undefined, so it cannot be created itself.
struct SwitchMaterialModule : IBooleanBindingModule {
    void Switch(const Weak<Renderer>& renderer, bool value, const SceneObject& container) const {
        // An empty entry is logged instead of thrown, so a loop over several renderers carries on
        // with the rest. The container serves just to name the node in the message.
        if (renderer)
            renderer->Material = value ? TrueMaterial : FalseMaterial;
        else
            Log::Error("Renderer не установлен в модульном биндинге " + ClassName() + " (" + container.Name() + ")",
                       LogMessageImportance::Low);
    }

    Ref<Material> TrueMaterial;
    Ref<Material> FalseMaterial;
};
DESCRIBE(SwitchMaterialModule, IBooleanBindingModule) {
    FIELD(TrueMaterial);
    FIELD(FalseMaterial);
}

struct SwitchMaterialInRendererBooleanBindingModule final : SwitchMaterialModule {
    void ApplyNewValue(bool value, SceneObject& container) override { Switch(Renderer, value, container); }

    Weak<Engine::Renderer> Renderer;
};
DESCRIBE(SwitchMaterialInRendererBooleanBindingModule, SwitchMaterialModule) {
    FIELD(Renderer);
}

struct SwitchMaterialInRendererArrayBooleanBindingModule final : SwitchMaterialModule {
    void ApplyNewValue(bool value, SceneObject& container) override {
        // An empty list does nothing, and an empty entry costs one logged error every time a value
        // is applied.
        for (const Weak<Renderer>& renderer : Renderers)
            Switch(renderer, value, container);
    }

    std::vector<Weak<Renderer>> Renderers;
};
DESCRIBE(SwitchMaterialInRendererArrayBooleanBindingModule, SwitchMaterialModule) {
    FIELD(Renderers);
}

struct UIPositionBooleanBindingModule final : IBooleanBindingModule {
    // A Target that has since been destroyed counts as empty too, so the position then goes to the
    // container.
    void ApplyNewValue(bool value, SceneObject& container) override {
        (Target ? *Target : container).SetAnchoredPosition(value ? TruePosition : FalsePosition);
    }

    /// The binding's own node, when empty.
    Weak<SceneObject> Target;
    Vector2 TruePosition{0};
    Vector2 FalsePosition{0};
};
DESCRIBE(UIPositionBooleanBindingModule, IBooleanBindingModule) {
    FIELD(Target);
    FIELD(TruePosition);
    FIELD(FalsePosition);
}

/// Shows the picture whose key is the text put into Format.
struct AddressableImageBindingModule final : IStringBindingModule {
    void ApplyNewValue(std::string value, SceneObject& container) override {
        // The test is on the finished key, not on the value: with "icons/{0}", "coin" gives
        // "icons/coin", and an empty value still gives "icons/", which is passed on. With the
        // default Format an empty value gives an empty key; that is logged, and the image is not
        // asked to replace its sprite.
        if (const std::string key = Engine::Format(Format, value); !key.empty())
            Image->ReplaceSprite(key, NativeSize);
        else
            Log::Error("Trying to set empty image string from binding.\nImage: " + Image->Node()->Name() +
                           ". BindingModule: " + container.Name(),
                       LogMessageImportance::Low);
    }

    Weak<AddressableImage> Image;
    // The default uses the value itself as the key.
    std::string Format = "{0}";
    bool NativeSize = false;
};
DESCRIBE(AddressableImageBindingModule, IStringBindingModule) {
    FIELD(Image);
    FIELD(Format);
    FIELD(NativeSize);
}

} // namespace
} // namespace TansyBrook
