#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace TansyBrook {

/// Whether two colours differ by no more than rounding.
bool AreColorsEqual(Color a, Color b);

/// Copies a run of neighbouring channels (red is 0) of one colour into another.
struct ChannelMapping {
    int From = 0;
    int To = 0;
    int Count = 1;

    Color operator()(Color original, Color additional) const;
};

/// A texture that is changed many times a frame. Changes gather in a buffer of full-precision colours, and Flush hands
/// the texture those that were made. A position outside it throws std::out_of_range.
class DynamicTexture : public virtual Object {
public:
    struct Mapping {
        static constexpr ChannelMapping R_To_R{0, 0, 1}, R_To_G{0, 1, 1}, R_To_B{0, 2, 1}, R_To_A{0, 3, 1};
        static constexpr ChannelMapping G_To_R{1, 0, 1}, G_To_G{1, 1, 1}, G_To_B{1, 2, 1}, G_To_A{1, 3, 1};
        static constexpr ChannelMapping B_To_R{2, 0, 1}, B_To_G{2, 1, 1}, B_To_B{2, 2, 1}, B_To_A{2, 3, 1};
        static constexpr ChannelMapping A_To_R{3, 0, 1}, A_To_G{3, 1, 1}, A_To_B{3, 2, 1}, A_To_A{3, 3, 1};
        static constexpr ChannelMapping RG_To_RG{0, 0, 2}, RG_To_GB{0, 1, 2}, RG_To_BA{0, 2, 2};
        static constexpr ChannelMapping GB_To_RG{1, 0, 2}, GB_To_GB{1, 1, 2}, GB_To_BA{1, 2, 2};
        static constexpr ChannelMapping BA_To_RG{2, 0, 2}, BA_To_GB{2, 1, 2}, BA_To_BA{2, 2, 2};
        static constexpr ChannelMapping RGB_To_RGB{0, 0, 3}, RGB_To_GBA{0, 1, 3};
        static constexpr ChannelMapping GBA_To_RGB{1, 0, 3}, GBA_To_GBA{1, 1, 3};
    };

    DynamicTexture(Vector2Int size, TextureFormat format, Color color = Color::Clear());

    const Ref<Engine::Texture>& Texture() const { return _texture; }
    Vector2Int Size() const { return _size; }
    /// How many uploads the gathering of changes has spared.
    int SavedAppliesCount() const { return _savedAppliesCount; }

    Color GetPixel(Vector2Int position) const;
    bool HaveColor(Vector2Int position, Color color) const { return AreColorsEqual(GetPixel(position), color); }

    DynamicTexture& SetPixel(Vector2Int position, Color color);
    DynamicTexture& SetPixelR(Vector2Int position, float value) { return SetChannel(position, &Color::r, value); }
    DynamicTexture& SetPixelG(Vector2Int position, float value) { return SetChannel(position, &Color::g, value); }
    DynamicTexture& SetPixelB(Vector2Int position, float value) { return SetChannel(position, &Color::b, value); }
    DynamicTexture& SetPixelA(Vector2Int position, float value) { return SetChannel(position, &Color::a, value); }
    DynamicTexture& Map(Vector2Int position, Color color, ChannelMapping mapping);

    // These three change every pixel.
    DynamicTexture& Map(Engine::Texture& texture, ChannelMapping mapping);
    DynamicTexture& Map(Color color, ChannelMapping mapping);
    DynamicTexture& Fill(Color color);

    /// What one Flush handed to the texture.
    struct Flushed {
        bool All = false;
        std::vector<Vector2Int> Positions;
    };
    Flushed Flush();
    /// Lets go of the texture; changes that were not flushed are lost.
    void Dispose() override;

private:
    DynamicTexture& SetChannel(Vector2Int position, float Color::* channel, float value);
    size_t IndexOf(Vector2Int position) const;
    std::vector<Color>& Buffer() const;
    Color& Change(Vector2Int position);
    std::vector<Color>& ChangeAll();

    Vector2Int _size;
    Ref<Engine::Texture> _texture;
    /// Made on first use, which a texture that is only shown never comes to.
    mutable std::vector<Color> _buffer;
    std::vector<Vector2Int> _changed;
    bool _allChanged = false;
    int _changesCount = 0;
    int _savedAppliesCount = 0;
};

} // namespace TansyBrook
