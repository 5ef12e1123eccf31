#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {

class SpriteAtlas;
class Texture;

/// A region of a texture. As an asset it is an entry of an atlas, or a whole PNG file.
class Sprite : public virtual Object {
public:
    /// At this density a texel is one canvas unit.
    static constexpr float StandardPixelsPerUnit = 100;

    /// The whole texture.
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, Rect region);

    const Ref<Texture>& GetTexture() const { return _texture; }
    /// In texels from the texture's lower left corner.
    const Rect& Region() const { return _region; }
    Vector2 Size() const { return _region.Size(); }
    Rect Uv() const;
    /// The part of the texture, in uv, that the sprite paints opaquely however small it is drawn: within its opaque
    /// region by as much as the halved copies blur. Empty when it has none.
    Rect OpaqueUv() const;

    std::string Name;
    /// The texels at the left, bottom, right and top that slicing does not stretch.
    Vector4 Border;
    Vector2 Pivot{0.5f, 0.5f};
    /// Texels in a world unit.
    float PixelsPerUnit = StandardPixelsPerUnit;
    /// The largest upright part of the region, in texels from the texture's lower left corner, whose texels all have
    /// full alpha; empty when none is known.
    Rect OpaqueRegion;

private:
    friend class SpriteAtlas;

    Ref<SpriteAtlas> _atlas;
    Ref<Texture> _texture;
    Rect _region;
};

/// Sprites packed into shared pages, so that they are drawn together. It stays loaded while any of them is in use.
class SpriteAtlas : public virtual Object {
public:
    struct Entry {
        Ref<Texture> Page;
        Rect Region;
        Vector4 Border;
        Rect Opaque;
        Weak<Sprite> Made;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    SpriteAtlas(std::string name, Entries entries) : _name(std::move(name)), _entries(std::move(entries)) {}

    const std::string& Name() const { return _name; }
    /// None when the atlas has no sprite with that key.
    Ref<Sprite> GetSprite(std::string_view key);

private:
    std::string _name;
    Entries _entries;
};

} // namespace Engine
