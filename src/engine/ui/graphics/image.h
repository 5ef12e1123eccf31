#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

class Sprite;

enum class ImageType {
    Simple,
    /// Keeps the sprite's border and stretches its middle: nine quads, column by column from the lower left.
    Sliced,
    Tiled,
    /// Shows only the share given by FillAmount.
    Filled
};
enum class ImageFill { Horizontal, Vertical, Radial };

/// A sprite in its object's rectangle, or a plain rectangle of colour when it has none.
class Image : public Graphic, public ILayoutElement {
public:
    const Ref<Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(Ref<Engine::Sprite> sprite);
    /// Hides the image's own sprite while it is set.
    const Ref<Engine::Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(Ref<Engine::Sprite> sprite);
    const Ref<Engine::Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { Change(_type, type); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    /// Scales the borders of a sliced image and the tiles of a tiled one.
    float PixelScale() const { return _pixelScale; }
    void SetPixelScale(float scale) { Change(_pixelScale, scale); }

    ImageFill FillMethod() const { return _fillMethod; }
    void SetFillMethod(ImageFill method) { Change(_fillMethod, method); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    /// Fills from the right, from the top or anticlockwise instead of from the left, the bottom or clockwise.
    bool FillReversed() const { return _fillReversed; }
    void SetFillReversed(bool reversed) { Change(_fillReversed, reversed); }
    /// Where a radial fill starts, in degrees clockwise from the top.
    float FillStartAngle() const { return _fillStartAngle; }
    void SetFillStartAngle(float degrees) { Change(_fillStartAngle, degrees); }

    /// The sprite's size in canvas units; zero without one.
    Vector2 NativeSize() const;
    void SetNativeSize();
    /// The part of the rectangle that the sprite covers.
    Rect DrawnArea() const;

    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight() override { return PreferredSize().y; }

protected:
    /// Angles in radians, anticlockwise from the right.
    struct Sector {
        float From = 0;
        float Sweep = 0;
    };

    void BuildMesh(UiMesh& mesh) override;
    bool IsPartlyFilled() const { return _type == ImageType::Filled && _fillAmount < 1; }
    /// What a horizontal or vertical fill leaves of `whole`.
    Rect FilledPart(Rect whole) const;
    Sector FilledSector() const;

private:
    Vector2 PreferredSize() const;
    void AddSlices(UiMesh& mesh, const Rect& area) const;
    void AddTiles(UiMesh& mesh, const Rect& area) const;

    Ref<Engine::Sprite> _sprite;
    Ref<Engine::Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    ImageFill _fillMethod = ImageFill::Horizontal;
    float _pixelScale = 1;
    float _fillAmount = 1;
    float _fillStartAngle = 0;
    bool _fillReversed = false;
    bool _preserveAspect = false;
};

/// A texture, or a part of one, in its object's rectangle.
class RawImage : public Graphic {
public:
    const Ref<Engine::Texture>& Texture() const { return _texture; }
    void SetTexture(Ref<Engine::Texture> texture) { Change(_texture, std::move(texture)); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { Change(_uvRect, uv); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }

    /// Makes a texel one canvas unit.
    void SetNativeSize();

private:
    void BuildMesh(UiMesh& mesh) override;
    Vector2 NativeSize() const;

    Ref<Engine::Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
    bool _preserveAspect = false;
};

} // namespace Engine
