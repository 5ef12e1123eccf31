/*
 * Colours the vertices of a graphic by their place along one axis. ModifyMesh picks the vertices
 * to colour, measures their extent, and asks the gradient for a colour at each one's share of it.
 * The extent is that of the chosen vertices, so on a text the gradient spans the visible letters,
 * not the rectangle.
 */
#include "view/effects/gradient_effect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// All vertices or, of a text, those of the letters themselves, which come last.
std::span<UiVertex> FaceOf(UiMesh& mesh, const SceneObject& node) {
    const Ref<Text> label = node.GetComponent<Text>();
    if (!label)
        return mesh.Vertices;
    const int shown = label->MaxVisibleCharacters();
    // Each letter shown has four vertices and spaces have none: "Hi you" limited to 4 characters
    // counts H, i and y, so the last 12. A negative limit shows all.
    const size_t letters = std::ranges::count_if(label->Layout().Glyphs, [shown](const TextLayout::Glyph& glyph) {
        return !glyph.IsSpace && (shown < 0 || glyph.Character < shown);
    });
    return std::span(mesh.Vertices).last(std::min(letters * 4, mesh.Vertices.size()));
}

} // namespace

DESCRIBE(Gradient) {
    FIELD(Colors);
    FIELD(Times);
}

DESCRIBE_ENUM(GradientDirection, Vertical, Horizontal);

DESCRIBE(GradientEffect, MeshModifier) {
    ACCESSOR(Gradient);
    FIELD(GradientType);
    FIELD(Offset);
    FIELD(Tint);
}

Color Gradient::Evaluate(float time) const {
    const auto timeOf = [this](size_t key) {
        // Three colours without times stand at 0, 0.5 and 1. A single colour never gets here, so
        // the divisor is not 0.
        return Times.size() == Colors.size() ? Times[key] : float(key) / float(Colors.size() - 1);
    };
    for (size_t key = 1; key < Colors.size(); ++key) {
        if (time < timeOf(key))
            return Lerp(Colors[key - 1], Colors[key], InverseLerp(timeOf(key - 1), timeOf(key), time));
    }
    return Colors.empty() ? Color::White() : Colors.back();
}

void GradientEffect::SetGradient(TansyBrook::Gradient gradient) {
    _gradient = std::move(gradient);
    SetMeshDirty();
}

void GradientEffect::ModifyMesh(UiMesh& mesh) {
    const std::span<UiVertex> face = FaceOf(mesh, *Node());
    if (face.empty())
        return;
    const bool isVertical = GradientType == GradientDirection::Vertical;
    const auto place = [isVertical](const UiVertex& vertex) { return vertex.Position[isVertical ? 1 : 0]; };
    const auto [first, last] = std::ranges::minmax(face, {}, place);
    for (UiVertex& vertex : face) {
        // An Offset of 0.2 gives the middle vertex the colour at 0.3.
        const Color color = _gradient.Evaluate(InverseLerp(place(first), place(last), place(vertex)) - Offset);
        vertex.Tint = Color32::From(isVertical ? color * Tint : color);
    }
}

} // namespace TansyBrook
