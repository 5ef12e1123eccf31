#include "engine/render/texture.h"

#include <bit>
#include <cstring>
#include <map>

#include <malloc.h>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/render/png_strips.h"
#include "engine/render/stamp.h"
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

/// Halfway from one texel to the other, rounded as the driver's linear filter rounds it.
Color32 Midway(Color32 from, Color32 to) {
    const auto channel = [](uint8_t a, uint8_t b) { return uint8_t(a + (((b - a) * 128 + 128) >> 8)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Each pair of texels of an even row, as the driver's mipmaps blend them before they blend two rows.
std::vector<Color32> HalveRow(std::span<const Color32> row) {
    std::vector<Color32> half(row.size() / 2);
    for (size_t x = 0; x < half.size(); ++x)
        half[x] = Midway(row[2 * x], row[2 * x + 1]);
    return half;
}

/// Blends two halved rows, the lower first, into a row of the level below.
void BlendRows(std::span<const Color32> lower, std::span<const Color32> upper, std::span<Color32> into) {
    for (size_t x = 0; x < into.size(); ++x)
        into[x] = Midway(lower[x], upper[x]);
}

std::vector<Color32> HalveLevel(std::span<const Color32> level, Vector2Int size) {
    const Vector2Int halfSize = size / 2;
    std::vector<Color32> half(size_t(halfSize.x) * halfSize.y);
    for (int y = 0; y < halfSize.y; ++y)
        BlendRows(HalveRow(level.subspan(size_t(2 * y) * size.x, size.x)),
                  HalveRow(level.subspan(size_t(2 * y + 1) * size.x, size.x)),
                  std::span(half).subspan(size_t(y) * halfSize.x, halfSize.x));
    return half;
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
    Restamp();
}

Texture::Texture(Vector2Int size, TextureOptions options) : Texture(DeviceOnly{}, size, options) {
    _bytes.resize(size_t(size.x) * size.y * BytesPerTexel());
}

Texture::Texture(const Pixmap& pixels, TextureOptions options) : Texture(pixels.Size, options) {
    SetPixels(pixels.Pixels);
}

Texture::Texture(EncodedPng png, TextureOptions options)
    : Texture(DeviceOnly{}, Pixmap::SizeOfPng(png.Bytes), options) {
    _sourceName = png.Name;
    _encoded = std::move(png);
}

Texture::~Texture() {
    --liveTextures;
}

int Texture::LiveCount() {
    return liveTextures;
}

void Texture::SetFilter(TextureFilter filter) {
    if (std::exchange(_options.Filter, filter) != filter) {
        _samplingChanged = true;
        Restamp();
    }
}

void Texture::SetRepeat(bool across, bool up) {
    const bool changed = std::exchange(_options.Repeat, across) != across;
    if (std::exchange(_options.RepeatUp, up) != up || changed) {
        _samplingChanged = true;
        Restamp();
    }
}

void Texture::Restamp() {
    _stamp = NewStamp();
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
    Restamp();
    const bool first = _changedMax.x == 0;
    _changedMin = first ? min : glm::min(_changedMin, min);
    _changedMax = glm::max(_changedMax, max);
}

void Texture::Decode(GlNames& names) {
    const EncodedPng& png = *_encoded;
    // Halving a level whose sides are even takes the very texels that the driver's own mipmaps have.
    const Vector2Int halfSize = _size / 2;
    const bool halves = _options.MipLevels > 0 && _options.Format == TextureFormat::Rgba && _size % 2 == Vector2Int(0);
    std::vector<Color32> half(halves ? size_t(halfSize.x) * halfSize.y : 0);
    std::map<int, std::vector<Color32>> unpaired;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, _size.x);
    try {
        DecodePngInStrips(png.Bytes, [&](int bottom, std::span<const Color32> rows) {
            const int height = int(rows.size()) / _size.x;
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, _size.x, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
            for (int row = 0; row < height && halves; ++row) {
                std::vector<Color32> across = HalveRow(rows.subspan(size_t(row) * _size.x, _size.x));
                const int y = bottom + row;
                const auto partner = unpaired.find(y ^ 1);
                if (partner == unpaired.end()) {
                    unpaired.emplace(y, std::move(across));
                    continue;
                }
                const auto& [lower, upper] =
                    y % 2 ? std::tie(partner->second, across) : std::tie(across, partner->second);
                BlendRows(lower, upper, std::span(half).subspan(size_t(y / 2) * halfSize.x, halfSize.x));
                unpaired.erase(partner);
            }
        });
        const auto sendSmallerLevels = [&] {
            if (_options.MipLevels > 0 && !halves)
                return glGenerateMipmap(GL_TEXTURE_2D);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            Vector2Int size = halfSize;
            for (int level = 1; level <= _options.MipLevels; ++level) {
                glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, half.data());
                if (level == _options.MipLevels)
                    break;
                if (size % 2 != Vector2Int(0))
                    return MakeLevelsFrom(level, size, half, names);
                half = HalveLevel(half, size);
                size /= 2;
            }
        };
        sendSmallerLevels();
    } catch (const std::exception& error) {
        Console::Error(fmt::format("{}: {}", png.Name, error.what()));
    }
    if (_options.StaysOnDevice)
        _encoded.reset();
}

void Texture::MakeLevelsFrom(int first, Vector2Int size, std::span<const Color32> texels, GlNames& names) {
    // The driver draws the levels below an odd side. Drawn into the texture itself, they would make it a target that
    // each later frame which samples it waits for, so they are drawn into a small stand-in and read back.
    const int levels = _options.MipLevels - first + 1;
    const GlName standIn = names.Create(GlKind::Texture), reader = names.Create(GlKind::Framebuffer);
    glBindTexture(GL_TEXTURE_2D, standIn.Id());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, _name.Id());
    GLint wasReading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &wasReading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<Color32> smaller;
    for (int level = 1; level < levels; ++level) {
        const Vector2Int at = glm::max(Vector2Int(size.x >> level, size.y >> level), Vector2Int(1));
        smaller.resize(size_t(at.x) * at.y);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, standIn.Id(), level);
        glReadPixels(0, 0, at.x, at.y, GL_RGBA, GL_UNSIGNED_BYTE, smaller.data());
        glTexSubImage2D(GL_TEXTURE_2D, first + level, 0, 0, at.x, at.y, GL_RGBA, GL_UNSIGNED_BYTE, smaller.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(wasReading));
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
        Decode(names);
    if (_changedMax.x > 0 && !_bytes.empty())
        SendChanges();
    if (std::exchange(_samplingChanged, false) || isNew)
        SendSampling();
}

void Texture::NoteDrawn() {
    _lastDrawnFrame = Time::Frame();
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, _options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    _options.RepeatUp.value_or(_options.Repeat) ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace Engine
