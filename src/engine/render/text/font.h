#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/values/math.h"

// NOLINTBEGIN(readability-identifier-naming): the libraries' own names.
struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
// NOLINTEND(readability-identifier-naming)

namespace Engine {

/// One font file. Every measure is in ems.
class Font {
public:
    struct Glyph {
        uint32_t Index = 0;
        /// The first character it stands for.
        int Character = 0;
        float Advance = 0;
        Vector2 Offset;
    };
    struct Edge {
        Vector2 From;
        Vector2 To;
    };

    /// Throws an error that names the file when it is missing or is no font.
    Font(FT_LibraryRec_* library, const std::filesystem::path& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t code) const;
    /// Picks and kerns the glyphs of a left-to-right run.
    std::vector<Glyph> Shape(std::u32string_view text) const;
    /// The glyph's closed contours, with curves cut into short straight edges.
    std::vector<Edge> Outline(uint32_t glyph) const;

private:
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
};

/// The game's typeface and the fonts that stand in for the characters it lacks. Files are opened on first use.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// The first font that has the character, or the main one when none has.
    const Font& FontFor(char32_t code, bool bold);

private:
    static constexpr size_t FamilyCount = 4;

    const Font& Open(size_t family, bool bold);

    FT_LibraryRec_* _library = nullptr;
    std::array<std::array<std::unique_ptr<Font>, 2>, FamilyCount> _fonts;
};

} // namespace Engine
