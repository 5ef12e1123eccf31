#include "engine/render/texture.h"

#include <bit>
#include <cstring>

#include <malloc.h>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/render/png_strips.h"
#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr int LargestSide = 8192;
/// How long a texture that went out of sight keeps its device copy, in case it is shown again soon.
constexpr int64_t IdleFrames = 60;

int liveTextures = 0;

Ref<Object> LoadTexture(const AssetSource& source) {
    CheckPngIsWhole(source.Bytes());
    return New<Texture>(EncodedPng{source.Key, source.Bytes()}, TextureOptions{.MipLevels = 3, .KeepPixels = false});
}

/// The device's copies of large textures come and go (see RemoveViewer). Left to itself, the allocator raises its
/// threshold for mapping blocks to the size of the largest freed one, and may then keep a freed copy instead of giving
/// its memory back.
void MapLargeBlocks() {
    [[maybe_unused]] static const int isSet = mallopt(M_MMAP_THRESHOLD, 4 << 20);
}

struct UnseenTextures {
    std::vector<Weak<Texture>> Waiting;
    int64_t SweptFrame = -1;
};

} // namespace

ASSET_LOADER(Texture, {.Extensions = {".png"}, .Load = LoadTexture});

DESCRIBE(Texture) {
    CONVERTER(AssetFromKey<Texture>);
    PROPERTY(Width);
    PROPERTY(Height);
}

Texture::Texture(DeviceOnly, Vector2Int size, TextureOptions options) : _size(size), _options(options) {
    if (size.x < 1 || size.y < 1 || size.x > LargestSide || size.y > LargestSide)
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} texels", size.x, size.y));
    _options.MipLevels = std::clamp<int>(options.MipLevels, 0, std::bit_width(unsigned(std::max(size.x, size.y))) - 1);
    ++liveTextures;
}

Texture::Texture(Vector2Int size, TextureOptions options) : Texture(DeviceOnly{}, size, options) {
    _bytes.resize(size_t(size.x) * size.y * BytesPerTexel());
}

Texture::Texture(const Pixmap& pixels, TextureOptions options) : Texture(pixels.Size, options) {
    SetPixels(pixels.Pixels);
}

Texture::Texture(EncodedPng png, TextureOptions options)
    : Texture(DeviceOnly{}, Pixmap::SizeOfPng(png.Bytes), options) {
    _encoded = std::move(png);
}

Texture::~Texture() {
    --liveTextures;
}

int Texture::LiveCount() {
    return liveTextures;
}

void Texture::SetFilter(TextureFilter filter) {
    _samplingChanged |= std::exchange(_options.Filter, filter) != filter;
}

void Texture::SetRepeat(bool repeat) {
    _samplingChanged |= std::exchange(_options.Repeat, repeat) != repeat;
}

bool Texture::IsOpaque() const {
    if (!_opaque) {
        bool opaque = !_bytes.empty();
        if (_options.Format == TextureFormat::Rgba)
            for (size_t alpha = 3; opaque && alpha < _bytes.size(); alpha += 4)
                opaque = _bytes[alpha] == 255;
        _opaque = opaque;
    }
    return *_opaque;
}

size_t Texture::OffsetOf(int x, int y) const {
    if (_bytes.empty())
        throw std::logic_error("This texture does not keep its pixels");
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y)
        throw std::out_of_range(fmt::format("Texel ({}, {}) is outside a texture of {} x {}", x, y, _size.x, _size.y));
    return (x + size_t(y) * _size.x) * BytesPerTexel();
}

Color32 Texture::GetPixel(int x, int y) const {
    Color32 color{.a = 255};
    std::memcpy(&color, &_bytes[OffsetOf(x, y)], BytesPerTexel());
    return color;
}

void Texture::SetPixel(int x, int y, Color32 color) {
    std::memcpy(&_bytes[OffsetOf(x, y)], &color, BytesPerTexel());
    MarkChanged({x, y}, {x + 1, y + 1});
}

Pixmap Texture::ReadPixels() {
    const uint8_t* bytes = &_bytes[OffsetOf(0, 0)];
    Pixmap result = Pixmap::Filled(_size, {.a = 255});
    if (_options.Format == TextureFormat::Rgba)
        std::memcpy(result.Pixels.data(), bytes, _bytes.size());
    else
        for (Color32& pixel : result.Pixels)
            pixel.r = *bytes++;
    return result;
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    if (_options.Format == TextureFormat::Rgba)
        return WriteBytes({}, _size, {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size_bytes()});
    std::vector<uint8_t> reds(pixels.size());
    std::ranges::transform(pixels, reds.begin(), &Color32::r);
    WriteBytes({}, _size, reds);
}

