#pragma once

#include <span>

#include "engine/render/text/text_layout.h"
#include "engine/render/ui_mesh.h"

namespace Engine {

class Sprite;

/// Turns laid-out text into quads, one layer at a time.
struct TextMesher {
    UiMesh& Target;
    const StyledText& Source;
    const TextLayout& Layout;
    /// The pictures that Source.Sprites names.
    std::span<const Ref<Sprite>> Sprites;
    /// The upper left corner of the frame.
    Vector2 Origin;
    /// Negative for all.
    int VisibleCharacters = -1;

    /// The letters in one colour, moved, thickened and blurred: an outline or a shadow.
    void AddSilhouette(Color color, Vector2 offset, float thickening, float blur) const;
    /// Underlines, then the letters and inline pictures.
    void AddFace(Color color) const;

private:
    bool IsShown(const TextLayout::Glyph& glyph) const;
    Color ColorOf(const TextLayout::Glyph& glyph, Color base) const;
    void AddLetter(const TextLayout::Glyph& glyph, Color color, Vector2 offset, float thickening, float blur) const;
    void AddPicture(const TextLayout::Glyph& glyph, float alpha) const;
};

} // namespace Engine
