/*
 * Turns a sprite or a bare texture into quads that cover the node's rectangle. BuildMesh() first
 * settles the area, then picks the texture, and then either hands over to the slicing or tiling
 * code or adds a single quad, which a fill may shorten or cut to a sector. Sizes in canvas units
 * come from NativeSize(), which also feeds the preferred size and the fitting to proportions.
 * Setters that alter the shown sprite also tell the layout.
 */
#include "engine/ui/graphics/image.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr float MostTilesAcross = 128;

/// The largest part of the node's rectangle that has the proportions of `size`, placed by the pivot.
Rect FittedArea(const SceneObject& node, Vector2 size) {
    // An image without a sprite has a zero native size; it takes the whole rectangle instead of
    // dividing by zero.
    if (size.x <= 0 || size.y <= 0)
        return node.LocalRect();
    // The tighter axis decides: a 50 by 50 picture in a 200 by 100 node scales by min(4, 2) = 2 to
    // 100 by 100, and a central pivot places it from -50 to 50 on both axes.
    const Vector2 fitted = size * std::min(node.Size().x / size.x, node.Size().y / size.y);
    return Rect::Between(-node.Pivot() * fitted, (1.0f - node.Pivot()) * fitted);
}

void Resize(SceneObject& node, Vector2 size) {
    // The anchors are brought together first, so that the size delta alone gives the size.
    node.SetAnchorMax(node.AnchorMin());
    node.SetSizeDelta(size);
}

/// The four lines that cut a length into two borders and a middle; borders that do not fit shrink together.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
    // With a length of 30 and borders of 20 and 40, the squeeze is 0.5 and the lines fall at 0,
    // 10, 10 and 30, which leaves the middle empty but never crosses the lines.
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

} // namespace

DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled);
DESCRIBE_ENUM(ImageFill, Horizontal, Vertical, Radial);

DESCRIBE(Image, Graphic) {
    ACCESSOR(Sprite);
    ACCESSOR(Type);
    ACCESSOR(PreserveAspect);
    ACCESSOR(PixelScale);
    ACCESSOR(FillMethod);
    ACCESSOR(FillAmount);
    ACCESSOR(FillReversed);
    ACCESSOR(FillStartAngle);
}

DESCRIBE(RawImage, Graphic) {
    ACCESSOR(Texture);
    ACCESSOR(UvRect);
    ACCESSOR(PreserveAspect);
}

void Image::SetSprite(Ref<Engine::Sprite> sprite) {
    if (Change(_sprite, std::move(sprite)))
        SetLayoutDirty();
}

void Image::SetOverrideSprite(Ref<Engine::Sprite> sprite) {
    if (Change(_overrideSprite, std::move(sprite)))
        SetLayoutDirty();
}

Vector2 Image::NativeSize() const {
    const auto& sprite = ShownSprite();
    // A sprite 64 pixels wide with twice the standard pixels per unit comes out 32 units wide.
    return sprite ? sprite->Size() * (Engine::Sprite::StandardPixelsPerUnit / sprite->PixelsPerUnit) : Vector2();
}

void Image::SetNativeSize() {
    if (ShownSprite())
        Resize(*Node(), NativeSize());
}

Vector2 Image::PreferredSize() const {
    if (!ShownSprite())
        return Vector2(-1);
    if (_type == ImageType::Simple || _type == ImageType::Filled)
        return NativeSize();
    const Vector4 border = ShownSprite()->Border * _pixelScale;
    // Only the borders ask for room, since the middle can shrink to nothing. The quotient turns
    // sprite pixels into canvas units.
    return Vector2(border.x + border.z, border.y + border.w) * NativeSize() / ShownSprite()->Size();
}

Rect Image::DrawnArea() const {
    const bool fitted = _preserveAspect && (_type == ImageType::Simple || _type == ImageType::Filled);
    return fitted ? FittedArea(*Node(), NativeSize()) : Node()->LocalRect();
}

Rect Image::FilledPart(Rect whole) const {
    const bool horizontal = _fillMethod == ImageFill::Horizontal;
    // A reference into the copy `whole`, so scaling it below changes the rectangle returned. The
    // start must move while the length is still full: a reversed fill of 0.25 on 0 to 100 starts
    // at 75 and is 25 long.
    float& length = horizontal ? whole.width : whole.height;
    if (_fillReversed)
        (horizontal ? whole.x : whole.y) += length * (1 - _fillAmount);
    length *= _fillAmount;
    return whole;
}

