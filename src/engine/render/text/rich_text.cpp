/*
 * Turns tagged text into a list of characters that each carry a full style. FindTags first settles
 * which tags count, since an opening tag is valid only once its partner is found. Rich then walks
 * through the accepted tags, copies the text between them and keeps its own list of open ones.
 * Rejected tags are never cut out, so they are copied as ordinary text.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include <unicode/utf8.h>

namespace Engine {
namespace {

// Holds the place of a sprite among the characters.
constexpr char32_t InlineObject = 0xFFFC;
// Also caps indents and line heights: 5000% becomes 20.
constexpr float LargestScale = 20;

// Begin is at the '<' and End just past the '>'. Name and Value point into the source text, which
// must outlive the tag.
struct Tag {
    size_t Begin = 0;
    size_t End = 0;
    std::string_view Name;
    std::string_view Value;
    bool Closing = false;
    bool Accepted = false;
};

std::optional<Color32> ParseTint(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF0000"},    {"green", "#008000"},
        {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FFA500"}, {"grey", "#808080"}};
    // A name is swapped for its code; other text goes to ParseColor as it is.
    for (const auto& [name, code] : Named)
        if (text == name)
            text = code;
    const std::optional<Color> color = ParseColor(text);
    return color ? std::optional(Color32::From(*color)) : std::nullopt;
}

std::optional<float> ParseScale(std::string_view text, float fontSize) {
    const bool percent = text.ends_with('%');
    // `percent` counts as one character here, or none.
    text.remove_suffix(text.ends_with("px") ? 2 : percent);
    float value = 0;
    // Refuses trailing characters, zero, negative numbers and NaN. An empty or overflowing number
    // leaves `value` at 0 and is refused too.
    if (std::from_chars(text.begin(), text.end(), value).ptr != text.end() || !(value > 0))
        return std::nullopt;
    // With a font size of 48, "24px" gives 0.5; "150%" gives 1.5 at any size.
    return std::min(value / (percent ? 100 : fontSize), LargestScale);
}

/// Applies an opening tag to `style`; false when it is not one.
bool Apply(const Tag& tag, float fontSize, TextStyle& style) {
    if (tag.Name == "color")
        return (style.Tint = ParseTint(tag.Value)).has_value();
    // These replace the value rather than multiply it: 50% inside 200% is 0.5, not 1.
    float* length = tag.Name == "size"          ? &style.Scale
                    : tag.Name == "indent"      ? &style.Indent
                    : tag.Name == "line-height" ? &style.LineHeight
                                                : nullptr;
    if (length) {
        const auto scale = ParseScale(tag.Value, fontSize);
        *length = scale.value_or(*length);
        return scale.has_value();
    }
    // Only checks the tag; Rich sets the index, as it knows the list of links.
    if (tag.Name == "link")
        return !tag.Value.empty();
    bool* flag = tag.Name == "b"   ? &style.Bold
                 : tag.Name == "i" ? &style.Italic
                 : tag.Name == "u" ? &style.Underline
                                   : nullptr;
    if (!flag || !tag.Value.empty())
        return false;
    *flag = true;
    return true;
}

// Needs a '<' at `open` and a '>' at `close`. `</b>` gives the name b and Closing; `<color="red">`
// gives the value red without its quotes.
Tag ReadTag(std::string_view text, size_t open, size_t close) {
    Tag tag{.Begin = open, .End = close + 1};
    std::string_view body = text.substr(open + 1, close - open - 1);
    tag.Closing = body.starts_with('/');
    body.remove_prefix(tag.Closing);
    const size_t equals = body.find('=');
    tag.Name = body.substr(0, equals);
    if (equals != body.npos)
        tag.Value = body.substr(equals + 1);
    if (tag.Value.size() >= 2 && tag.Value.starts_with('"') && tag.Value.ends_with('"'))
        tag.Value = tag.Value.substr(1, tag.Value.size() - 2);
    return tag;
}

/// The position in `open` of the latest tag of that name.
auto FindPartner(std::vector<const Tag*>& open, const Tag& closing) {
    const auto found = std::ranges::find(open.rbegin(), open.rend(), closing.Name, &Tag::Name);
    // The base of a reverse iterator is one past its element, hence the step back.
    return found == open.rend() ? open.end() : std::prev(found.base());
}

std::vector<Tag> FindTags(std::string_view text, float fontSize) {
    std::vector<Tag> tags;
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        // A '<' that meets another before any '>' is plain text: in "a < b <i>" only `<i>` is
        // read.
        const size_t close = text.find_first_of("<>", open + 1);
        if (close != text.npos && text[close] == '>')
            tags.push_back(ReadTag(text, open, close));
    }
    // Points into `tags`, which must not grow or shrink until the pairing is done.
    std::vector<const Tag*> open;
    for (Tag& tag : tags) {
        if (tag.Closing) {
            if (const auto partner = FindPartner(open, tag); partner != open.end()) {
                tag.Accepted = tags[*partner - tags.data()].Accepted = true;
                // Removes only the partner, so tags may overlap: in `<b><i></b></i>` both pairs
                // count.
                open.erase(partner);
            }
        } else if (tag.Name == "sprite") {
            tag.Accepted = !tag.Value.empty();
        } else if (tag.Name == "br") {
            // Like a sprite, a line break stands alone and needs no partner.
            tag.Accepted = tag.Value.empty();
        } else if (TextStyle scratch; Apply(tag, fontSize, scratch)) {
            open.push_back(&tag);
        }
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.Accepted; });
    return tags;
}

void Append(StyledText& result, std::string_view text, size_t from, size_t to, const TextStyle& style) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (int at = int(from); at < int(to);) {
        const int offset = at;
        UChar32 code = 0;
        // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): ICU's own macro steps `at` past the character.
        U8_NEXT_OR_FFFD(bytes, at, int(to), code);
        // Dropping these makes a Windows line ending a single line break.
        if (code != '\r')
            result.Characters.push_back({.Code = char32_t(code), .Offset = offset, .Style = style});
    }
}

} // namespace

StyledText StyledText::Plain(std::string_view text, const TextStyle& style) {
    StyledText result;
    Append(result, text, 0, text.size(), style);
    return result;
}

// "a<b>c</b>" gives a at offset 0 and a bold c at offset 4, so offsets still refer to the text
// with its tags.
StyledText StyledText::Rich(std::string_view text, float fontSize, const TextStyle& style) {
    StyledText result;
    std::vector<const Tag*> open;
    TextStyle current = style;
    size_t at = 0;
    const std::vector<Tag> tags = FindTags(text, fontSize);
    for (const Tag& tag : tags) {
        Append(result, text, at, tag.Begin, current);
        at = tag.End;
        if (tag.Name == "sprite") {
            result.Characters.push_back({InlineObject, int(tag.Begin), int(result.Sprites.size()), current});
            result.Sprites.emplace_back(tag.Value);
            continue;
        }
        if (tag.Name == "br") {
            result.Characters.push_back({.Code = U'\n', .Offset = int(tag.Begin), .Style = current});
            continue;
        }
        // The partner is sure to be there, as FindTags kept closing tags only together with
        // theirs.
        if (tag.Closing)
            open.erase(FindPartner(open, tag));
        else
            open.push_back(&tag);
        // Must come before the styles are applied, which look the link up in this list. Links with
        // the same value share the first one's index.
        if (!tag.Closing && tag.Name == "link")
            result.Links.emplace_back(tag.Value);
        // Rebuilt from the base style in the order of opening, so closing a tag brings back
        // whatever it covered, even when tags overlap.
        current = style;
        for (const Tag* active : open) {
            Apply(*active, fontSize, current);
            if (active->Name == "link")
                current.Link = int(std::ranges::find(result.Links, active->Value) - result.Links.begin());
        }
    }
    Append(result, text, at, text.size(), current);
    return result;
}

} // namespace Engine
