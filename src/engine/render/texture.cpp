#include "engine/render/texture.h"

#include <bit>
#include <cstring>
#include <future>
#include <map>

#include <malloc.h>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/host/screen.h"
#include "engine/render/mip_levels.h"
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
/// Trimming walks the whole heap, so it comes at most this often.
constexpr int64_t TrimIntervalFrames = 10;

int liveTextures = 0;

Ref<Object> LoadTexture(const AssetSource& source) {
    CheckPngIsWhole(source.Bytes());
    return New<Texture>(EncodedPng{source.Key, source.Bytes(), source.Reader(source.File)},
                        TextureOptions{.MipLevels = 3, .KeepPixels = false});
}

/// The device's copies of large textures come and go (see RemoveViewer), and a software rasteriser keeps them in main
/// memory. Left to itself, the allocator raises its threshold for mapping blocks to the size of the largest freed one,
/// and may then keep a freed copy instead of giving its memory back; so a block of a megabyte or more, as the copy of
/// any texture of 512 x 512 texels is, gets a mapping of its own, which goes back whole when it is freed.
void MapLargeBlocks() {
    [[maybe_unused]] static const int isSet = mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

/// The textures on the device, of which those that can be made anew are freed once nothing has shown them for a while,
/// and those that a worker is decoding.
struct ResidentTextures {
    std::vector<Weak<Texture>> OnDevice;
    std::vector<Weak<Texture>> Prefetched;
    int64_t SweptFrame = -1;
    /// Whether a device copy has been freed, or a PNG's decoded levels, since the heap was last trimmed.
    bool ShouldTrim = false;
    int64_t TrimmedFrame = -1;
};

/// The levels of a PNG's mipmaps from one on, decoded off the device.
struct DecodedLevels {
    /// The level of the first of `Texels`.
    int First = 0;
    /// Level `First` and each below it, each half the one before; the first is empty when its rows were handed over
    /// as they were decoded.
    std::vector<std::vector<Color32>> Texels;
    /// Whether the levels below the last are the driver's to make, since a side of the last is odd.
    bool DriverMakesRest = false;
    std::string Error;
};

/// How many levels can be halved from the top one in a row, down to `mipLevels`: those whose sides are all even
/// before them.
int EvenHalvings(Vector2Int size, int mipLevels) {
    int level = 0;
    while (level < mipLevels && size % 2 == Vector2Int(0)) {
        size /= 2;
        ++level;
    }
    return level;
}

/// Decodes the PNG into the levels from `first` on. Level 0's rows go to `baseRows` when it is given and `first` is 0.
/// Needs no device, so that it can run on a worker.
DecodedLevels DecodeLevels(const EncodedPng& png, Vector2Int size, int mipLevels, int first,
                           const StripReceiver& baseRows) {
    DecodedLevels result{.First = first};
    // Halving a level whose sides are even takes the very texels that the driver's own mipmaps have.
    const Vector2Int halfSize = size / 2;
    const bool halves = mipLevels > 0 && size % 2 == Vector2Int(0);
    std::vector<Color32> base(first == 0 && !baseRows ? size_t(size.x) * size.y : 0);
    std::vector<Color32> half(halves ? size_t(halfSize.x) * halfSize.y : 0);
    std::map<int, std::vector<Color32>> unpaired;
    // Level 1 and those below it come from the halved level that the file carries, when it does.
    const std::string_view halved = first > 0 && halves ? HalvedLevelOf(png.Bytes) : std::string_view();
    const bool readsHalved = !halved.empty() && Pixmap::SizeOfPng(halved) == halfSize;
    try {
        if (readsHalved)
            DecodePngInStrips(halved, [&](int bottom, std::span<const Color32> rows) {
                std::ranges::copy(rows, half.begin() + ptrdiff_t(bottom) * halfSize.x);
            });
        else
            DecodePngInStrips(png.Bytes, [&](int bottom, std::span<const Color32> rows) {
                const int height = int(rows.size()) / size.x;
                if (first == 0 && baseRows)
                    baseRows(bottom, rows);
                else if (first == 0)
                    std::ranges::copy(rows, base.begin() + ptrdiff_t(bottom) * size.x);
                for (int row = 0; row < height && halves; ++row) {
                    std::vector<Color32> across = HalveRow(rows.subspan(size_t(row) * size.x, size.x));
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
    } catch (const std::exception& error) {
        result.Error = fmt::format("{}: {}", png.Name, error.what());
        return result;
    }
    if (first == 0)
        result.Texels.push_back(std::move(base));
    if (!halves)
        return result;
    Vector2Int at = halfSize;
    for (int level = 1; level <= mipLevels; ++level) {
        if (level >= first)
            result.Texels.push_back(half);
        if (level == mipLevels)
            break;
        if (at % 2 != Vector2Int(0)) {
            result.DriverMakesRest = true;
            break;
        }
        half = HalveLevel(half, at);
        at /= 2;
    }
    return result;
}

} // namespace

struct Texture::Decoding {
    std::future<DecodedLevels> Levels;
    int64_t StartFrame = 0;
};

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
    // A file that can be read again is, when it is first drawn: until then the texture holds nothing but its size.
    _reread = std::move(png.Reread);
    if (!_reread)
        _encoded = std::make_shared<const EncodedPng>(EncodedPng{.Name = png.Name, .Bytes = std::move(png.Bytes)});
}

Texture::~Texture() {
    --liveTextures;
    // A worker still decoding for it is waited for.
    _decoding.reset();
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
    const std::shared_ptr<Decoding> decoding = std::exchange(_decoding, nullptr);
    DecodedLevels levels;
    // A worker that has not finished yet is waited for: the texture is never drawn without its texels.
    if (decoding)
        levels = decoding->Levels.get();
    _firstLevel = decoding ? levels.First : FirstShownLevel();
    const Vector2Int size(std::max(_size.x >> _firstLevel, 1), std::max(_size.y >> _firstLevel, 1));
    _deviceLevels = _options.MipLevels - _firstLevel + 1;
    glTexStorage2D(GL_TEXTURE_2D, _deviceLevels, GL_RGBA8, size.x, size.y);
    if (!decoding) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        levels = DecodeLevels(*Encoded(), _size, _options.MipLevels, _firstLevel,
                              [&](int bottom, std::span<const Color32> rows) {
                                  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, _size.x, int(rows.size()) / _size.x,
                                                  GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
                              });
    }
    // The file is read again when the copy is to be made anew.
    if (_reread)
        _encoded.reset();
    GameLocal<ResidentTextures>().ShouldTrim = true;
    if (!levels.Error.empty())
        return Console::Error(levels.Error);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    Vector2Int at = size;
    for (size_t level = 0; level < levels.Texels.size(); ++level) {
        if (!levels.Texels[level].empty())
            glTexSubImage2D(GL_TEXTURE_2D, int(level), 0, 0, at.x, at.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            levels.Texels[level].data());
        if (level + 1 < levels.Texels.size())
            at /= 2;
    }
    if (levels.DriverMakesRest)
        MakeLevelsFrom(int(levels.Texels.size()) - 1, at, levels.Texels.back(), names);
    else if (_options.MipLevels > 0 && levels.Texels.size() == 1)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::MakeLevelsFrom(int first, Vector2Int size, std::span<const Color32> texels, GlNames& names) {
    // The driver draws the levels below an odd side. Drawn into the texture itself, they would make it a target that
    // each later frame which samples it waits for, so they are drawn into a small stand-in and read back.
    const int levels = _deviceLevels - first;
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
    _lastSeenFrame = Time::Frame();
    ReleaseIdle();
    // A device copy of other levels than the window shows draws on until a worker has decoded the right ones.
    const bool isPng = _encoded || _reread;
    if (_name && isPng && !_decoding && _firstLevel != FirstShownLevel())
        Prefetch();
    if (_name && _decoding && _decoding->Levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _name = GlName();
        _samplingChanged = true;
    }
    const bool isNew = !_name;
    if (isNew) {
        MapLargeBlocks();
        _name = names.Create(GlKind::Texture);
        if (!std::exchange(_isListed, true))
            GameLocal<ResidentTextures>().OnDevice.emplace_back(this);
    }
    glBindTexture(GL_TEXTURE_2D, _name.Id());
    if (isNew && isPng) {
        Restamp();
        Decode(names);
    } else if (isNew) {
        _firstLevel = 0;
        _deviceLevels = _options.MipLevels + 1;
        glTexStorage2D(GL_TEXTURE_2D, _deviceLevels, BytesPerTexel() == 4 ? GL_RGBA8 : GL_R8, _size.x, _size.y);
        MarkChanged({}, _size);
    }
    if (_changedMax.x > 0 && !_bytes.empty())
        SendChanges();
    if (std::exchange(_samplingChanged, false) || isNew)
        SendSampling();
}

void Texture::Prefetch() {
    if (!(_encoded || _reread) || _decoding || (_name && _firstLevel == FirstShownLevel()))
        return;
    // A game that draws nothing, as one without a window mostly does, decodes nothing ahead; one whose window is open
    // and that has not drawn yet is about to draw its first screen.
    const int64_t swept = GameLocal<ResidentTextures>().SweptFrame;
    const bool drawsFirstFrame = swept < 0 && Screen::AttachedWindow();
    if (!drawsFirstFrame && (swept < 0 || Time::Frame() - swept > IdleFrames))
        return;
    _decoding = std::make_shared<Decoding>();
    _decoding->StartFrame = Time::Frame();
    _decoding->Levels = std::async(
        std::launch::async, [png = Encoded(), size = _size, mipLevels = _options.MipLevels, first = FirstShownLevel()] {
            return DecodeLevels(*png, size, mipLevels, first, nullptr);
        });
    GameLocal<ResidentTextures>().Prefetched.emplace_back(this);
    if (_reread)
        _encoded.reset();
}

std::shared_ptr<const EncodedPng> Texture::Encoded() {
    if (!_encoded && _reread)
        _encoded = std::make_shared<const EncodedPng>(EncodedPng{.Name = _sourceName, .Bytes = _reread()});
    return _encoded;
}

int Texture::FirstShownLevel() const {
    if (!(_encoded || _reread) || _options.MipLevels < 2 || _keepsFinest)
        return 0;
    const Vector2 window = Screen::WindowSize();
    // How much of the art's texels the window shows along its tighter side, as the root canvases scale it.
    const float shown = std::min(window.x / 1080.0f, window.y / 1920.0f);
    // One level is always left below the first, so that a picture drawn smaller than the rest stays smooth.
    const int most = std::min(EvenHalvings(_size, _options.MipLevels), _options.MipLevels - 1);
    int level = 0;
    while (level < most && shown <= 1.0f / float(2 << level) + 1e-4f &&
           std::max(_size.x, _size.y) >> (level + 1) >= SmallestShrunk)
        ++level;
    return level;
}

std::vector<Texture::DeviceCopy> Texture::DeviceCopies() {
    std::vector<DeviceCopy> copies;
    for (const Weak<Texture>& resident : GameLocal<ResidentTextures>().OnDevice) {
        const Texture* texture = resident.Get();
        if (!texture || !texture->_name)
            continue;
        DeviceCopy& copy = copies.emplace_back(DeviceCopy{.Name = texture->_sourceName});
        for (int level = 0; level < texture->_deviceLevels; ++level) {
            const int shift = texture->_firstLevel + level;
            copy.Bytes += size_t(std::max(texture->_size.x >> shift, 1)) * std::max(texture->_size.y >> shift, 1) *
                          texture->BytesPerTexel();
        }
    }
    return copies;
}

void Texture::NoteDrawn() {
    _lastSeenFrame = Time::Frame();
}

void Texture::AddViewer() {
    ++_viewers;
}

void Texture::RemoveViewer() {
    if (--_viewers == 0)
        _lastSeenFrame = Time::Frame();
}

void Texture::ReleaseIdle() {
    ResidentTextures& resident = GameLocal<ResidentTextures>();
    const int64_t frame = Time::Frame();
    if (std::exchange(resident.SweptFrame, frame) == frame)
        return;
    // The copies freed in the last sweep are gone by now, and with them what the driver kept beside each; so are the
    // levels a decode held, on whichever thread it ran. The holes they leave in the heap go back to the system, which
    // the allocator would otherwise keep for later blocks. A screen that decodes a texture each frame trims a few
    // times a second.
    if (resident.ShouldTrim && frame - resident.TrimmedFrame >= TrimIntervalFrames) {
        malloc_trim(0);
        resident.ShouldTrim = false;
        resident.TrimmedFrame = frame;
    }
    std::erase_if(resident.OnDevice, [frame, &resident](const Weak<Texture>& weak) {
        Texture* texture = weak.Get();
        if (!texture)
            return true;
        if (!texture->_name) {
            texture->_isListed = false;
            return true;
        }
        // A texture that keeps neither its PNG nor its pixels cannot be made again, and stays. Something other than a
        // graphic may be drawing one, so the time since its last draw counts as well as its viewers.
        if (!texture->CanBeRemade() || texture->_viewers > 0 || frame - texture->_lastSeenFrame < IdleFrames)
            return false;
        texture->_name = GlName();
        texture->_isListed = false;
        resident.ShouldTrim = true;
        return true;
    });
    // What a worker decoded for a draw that never came.
    std::erase_if(resident.Prefetched, [frame](const Weak<Texture>& weak) {
        Texture* texture = weak.Get();
        if (!texture || !texture->_decoding)
            return true;
        const bool isStale = frame - texture->_decoding->StartFrame >= IdleFrames &&
                             texture->_decoding->Levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isStale)
            texture->_decoding.reset();
        return isStale;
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
