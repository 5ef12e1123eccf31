#pragma once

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
    /// Keeps the device's copy while nothing shows the texture, and then no PNG in main memory: for a page that many
    /// sprites share, which the next screen is likely to show again.
    bool StaysOnDevice = false;
};

struct EncodedPng {
    /// For error messages.
    std::string Name;
    std::string Bytes;
};

/// A picture that can be drawn; texel (0, 0) is its lower left. It needs no graphics device until it is drawn, and
/// each draw sends over only the rectangle that changed since the last. As an asset it is a PNG file.
class Texture : public virtual Object {
public:
    /// Starts as transparent black.
    explicit Texture(Vector2Int size, TextureOptions options = {});
    explicit Texture(const Pixmap& pixels, TextureOptions options = {});
    /// Decoded at the first draw, which a run that never draws is spared, and kept encoded in case the device's copy is
    /// freed (see StaysOnDevice). Its pixels cannot be read.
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
    /// Graphics in sight count themselves here. Once none is left and nothing has drawn the texture for a second, its
    /// device copy is freed, if the PNG or the kept pixels can make it anew; the next draw makes it again.
    void AddViewer();
    void RemoveViewer();
    bool IsOnDevice() const { return static_cast<bool>(_name); }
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
    void Decode(GlNames& names);
    /// Fills the levels below `first`, whose size and texels are given, when a side of it is odd.
    void MakeLevelsFrom(int first, Vector2Int size, std::span<const Color32> texels, GlNames& names);
    void SendChanges();
    void SendSampling();
    /// Frees the device's copies of those that have had no viewer and have not been drawn for long enough.
    static void ReleaseIdle();

    Vector2Int _size;
    TextureOptions _options;
    uint64_t _stamp = 0;
    std::vector<uint8_t> _bytes;
    std::optional<EncodedPng> _encoded;
    std::string _sourceName;
    GlName _name;
    Vector2Int _changedMin;
    Vector2Int _changedMax;
    bool _samplingChanged = true;
    int _viewers = 0;
    int64_t _lastDrawnFrame = -1;
    /// Since when it has had no viewer, while it waits to be freed.
    std::optional<int64_t> _unseenSince;
    /// IsOpaque's answer, until the pixels change.
    mutable std::optional<bool> _opaque;
};

} // namespace Engine
