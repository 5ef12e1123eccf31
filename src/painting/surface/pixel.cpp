/*
 * Gives a cell its element name, its colour comparison and a detached copy.
 */
#include "painting/surface/pixel.h"

#include "catalogue/formats/dynamic_texture.h"

namespace TansyBrook {

// The cast holds because the private constructor leaves Pixel as the only class to derive from
// this one.
std::string PixelElement::Id() const {
    return "Segment/" + std::to_string(static_cast<const Pixel&>(*this).Id);
}

bool Pixel::HaveColor(Engine::Color color) const {
    return AreColorsEqual(Color, color);
}

Ref<Pixel> Pixel::Clone() const {
    Ref<Pixel> copy = New<Pixel>(Id, Position, Color);
    copy->Restore(Save());
    return copy;
}

} // namespace TansyBrook
