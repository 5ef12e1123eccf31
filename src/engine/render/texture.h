#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/gl_name.h"
#include "engine/render/pixmap.h"
#include "runtime/objects/object.h"

namespace Engine {

enum class TextureFormat {
    Rgba,
    /// One byte a texel, which reads as (r, 0, 0, 1).
    Red
};
enum class TextureFilter { Point, Linear };

struct TextureOptions {
    TextureFormat Format = TextureFormat::Rgba;
    TextureFilter Filter = TextureFilter::Linear;
    /// Wraps round at its sides rather than stretching the texels at its edges.
    bool Repeat = false;
    /// Along its height, where that differs from across: a strip that repeats along its length alone.
    std::optional<bool> RepeatUp;
    /// How many halved copies are kept for drawing it small.
    int MipLevels = 0;
    /// Without this the pixels leave main memory at the first draw, and cannot be read or changed from then on.
    bool KeepPixels = true;
};

struct EncodedPng {
    /// For error messages.
    std::string Name;
    std::string Bytes;
    /// Reads the file again, when it is given: the texture then keeps no bytes but while it decodes them.
    std::function<std::string()> Reread;
};

/// A picture that can be drawn; texel (0, 0) is its lower left. It needs no graphics device until it is drawn, and
/// each draw sends over only the rectangle that changed since the last. As an asset it is a PNG file.
class Texture : public virtual Object {
public:
    /// Starts as transparent black.
    explicit Texture(Vector2Int size, TextureOptions options = {});
    explicit Texture(const Pixmap& pixels, TextureOptions options = {});
    /// Decoded at the first draw, which a run that never draws is spared, and kept encoded in case the device's copy is
    /// freed (see AddViewer). Its pixels cannot be read. With mipmaps, the device holds only the levels that the window
    /// can show (see FirstShownLevel).
    Texture(EncodedPng png, TextureOptions options);
    ~Texture() override;

    /// How many textures exist, for finding leaks.
    static int LiveCount();

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    const TextureOptions& Options() const { return _options; }
    /// The name of the PNG it was made from; empty for any other.
    const std::string& SourceName() const { return _sourceName; }
    void SetFilter(TextureFilter filter);
    void SetRepeat(bool across, bool up);
    /// Whether every texel is fully opaque; false for a texture that keeps no pixels.
    bool IsOpaque() const;

    // Positions outside the texture throw std::out_of_range.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    virtual Pixmap ReadPixels();
    /// Replaces every texel; `pixels` runs row by row from the bottom.
    void SetPixels(std::span<const Color32> pixels);
    /// Replaces a rectangle with bytes in the texture's own format.
    void WriteBytes(Vector2Int origin, Vector2Int size, std::span<const uint8_t> bytes);

    /// Brings the device's copy up to date and binds it to the active texture unit.
    void Bind(GlNames& names);
    /// Graphics in sight count themselves here. While none is and nothing has drawn the texture for a second, its
    /// device copy is freed, if the PNG or the kept pixels can make it anew; the next draw makes it again.
    void AddViewer();
    void RemoveViewer();
    bool IsOnDevice() const { return static_cast<bool>(_name); }
    /// Starts decoding the PNG on a worker thread, for a texture that is likely to be drawn soon and is not on the
    /// device, so that its next draw only sends the pixels over. A draw that comes before the worker is done waits for
    /// it, so nothing is ever drawn without its texels. Nothing is decoded while the game draws nothing,
    /// but before the first frame of a game whose window is open.
    void Prefetch();
    /// Whether a worker is decoding it, or has decoded it for a draw still to come.
    bool IsPrefetched() const { return _decoding != nullptr; }
    /// The finest level of a PNG's mipmaps that the window can show, whose art is drawn for a screen 1080 x 1920: a
    /// window half that size shows at most every second texel of it, so the device holds level 1 and those below it.
    /// A device copy of another level is made anew, the old one drawing until a worker has decoded it.
    int FirstShownLevel() const;
    /// For a texture that a camera of the world shows, whose perspective may bring it nearer than its art's own size:
    /// from now on the device holds all of its levels.
    void KeepFinestLevel() { _keepsFinest = true; }
    /// The level that the device's copy begins at.
    int FirstLevelOnDevice() const { return _firstLevel; }
    struct DeviceCopy {
        /// The PNG's, or empty for a texture made otherwise.
        std::string Name;
        /// With its mipmaps.
        size_t Bytes = 0;
    };
    /// The textures of this game that are on the device now, for a measure of what memory goes where.
    static std::vector<DeviceCopy> DeviceCopies();
    /// Frees the device's copies of those that have had no viewer and have not been drawn for long enough, and what
    /// workers decoded for draws that did not come; once a frame, at its start or at its first draw of a texture.
    static void ReleaseIdle();
    /// For a draw whose pixels were copied from an earlier one: it counts as drawn with the texture.
    void NoteDrawn();
    /// Changes whenever what the texture gives when sampled may have changed, and no two textures share one, so that
    /// what was drawn with it can be known to hold still.
    uint64_t Stamp() const { return _stamp; }

protected:
    struct DeviceOnly {};
    Texture(DeviceOnly, Vector2Int size, TextureOptions options);

    unsigned DeviceId() const { return _name.Id(); }
    /// For what may change its texels on the device alone, such as drawing into it.
    void Restamp();

private:
    int BytesPerTexel() const { return _options.Format == TextureFormat::Rgba ? 4 : 1; }
    size_t OffsetOf(int x, int y) const;
    void MarkChanged(Vector2Int min, Vector2Int max);
    struct Decoding;
    /// Makes the device's copy and fills it from the PNG, through what a worker decoded if one did.
    void Decode(GlNames& names);
    /// The PNG's bytes, read again if need be; null for a texture made otherwise.
    std::shared_ptr<const EncodedPng> Encoded();
    bool CanBeRemade() const { return _encoded || _reread || !_bytes.empty(); }
    /// Fills the level of the device's copy at `first`, whose size and texels are given, and those below it, when a
    /// side of it is odd.
    void MakeLevelsFrom(int first, Vector2Int size, std::span<const Color32> texels, GlNames& names);
    void SendChanges();
    void SendSampling();

    Vector2Int _size;
    TextureOptions _options;
    uint64_t _stamp = 0;
    std::vector<uint8_t> _bytes;
    std::shared_ptr<const EncodedPng> _encoded;
    std::function<std::string()> _reread;
    std::string _sourceName;
    GlName _name;
    Vector2Int _changedMin;
    Vector2Int _changedMax;
    bool _samplingChanged = true;
    int _viewers = 0;
    /// When it was last drawn or lost its last viewer.
    int64_t _lastSeenFrame = -1;
    /// The levels of the device's copy: the first of the mipmaps that it holds, and how many.
    int _firstLevel = 0;
    int _deviceLevels = 1;
    bool _keepsFinest = false;
    /// Whether the game's list of textures on the device has it.
    bool _isListed = false;
    std::shared_ptr<Decoding> _decoding;
    /// IsOpaque's answer, until the pixels change.
    mutable std::optional<bool> _opaque;
};

} // namespace Engine
