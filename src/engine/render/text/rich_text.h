#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/values/math.h"

namespace Engine {

struct TextStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    /// Size relative to the text's own.
    float Scale = 1;
    /// In ems of the text's own size: nothing stands nearer to the start of its line.
    float Indent = 0;
    /// In the same ems: how far a line break moves down; 0 for the usual distance.
    float LineHeight = 0;
    /// Replaces the text's own colour.
    std::optional<Color32> Tint;
    /// Index into StyledText::Links, or -1.
    int Link = -1;

    bool operator==(const TextStyle&) const = default;
};

/// A text with its tags taken out.
struct StyledText {
    struct Character {
        char32_t Code = 0;
        /// Where it starts in the source text, in bytes.
        int Offset = 0;
        /// Index into Sprites for an inline picture, else -1.
        int Sprite = -1;
        TextStyle Style;
    };

    std::vector<Character> Characters;
    std::vector<std::string> Links;
    std::vector<std::string> Sprites;

    /// Takes every character as it stands. Bytes that are not UTF-8 become the replacement character.
    static StyledText Plain(std::string_view text, const TextStyle& style = {});
    /// Reads the tags b, i, u, color=, size=, link= and sprite=. A tag that is unknown, malformed or has no partner is
    /// shown as typed. `fontSize` is what an absolute size is measured against.
    static StyledText Rich(std::string_view text, float fontSize, const TextStyle& style = {});
};

} // namespace Engine