void Texture::WriteBytes(Vector2Int origin, Vector2Int size, std::span<const uint8_t> bytes) {
    const size_t rowBytes = size_t(size.x) * BytesPerTexel();
    if (size.x < 1 || size.y < 1 || bytes.size() != rowBytes * size.y)
        throw std::invalid_argument(fmt::format("{} bytes do not fill {} x {} texels", bytes.size(), size.x, size.y));
    OffsetOf(origin.x + size.x - 1, origin.y + size.y - 1);
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&_bytes[OffsetOf(origin.x, origin.y + row)], &bytes[row * rowBytes], rowBytes);
    MarkChanged(origin, origin + size);
}

void Texture::MarkChanged(Vector2Int min, Vector2Int max) {
    _opaque.reset();
    const bool first = _changedMax.x == 0;
    _changedMin = first ? min : glm::min(_changedMin, min);
    _changedMax = glm::max(_changedMax, max);
}

void Texture::Decode() {
    const EncodedPng& png = *_encoded;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, _size.x);
    try {
        DecodePngInStrips(png.Bytes, [this](int bottom, std::span<const Color32> rows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, _size.x, int(rows.size()) / _size.x, GL_RGBA, GL_UNSIGNED_BYTE,
                            rows.data());
        });
        if (_options.MipLevels > 0)
            glGenerateMipmap(GL_TEXTURE_2D);
    } catch (const std::exception& error) {
        Console::Error(fmt::format("{}: {}", png.Name, error.what()));
    }
    if (_options.StaysOnDevice)
        _encoded.reset();
}

void Texture::Bind(GlNames& names) {
    _lastDrawnFrame = Time::Frame();
    ReleaseIdle();
    const bool isNew = !_name;
    if (isNew) {
        MapLargeBlocks();
        _name = names.Create(GlKind::Texture);
    }
    glBindTexture(GL_TEXTURE_2D, _name.Id());
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, _options.MipLevels + 1, BytesPerTexel() == 4 ? GL_RGBA8 : GL_R8, _size.x,
                       _size.y);
        MarkChanged({}, _size);
    }
    if (isNew && _encoded)
        Decode();
    if (_changedMax.x > 0 && !_bytes.empty())
        SendChanges();
    if (std::exchange(_samplingChanged, false) || isNew)
        SendSampling();
}

void Texture::AddViewer() {
    ++_viewers;
}

void Texture::RemoveViewer() {
    if (--_viewers > 0 || !_name || (!_encoded && _bytes.empty()))
        return;
    if (!_unseenSince)
        GameLocal<UnseenTextures>().Waiting.emplace_back(this);
    _unseenSince = Time::Frame();
}

void Texture::ReleaseIdle() {
    UnseenTextures& unseen = GameLocal<UnseenTextures>();
    const int64_t frame = Time::Frame();
    if (std::exchange(unseen.SweptFrame, frame) == frame)
        return;
    std::erase_if(unseen.Waiting, [frame](const Weak<Texture>& waiting) {
        Texture* texture = waiting.Get();
        if (!texture)
            return true;
        // Something other than a graphic may be drawing it, and then it is left alone.
        const bool isInUse = texture->_viewers > 0 || texture->_lastDrawnFrame > *texture->_unseenSince;
        if (!isInUse && frame - *texture->_unseenSince < IdleFrames)
            return false;
        if (!isInUse)
            texture->_name = GlName();
        texture->_unseenSince.reset();
        return true;
    });
}

void Texture::SendChanges() {
    const Vector2Int size = _changedMax - _changedMin;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, _size.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, _changedMin.x, _changedMin.y, size.x, size.y,
                    BytesPerTexel() == 4 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    &_bytes[OffsetOf(_changedMin.x, _changedMin.y)]);
    if (_options.MipLevels > 0)
        glGenerateMipmap(GL_TEXTURE_2D);
    _changedMin = _changedMax = {};
    if (!_options.KeepPixels)
        _bytes = std::vector<uint8_t>();
}

void Texture::SendSampling() {
    const GLint filter = _options.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.MipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, _options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace Engine