Image::Sector Image::FilledSector() const {
    // Turns clockwise from the top into anticlockwise from the right: a start of 90 degrees with a
    // quarter filled gives 0 and a sweep of -90 degrees, from the right down to the bottom.
    return {glm::radians(90 - _fillStartAngle), glm::radians(_fillAmount * (_fillReversed ? 360 : -360))};
}

void Image::BuildMesh(UiMesh& mesh) {
    const Rect area = DrawnArea();
    if (area.width <= 0 || area.height <= 0 || (IsPartlyFilled() && _fillAmount <= 0))
        return;
    const auto& sprite = ShownSprite();
    mesh.UseTexture(sprite ? sprite->GetTexture() : nullptr);
    if (sprite && _type == ImageType::Sliced)
        return AddSlices(mesh, area);
    if (sprite && _type == ImageType::Tiled)
        return AddTiles(mesh, area);

    // Sliced and tiled images without a sprite also end up here, as one plain quad.
    const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
    if (sprite) {
        mesh.Paints.back().OpaqueUv = sprite->OpaqueUv();
        if (_type == ImageType::Simple)
            mesh.Paints.back().ShownUv = sprite->ShownUv();
    }
    // A straight fill cuts the quad and its uv by the same share, so the picture is cropped and
    // not squashed. A radial one needs the whole quad in the mesh before its sector is cut.
    const bool linear = IsPartlyFilled() && _fillMethod != ImageFill::Radial;
    mesh.AddQuad(linear ? FilledPart(area) : area, Color32::From(Color()), linear ? FilledPart(uv) : uv);
    if (IsPartlyFilled() && !linear)
        mesh.CutSector(area.Center(), FilledSector().From, FilledSector().Sweep);
}

void Image::AddSlices(UiMesh& mesh, const Rect& area) const {
    const Engine::Sprite& sprite = *ShownSprite();
    const Rect uv = sprite.Uv();
    // The ratio of the widths serves all four borders, because NativeSize() scales both axes
    // alike.
    const Vector4 border = sprite.Border * (_pixelScale * NativeSize().x / sprite.Size().x);
    const Vector2 texel = uv.Size() / sprite.Size();
    const auto x = SliceLines(area.x, area.width, border.x, border.z);
    const auto y = SliceLines(area.y, area.height, border.y, border.w);
    // These lines come from the unscaled borders, so where the drawn borders shrink to fit, their
    // picture shrinks with them.
    const auto u = SliceLines(uv.x, uv.width, sprite.Border.x * texel.x, sprite.Border.z * texel.x);
    const auto v = SliceLines(uv.y, uv.height, sprite.Border.y * texel.y, sprite.Border.w * texel.y);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            mesh.AddQuad(Rect::Between({x[column], y[row]}, {x[column + 1], y[row + 1]}), Color32::From(Color()),
                         Rect::Between({u[column], v[row]}, {u[column + 1], v[row + 1]}));
}

void Image::AddTiles(UiMesh& mesh, const Rect& area) const {
    const Rect uv = ShownSprite()->Uv();
    // The lower limit on the tile bounds the number of quads and keeps the division below from
    // meeting a zero tile when the pixel scale is zero.
    const Vector2 tile = glm::max(NativeSize() * _pixelScale, area.Size() / MostTilesAcross);
    const Vector2 count = area.Size() / tile;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // The last tile may be partial: a count of 2.5 gives columns 0, 1 and 2, the last
            // running from 2 to 2.5 with half the uv width.
            const Vector2 from(column, row), to = glm::min(from + 1.0f, count);
            mesh.AddQuad(Rect::Between(area.Min() + from * tile, area.Min() + to * tile), Color32::From(Color()),
                         Rect::Between(uv.Min(), uv.Min() + uv.Size() * (to - from)));
        }
    }
}

Vector2 RawImage::NativeSize() const {
    // The absolute value keeps the size positive for a uv rectangle of negative width or height.
    return _texture ? Vector2(_texture->Size()) * glm::abs(_uvRect.Size()) : Vector2();
}

void RawImage::SetNativeSize() {
    if (_texture)
        Resize(*Node(), NativeSize());
}

void RawImage::BuildMesh(UiMesh& mesh) {
    mesh.UseTexture(_texture);
    mesh.AddQuad(_preserveAspect ? FittedArea(*Node(), NativeSize()) : Node()->LocalRect(), Color32::From(Color()),
                 _uvRect);
}

} // namespace Engine
