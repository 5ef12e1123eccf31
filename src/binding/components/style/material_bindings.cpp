// Bindings that write a value into a material.
#include "binding/scene/binding.h"
#include "catalogue/formats/dynamic_texture.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/logging/log.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

// Writing picks among these overloads by the type of its property. A bool has none of its own and
// converts to float, so true is written as 1 and false as 0.
void Write(Material& material, const std::string& name, float value) {
    material.SetFloat(name, value);
}
void Write(Material& material, const std::string& name, const Ref<Texture>& texture) {
    material.SetTexture(name, texture);
}
// A null dynamic texture clears the material's texture instead of leaving the previous one in
// place.
void Write(Material& material, const std::string& name, const Ref<DynamicTexture>& texture) {
    material.SetTexture(name, texture ? texture->Texture() : nullptr);
}

// GetMaterial may return null, which Writing takes to mean that there is nothing to write to.
struct MaterialPropertyBinding : Binding {
    virtual Ref<Material> GetMaterial() = 0;

    // The default names a texture, so bindings that write a number need another name here.
    std::string MaterialProperty = "_MainTex";
};
DESCRIBE(MaterialPropertyBinding, Binding) {
    FIELD(MaterialProperty);
}

/// Changes a material that the template names, for all who use it.
struct SharedMaterialBinding : MaterialPropertyBinding {
    // Hands out the material itself, never a copy, so what is written stays in it after this
    // binding is gone.
    Ref<Engine::Material> GetMaterial() override { return Material; }

    Ref<Engine::Material> Material;
};
DESCRIBE(SharedMaterialBinding, MaterialPropertyBinding) {
    ABSTRACT();
    FIELD(Material);
}

class ImageMaterialBinding : public MaterialPropertyBinding {
public:
    Ref<Material> GetMaterial() override {
        // Returns before the copy is marked as made, so an image that gets its material later can
        // still be given its own copy then.
        if (!Image || !Image->Material())
            return nullptr;
        // The mark keeps this to one clone; without it each write would clone the material again.
        // The image is switched to the copy, so the return below yields the copy.
        if (InstantiateMaterial && !std::exchange(_hasOwnCopy, true))
            Image->SetMaterial(Image->Material()->Clone());
        return Image->Material();
    }

    Weak<Graphic> Image;
    /// Gives the image a copy of its material, so that others who use it stay as they are.
    bool InstantiateMaterial = false;

private:
    // Called for its side effect: the image gets its own copy at creation instead of at the first
    // write.
    void OnCreate() override { GetMaterial(); }

    bool _hasOwnCopy = false;
};
DESCRIBE(ImageMaterialBinding, MaterialPropertyBinding) {
    ABSTRACT();
    FIELD(Image);
    FIELD(InstantiateMaterial);
}

/// Writes the bound T into the material that Base gives.
template <class T, class Base>
class Writing : public Base {
    // Base is a template parameter, so its members are found only through this->, and Watch needs
    // the template keyword to be parsed as a member template.
    void Bind() override { _property = this->template Watch<T>(this->Path); }
    void Unbind() override { _property = nullptr; }
    void OnChange() override {
        // Without a property GetMaterial is not called at all, so no copy is made on that account.
        if (const Ref<Material> material = _property ? this->GetMaterial() : nullptr)
            Write(*material, this->MaterialProperty, _property->GetValue());
    }

    Ref<Property<T>> _property;
};

class ImageMaterialBoolBinding final : public Writing<bool, ImageMaterialBinding> {};
DESCRIBE(ImageMaterialBoolBinding, ImageMaterialBinding) {}

class ImageMaterialFloatBinding final : public Writing<float, ImageMaterialBinding> {};
DESCRIBE(ImageMaterialFloatBinding, ImageMaterialBinding) {}

class ImageMaterialTexture2DBinding final : public Writing<Ref<Texture>, ImageMaterialBinding> {};
DESCRIBE(ImageMaterialTexture2DBinding, ImageMaterialBinding) {}

class ImageMaterialDynamicTextureBinding final : public Writing<Ref<DynamicTexture>, ImageMaterialBinding> {};
DESCRIBE(ImageMaterialDynamicTextureBinding, ImageMaterialBinding) {}

class MaterialTexture2DBinding final : public Writing<Ref<Texture>, SharedMaterialBinding> {};
DESCRIBE(MaterialTexture2DBinding, SharedMaterialBinding) {}

class MaterialDynamicTextureBinding final : public Writing<Ref<DynamicTexture>, SharedMaterialBinding> {};
DESCRIBE(MaterialDynamicTextureBinding, SharedMaterialBinding) {}

enum class PaintingTextureType { OriginalTexture, DrawingTexture };
DESCRIBE_ENUM(PaintingTextureType, OriginalTexture, DrawingTexture);

struct MaterialSlot {
    // Both parts are needed: a material to write to and the name of the property in it.
    bool IsValid() const { return Material && !MaterialProperty.empty(); }

    Ref<Engine::Material> Material;
    std::string MaterialProperty;
};
DESCRIBE(MaterialSlot) {
    FIELD(Material);
    FIELD(MaterialProperty);
}

struct TextureBindingData : MaterialSlot {
    PaintingTextureType TextureType = PaintingTextureType::OriginalTexture;
};
DESCRIBE(TextureBindingData, MaterialSlot) {
    FIELD(TextureType);
}

/// Whenever it is enabled, puts the painting that was played last into materials.
class CurrentLevelTextureToMaterialBinding final : public Component {
public:
    std::vector<TextureBindingData> Bindings;
    /// Gets 1 for a finished painting, else 0.
    MaterialSlot SaturationBinding;

private:
    // Reads the level once per enabling, so a change of level shows only after the component is
    // enabled again. Without a level the textures are cleared and the saturation becomes 0.
    void OnEnable() override {
        const Ref<LevelData> level = _lobby->LastPlayedLevel();
        for (size_t index = 0; index < Bindings.size(); ++index) {
            if (const TextureBindingData& slot = Bindings[index]; slot.IsValid())
                slot.Material->SetTexture(slot.MaterialProperty, level ? TextureOf(*level, slot.TextureType) : nullptr);
            else
                Log::Error(fmt::format("Binding #{} is not valid.", index), LogMessageImportance::Low);
        }
        // An invalid slot here is skipped without a log entry. The condition converts to 1 or 0,
        // and the level is checked first, so null counts as unfinished.
        if (SaturationBinding.IsValid())
            SaturationBinding.Material->SetFloat(SaturationBinding.MaterialProperty, level && level->IsFinished());
    }
    static Ref<Texture> TextureOf(LevelData& level, PaintingTextureType textureType) {
        switch (textureType) {
        case PaintingTextureType::OriginalTexture: return level.Texture();
        case PaintingTextureType::DrawingTexture: return level.DrawingTexture()->Texture();
        }
        // Reached only by a value that is none of the enumerators.
        throw std::invalid_argument("textureType");
    }

    Inject<LobbyData> _lobby;
};
DESCRIBE(CurrentLevelTextureToMaterialBinding, Component) {
    FIELD(Bindings);
    FIELD(SaturationBinding);
}

} // namespace
} // namespace TansyBrook
