#include "engine/ui/graphics/shape_mesh.h"

#include "engine/render/texture.h"
#include "engine/render/ui_mesh.h"

namespace Engine {
namespace {

/// Room around an outline for the pixels that smooth it.
constexpr float Fringe = 2;
/// How far a lower layer reaches under the one above, so that no background shows in the seam.
constexpr float Overlap = 1.5f;
/// The share of a corner's radius by which an upright rectangle must stay clear of the sides to fit inside it.
constexpr float CornerInset = 0.3f;
constexpr Color LipShade{0.75f, 0.78f, 0.77f, 1};

Rect Around(Vector2 halfSize, float rise = 0) {
    return {-halfSize.x, rise - halfSize.y, halfSize.x * 2, halfSize.y * 2};
}

void AddPart(UiMesh& mesh, Vector2 centre, const Rect& part, Color tint) {
    if (part.width > 0 && part.height > 0)
        mesh.AddQuad({centre.x + part.x, centre.y + part.y, part.width, part.height}, Color32::From(tint), part);
}

/// An upright rectangle by its corners, so that pieces cut from one meet exactly.
struct Corners {
    Vector2 Min, Max;

    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
};

/// The pieces of `area` that lie outside every one of `holes`.
std::vector<Corners> Outside(const Corners& area, std::span<const Corners> holes) {
    std::vector<Corners> pieces{area}, next;
    for (const Corners& hole : holes) {
        if (hole.IsEmpty())
            continue;
        next.clear();
        for (const Corners& piece : pieces) {
            const Vector2 min = glm::max(piece.Min, hole.Min), max = glm::min(piece.Max, hole.Max);
            if (max.x <= min.x || max.y <= min.y) {
                next.push_back(piece);
                continue;
            }
            for (const Corners& part :
                 {Corners{piece.Min, {piece.Max.x, min.y}}, Corners{{piece.Min.x, max.y}, piece.Max},
                  Corners{{piece.Min.x, min.y}, {min.x, max.y}}, Corners{{max.x, min.y}, {piece.Max.x, max.y}}})
                if (!part.IsEmpty())
                    next.push_back(part);
        }
        std::swap(pieces, next);
    }
    return pieces;
}

/// Draws `color` between two boxes, and spends no pixels on the empty middle: none that lie a fringe inside the inner
/// box, along its straight sides as well as round its corners.
void AddBand(UiMesh& mesh, Vector2 centre, UiPaint paint, Color color) {
    paint.Type = UiPaint::Kind::Shape;
    paint.Edge = color;
    const Vector2 reach = paint.Outer.HalfSize + paint.Blur / 2 + Fringe;
    const Vector2 inner = paint.Inner.HalfSize, rise(0, paint.Rise);
    const float radius = paint.Inner.Radius, corner = std::max(radius, Fringe);
    const auto around = [&](Vector2 half) { return Corners{rise - half, rise + half}; };
    mesh.UsePaint(paint);
    const Color32 clear = Color32::From(color.WithAlpha(0));
    const int painted = int(mesh.Paints.size()) - 1;
    // A negative inner size leaves no empty middle.
    std::vector<Corners> holes;
    if (inner.x >= 0 && inner.y >= 0)
        holes = {around(inner - radius * CornerInset - Fringe), around({inner.x - Fringe, inner.y - corner}),
                 around({inner.x - corner, inner.y - Fringe})};
    for (const Corners& piece : Outside({-reach, reach}, holes)) {
        const auto first = uint32_t(mesh.Vertices.size());
        for (const Vector2& point :
             {piece.Min, Vector2(piece.Min.x, piece.Max.y), piece.Max, Vector2(piece.Max.x, piece.Min.y)})
            mesh.Vertices.push_back({Vector3(centre + point, 0), clear, point, painted});
        mesh.Indices.insert(mesh.Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

void AddFace(UiMesh& mesh, Vector2 centre, const RoundedBox& face, Color fill, const ShapeStyle& style) {
    const float margin = style.Softness / 2 + Fringe;
    const bool bordered = style.BorderWidth > 0;
    mesh.UsePaint({.Type = UiPaint::Kind::Shape,
                   .Outer = face,
                   .Inner = face.Grown(bordered ? -style.BorderWidth : margin * 2),
                   .Edge = bordered ? Faded(style.BorderColor, fill.a) : fill,
                   .Blur = style.Softness});
    AddPart(mesh, centre, Around(face.HalfSize + margin), fill);
    if (style.GradientColor != Color::Clear()) {
        const auto corners = std::span(mesh.Vertices).last(4);
        corners[0].Tint = corners[3].Tint = Color32::From(Faded(style.GradientColor, fill.a));
    }
}

} // namespace

void AddShape(UiMesh& mesh, const Rect& area, Color fill, const ShapeStyle& style) {
    if (area.width <= 0 || area.height <= 0)
        return;
    const Vector2 centre = area.Center();
    const float lip = std::clamp(style.Lip, 0.0f, area.height / 2);
    const RoundedBox face = RoundedBox::Of({area.width, area.height - lip}, style.Radius);
    const RoundedBox body = RoundedBox::Of(area.Size(), face.Radius);

    if (style.ShadowColor.a > 0)
        AddBand(mesh, centre - Vector2(0, style.ShadowDrop),
                {.Outer = body, .Inner = body.Grown(-Overlap), .Rise = style.ShadowDrop, .Blur = style.ShadowBlur * 2},
                Faded(style.ShadowColor, fill.a));
    if (style.Thickness > 0)
        return AddBand(mesh, centre, {.Outer = body, .Inner = body.Grown(-style.Thickness), .Blur = style.Softness},
                       fill);
    if (lip > 0) {
        const Color color = style.LipColor.a > 0 ? Faded(style.LipColor, fill.a) : fill * LipShade;
        mesh.UsePaint(
            {.Type = UiPaint::Kind::Shape, .Outer = body, .Inner = face, .Rise = lip / 2 + Overlap, .Edge = color});
        Rect strip = Around(body.HalfSize + Fringe);
        strip.height = Fringe + lip + face.Radius + Overlap;
        AddPart(mesh, centre, strip, color.WithAlpha(0));
    }
    AddFace(mesh, centre + Vector2(0, lip / 2), face, fill, style);
}

} // namespace Engine
