#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/json.h"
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
    /// The outline, in uv, of all that the sprite shows however small it is drawn, within its region: lines across it
    /// from the bottom up, each its v and the u of its left and right ends. Each two lines in turn bound a trapezoid.
    /// Empty when the sprite is to be drawn whole.
    std::vector<Vector3> ShownUv() const;

    std::string Name;
    /// The texels at the left, bottom, right and top that slicing does not stretch.
    Vector4 Border;
    Vector2 Pivot{0.5f, 0.5f};
    /// Texels in a world unit.
    float PixelsPerUnit = StandardPixelsPerUnit;
    /// The largest upright part of the region, in texels from the texture's lower left corner, whose texels all have
    /// full alpha; empty when none is known.
    Rect OpaqueRegion;
    /// The outline of every texel of the region that is not wholly transparent, with a margin for the halved copies:
    /// lines across it from the bottom up, each its height and its left and right ends, in texels from the texture's
    /// lower left corner. Empty when none is known.
    std::vector<Vector3> ShownOutline;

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
        std::vector<Vector3> Shown;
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

/// Starts decoding, on worker threads, the textures of the sprites that a template's components name as their `Sprite`,
/// for a template that is about to be shown: its first frame then only sends their texels over. A sprite that cannot be
/// loaded is left for the template's own load to report.
void PrefetchSprites(const Json& templateRoot);

} // namespace Engine
