// Bindings that show a picture which is bound, chosen from a list, or loaded by its key.
#include "binding/components/variants.h"
#include "binding/scene/binding.h"
#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "ui/images/addressable_image.h"

namespace TansyBrook {
namespace {

template <class Base, class Target = Image>
class PictureBinding : public Base {
public:
    /// Gives the node the size of each new picture.
    bool NativeSize = false;

protected:
    /// Hands a picture to one of the target's setters.
    template <class Setter, class Picture>
    void Show(Setter set, const Picture& picture) {
        std::invoke(set, *_image, picture);
        if (NativeSize && picture)
            _image->SetNativeSize();
    }

    Sibling<Target> _image{this};
};

/// The entry at the index, or at the nearer end.
template <class T>
const T& NearestEntry(const std::vector<T>& entries, int index) {
    return entries[std::min<size_t>(std::max(index, 0), entries.size() - 1)];
}

void ReportEmptyKey(const SceneObject& node) {
    Log::Error("Trying to set empty image string from binding.\n" + node.Path(), LogMessageImportance::Low);
}

struct ImageSpriteBinding final : PictureBinding<PropertyBinding<Ref<Sprite>>> {
    void Apply(const Ref<Sprite>& sprite) override { Show(&Image::SetSprite, sprite); }
};
DESCRIBE(ImageSpriteBinding, Binding) {
    FIELD(NativeSize);
}

struct RawImageBinding final : PictureBinding<PropertyBinding<Ref<Texture>>, RawImage> {
    void Apply(const Ref<Texture>& texture) override { Show(&RawImage::SetTexture, texture); }
};
DESCRIBE(RawImageBinding, Binding) {
    FIELD(NativeSize);
}

struct ImageIndexBinding final : PictureBinding<PropertyBinding<int>> {
    void Apply(const int& index) override {
        if (!Sprites.empty())
            Show(&Image::SetSprite, NearestEntry(Sprites, index));
    }

    std::vector<Ref<Sprite>> Sprites;
};
DESCRIBE(ImageIndexBinding, Binding) {
    FIELD(Sprites);
    FIELD(NativeSize);
}

struct ImageVariant {
    std::string Value;
    Ref<Engine::Sprite> Sprite;
};
DESCRIBE(ImageVariant) {
    FIELD(Value);
    FIELD(Sprite);
}

struct ImageEnumBinding final : PictureBinding<AnyPropertyBinding> {
    void Apply(const PropertyBase& property) override {
        Show(&Image::SetSprite, ChooseVariant(property, Variants, &ImageVariant::Sprite, DefaultSprite));
    }

    std::vector<ImageVariant> Variants;
    Ref<Sprite> DefaultSprite;
};
DESCRIBE(ImageEnumBinding, Binding) {
    FIELD(Variants);
    FIELD(DefaultSprite);
    FIELD(NativeSize);
}

/// Covers the image's own sprite with the one whose key is the bound text put into Format.
class ImageStringBinding : public PictureBinding<PropertyBinding<std::string>> {
public:
    std::string Format = "{0}";
    bool InnerIsAsyncLoadingEnabled = false;
    /// An empty key uncovers the image's own sprite instead of being an error.
    bool AllowEmpty = false;

private:
    virtual bool IsAsyncLoadingEnabled() const { return InnerIsAsyncLoadingEnabled; }

    void Apply(const std::string& text) override {
        const std::string key = Engine::Format(Format, text);
        if (key.empty() && !AllowEmpty)
            return ReportEmptyKey(*Node());

        const CancellationToken token = _change.Restart();
        if (key.empty())
            _image->SetOverrideSprite(nullptr);
        else if (IsAsyncLoadingEnabled())
            ChangeSpriteAsync(key, token);
        else
            Show(&Image::SetOverrideSprite, AddressablesUtils::Load<Sprite>(key));
    }
    Task<> ChangeSpriteAsync(std::string key, CancellationToken token) {
        const Ref<Sprite> sprite = co_await AddressablesUtils::LoadAsync<Sprite>(key);
        if (!token.IsCancelled() && Node())
            Show(&Image::SetOverrideSprite, sprite);
    }
    void Unbind() override {
        PropertyBinding::Unbind();
        _change.Cancel();
    }

    CancellationSource _change;
};
DESCRIBE(ImageStringBinding, Binding) {
    FIELD(Format);
    FIELD(InnerIsAsyncLoadingEnabled);
    FIELD(AllowEmpty);
    FIELD(NativeSize);
}

class ImageStringAsyncBinding final : public ImageStringBinding {
    bool IsAsyncLoadingEnabled() const override { return true; }
};
DESCRIBE(ImageStringAsyncBinding, ImageStringBinding) {}

/// Leaves the loading, and the release of the sprite before, to the node's AddressableImage.
struct AddressableImageStringBinding final : PictureBinding<PropertyBinding<std::string>, AddressableImage> {
    void OnCreate() override {
        if (!_image)
            throw BindingConfigurationException("AddressableImage component is missed.");
    }
    void Apply(const std::string& text) override {
        if (const std::string key = Engine::Format(Format, text); key.empty())
            ReportEmptyKey(*Node());
        else if (_image)
            _image->ReplaceSprite(key, NativeSize);
    }

    std::string Format = "{0}";
};
DESCRIBE(AddressableImageStringBinding, Binding) {
    FIELD(Format);
    FIELD(NativeSize);
}

/// Chooses from a list of keys, and keeps only the chosen sprite loaded.
class AddressableImageIndexBinding final : public PictureBinding<PropertyBinding<int>> {
public:
    void Validate() const override {
        Binding::Validate();
        for (const std::string& key : Sprites) {
            if (!key.empty())
                Assets::Current().Load<Sprite>(key);
        }
    }

    std::vector<std::string> Sprites;

private:
    void Apply(const int& index) override {
        if (Sprites.empty() || std::exchange(_currentIndex, index) == index)
            return;
        _loadedSprite.Release();
        if (const std::string& key = NearestEntry(Sprites, index); key.empty())
            _image->SetOverrideSprite(nullptr);
        else
            Load(key);
    }
    /// Releasing the handle cancels the wait, so an overtaken load shows nothing.
    Task<> Load(std::string key) {
        _loadedSprite = Assets::Current().LoadAsync<Sprite>(key);
        const Ref<Sprite> sprite = co_await _loadedSprite.GetTask();
        if (Node())
            Show(&Image::SetOverrideSprite, sprite);
    }
    void OnDestroy() override {
        Binding::OnDestroy();
        _loadedSprite.Release();
    }

    std::optional<int> _currentIndex;
    AssetHandle<Sprite> _loadedSprite;
};
DESCRIBE(AddressableImageIndexBinding, Binding) {
    FIELD(Sprites);
    FIELD(NativeSize);
}

} // namespace
} // namespace TansyBrook
