/*
 * Gathers pixel changes in a buffer of float colours and passes them to the texture in one Flush.
 * Reads come from the buffer, so they see changes that are not flushed yet. Single changes are
 * listed by position until there are too many; from then on, as after a change to every pixel, the
 * whole buffer is converted. Each Flush starts the list and the count afresh but keeps the buffer.
 */
#include "catalogue/formats/dynamic_texture.h"

#include <array>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DynamicTexture) {
    PROPERTY(Texture);
    PROPERTY(Size);
}

bool AreColorsEqual(Color a, Color b) {
    const Color gap = a - b;
    // Comparing squares avoids a root. One step of an 8-bit channel, about 0.0039, is far above
    // the limit of 0.00001 and counts as different.
    return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < 1e-5f * 1e-5f;
}

Color ChannelMapping::operator()(Color original, Color additional) const {
    static constexpr std::array Channels{&Color::r, &Color::g, &Color::b, &Color::a};
    for (int i = 0; i < Count; ++i)
        original.*Channels[To + i] = additional.*Channels[From + i];
    return original;
}

DynamicTexture::DynamicTexture(Vector2Int size, TextureFormat format, Color color)
    : _size(size),
      _texture(New<Engine::Texture>(size, TextureOptions{.Format = format, .Filter = TextureFilter::Point})) {
    if (color != Color::Clear())
        _texture->SetPixels(Pixmap::Filled(size, Color32::From(color)).Pixels);
}

Color DynamicTexture::GetPixel(Vector2Int position) const {
    return Buffer()[IndexOf(position)];
}

DynamicTexture& DynamicTexture::SetPixel(Vector2Int position, Color color) {
    Change(position) = color;
    return *this;
}

DynamicTexture& DynamicTexture::SetChannel(Vector2Int position, float Color::* channel, float value) {
    Change(position).*channel = value;
    return *this;
}

DynamicTexture& DynamicTexture::Map(Vector2Int position, Color color, ChannelMapping mapping) {
    return SetPixel(position, mapping(GetPixel(position), color));
}

DynamicTexture& DynamicTexture::Map(Engine::Texture& texture, ChannelMapping mapping) {
    // Pixels are paired by index, which needs equal sizes. The test comes before ChangeAll, so a
    // refused texture marks nothing as changed.
    if (texture.Size() != _size)
        throw std::invalid_argument("Texture has wrong size.");
    const std::vector<Color32> source = texture.ReadPixels().Pixels;
    std::vector<Color>& pixels = ChangeAll();
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = mapping(pixels[i], source[i].ToColor());
    return *this;
}

DynamicTexture& DynamicTexture::Map(Color color, ChannelMapping mapping) {
    for (Color& pixel : ChangeAll())
        pixel = mapping(pixel, color);
    return *this;
}

DynamicTexture& DynamicTexture::Fill(Color color) {
    std::ranges::fill(ChangeAll(), color);
    return *this;
}

DynamicTexture::Flushed DynamicTexture::Flush() {
    if (_changesCount == 0)
        return {};
    Flushed flushed{.All = _allChanged};
    if (_allChanged) {
        std::vector<Color32> texels(_buffer.size());
        std::ranges::transform(_buffer, texels.begin(), &Color32::From);
        _texture->SetPixels(texels);
    } else {
        // A position may be listed twice. Both entries send the colour that the buffer holds now,
        // so the last change wins.
        for (const Vector2Int& position : _changed)
            _texture->SetPixel(position.x, position.y, Color32::From(GetPixel(position)));
        flushed.Positions = std::move(_changed);
    }
    // Five changes sent by one Flush count as four saved. A change to every pixel counts as one.
    _savedAppliesCount += std::exchange(_changesCount, 0) - 1;
    _changed.clear();
    _allChanged = false;
    return flushed;
}

void DynamicTexture::Dispose() {
    _texture = nullptr;
    Log::Trace(fmt::format("Disposing DynamicTexture. Saved calls: {}", _savedAppliesCount));
}

size_t DynamicTexture::IndexOf(Vector2Int position) const {
    if (position.x < 0 || position.y < 0 || position.x >= _size.x || position.y >= _size.y)
        throw std::out_of_range(
            fmt::format("({}, {}) is outside a texture of {} x {}", position.x, position.y, _size.x, _size.y));
    // Rows follow one another: in a texture 4 wide, (1, 2) is at 1 + 2 * 4 = 9. The cast keeps the
    // product from overflowing an int.
    return position.x + static_cast<size_t>(position.y) * _size.x;
}

std::vector<Color>& DynamicTexture::Buffer() const {
    if (_buffer.empty()) {
        // The first use reads the texture back, so pixels that were never changed keep their
        // colours when the whole buffer is sent.
        const std::vector<Color32> texels = _texture->ReadPixels().Pixels;
        _buffer.resize(texels.size());
        std::ranges::transform(texels, _buffer.begin(), &Color32::ToColor);
    }
    return _buffer;
}

Color& DynamicTexture::Change(Vector2Int position) {
    // IndexOf throws before anything is counted or listed, so a bad position leaves no pending
    // change.
    Color& pixel = Buffer()[IndexOf(position)];
    ++_changesCount;
    // Past this share, converting everything in one sweep is the cheaper way.
    _allChanged = _allChanged || _changed.size() > _buffer.size() / 4;
    // With 100 pixels the list grows to 26 positions, repeats included; the 27th change finds more
    // than 25 and switches to a full upload.
    if (!_allChanged)
        _changed.push_back(position);
    return pixel;
}

std::vector<Color>& DynamicTexture::ChangeAll() {
    ++_changesCount;
    _allChanged = true;
    return Buffer();
}

} // namespace TansyBrook
