#include "engine/render/sprite.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/render/pixmap.h"
#include "engine/render/texture.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

/// The gaps between the sprites of a page keep them apart down to this level.
constexpr int AtlasMipLevels = 2;
/// How far, in texels, the halved copies and the filtering of the smallest carry a texel that is not opaque: a texel of
/// that copy stands for a square of 4 x 4, and filtering reads one and a half of them to either side.
constexpr float OpaqueMargin = 2 << AtlasMipLevels;

/// A rectangle of the atlas file, from the page's top left, in texels from its lower left.
Rect FromTop(const Json& rect, const Texture& page) {
    const auto fromTop = FromJson<Vector4>(rect);
    return {fromTop.x, float(page.Height()) - fromTop.y - fromTop.w, fromTop.z, fromTop.w};
}

Ref<Object> LoadSprite(const AssetSource& source) {
    if (!source.Container.empty()) {
        if (const Ref<Sprite> sprite = source.Atlas()->GetSprite(source.Key))
            return sprite;
        throw std::runtime_error("its atlas does not hold it");
    }
    auto sprite = New<Sprite>(Assets::Current().Load<Texture>(source.Key));
    sprite->Name = source.Key;
    return sprite;
}

Ref<Object> LoadAtlas(const AssetSource& source) {
    const Json json = Json::Parse(source.Bytes());
    std::vector<Ref<Texture>> pages;
    // A page is read again when it is first drawn, so all it needs now is its size, from the start of its file: the
    // cottage's and the common atlas's pages, some fourteen megabytes, are not read on the start's way.
    for (const Json& file : json.At("Pages").AsArray())
        pages.push_back(
            New<Texture>(EncodedPng{file.AsText(), source.ReadFileStart(file.AsText(), Pixmap::PngSizeBytes),
                                    source.Reader(file.AsText())},
                         TextureOptions{.MipLevels = AtlasMipLevels, .KeepPixels = false}));
    SpriteAtlas::Entries entries;
    for (const auto& [key, sprite] : json.At("Sprites").AsObject()) {
        const Ref<Texture>& page = pages.at(sprite.At("Page").AsInt());
        const Json* border = sprite.Find("Border");
        const Json* opaque = sprite.Find("Opaque");
        // Lines from the page's top down, as height, left and right, become lines from its bottom up.
        std::vector<Vector3> shown;
        if (const Json* outline = sprite.Find("Shown"))
            for (const Json& line : outline->AsArray()) {
                const auto fromTop = FromJson<Vector3>(line);
                shown.insert(shown.begin(), {float(page->Height()) - fromTop.x, fromTop.y, fromTop.z});
            }
        entries[key] = {page, FromTop(sprite.At("Rect"), *page), border ? FromJson<Vector4>(*border) : Vector4(),
                        opaque ? FromTop(*opaque, *page) : Rect(), std::move(shown)};
    }
    return New<SpriteAtlas>(json.At("Name").AsText(), std::move(entries));
}

} // namespace

ASSET_LOADER(Sprite, {.Extensions = {".png", ".atlas"}, .Load = LoadSprite});
ASSET_LOADER(SpriteAtlas, {.Extensions = {".atlas"}, .Load = LoadAtlas});

DESCRIBE(Sprite) {
    CONVERTER(AssetFromKey<Sprite>);
    BOUND_FIELD(Name);
}

DESCRIBE(SpriteAtlas) {
    CONVERTER(AssetFromKey<SpriteAtlas>);
    PROPERTY(Name);
}

Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, Rect::Between({}, texture->Size())) {}

Sprite::Sprite(Ref<Texture> texture, Rect region) : _texture(std::move(texture)), _region(region) {
    if (!(region.width > 0 && region.height > 0))
        throw std::invalid_argument("A sprite's region cannot be empty");
}

Rect Sprite::Uv() const {
    const Vector2 size = _texture->Size();
    return Rect::Between(_region.Min() / size, _region.Max() / size);
}

Rect Sprite::OpaqueUv() const {
    const Vector2 min = glm::max(OpaqueRegion.Min(), _region.Min()) + OpaqueMargin;
    const Vector2 max = glm::min(OpaqueRegion.Max(), _region.Max()) - OpaqueMargin;
    if (OpaqueRegion.width <= 0 || OpaqueRegion.height <= 0 || max.x <= min.x || max.y <= min.y)
        return {};
    const Vector2 size = _texture->Size();
    return Rect::Between(min / size, max / size);
}

std::vector<Vector3> Sprite::ShownUv() const {
    const Vector2 size = _texture->Size(), min = _region.Min(), max = _region.Max();
    std::vector<Vector3> outline;
    for (const Vector3& line : ShownOutline) {
        const float left = std::clamp(line.y, min.x, max.x);
        outline.emplace_back(std::clamp(line.x, min.y, max.y) / size.y, left / size.x,
                             std::clamp(line.z, left, max.x) / size.x);
    }
    return outline;
}

void PrefetchSprites(const Json& templateRoot) {
    if (templateRoot.IsArray()) {
        for (const Json& item : templateRoot.AsArray())
            PrefetchSprites(item);
        return;
    }
    if (!templateRoot.IsObject())
        return;
    for (const auto& [name, value] : templateRoot.AsObject()) {
        if (name != "Sprite" || !value.IsText()) {
            PrefetchSprites(value);
            continue;
        }
        try {
            if (const Ref<Sprite> sprite = Assets::Current().TryLoad<Sprite>(value.AsText()))
                sprite->GetTexture()->Prefetch();
        } catch (const std::exception&) {
        }
    }
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view key) {
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (entry.Made)
        return entry.Made;
    auto sprite = New<Sprite>(entry.Page, entry.Region);
    sprite->Name = key;
    sprite->Border = entry.Border;
    sprite->OpaqueRegion = entry.Opaque;
    sprite->ShownOutline = entry.Shown;
    sprite->_atlas = this;
    entry.Made = sprite;
    return sprite;
}

} // namespace Engine
