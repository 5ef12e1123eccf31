/*
 * Trims, splits, replaces, compares and converts UTF-8 text, with ICU for the character
 * properties. NextCharacter decodes and AppendUtf8 encodes one character, and the loops over
 * characters are built on them, so malformed bytes come out as the replacement character where
 * text is re-encoded. Splitting and plain searching work on bytes. No state is kept between calls.
 */
#include "runtime/text/text.h"

#include <algorithm>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Engine {
namespace {

// Maps one character to one character, so "ß" does not become "SS" in upper case. A mapped
// character may still take a different number of bytes, which makes the reserve just a first
// guess.
template <class Mapping>
std::string MapCharacters(std::string_view text, Mapping mapping) {
    std::string mapped;
    mapped.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        AppendUtf8(mapped, static_cast<char32_t>(mapping(static_cast<UChar32>(NextCharacter(text, offset)))));
    return mapped;
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    size_t start = 0;
    // The condition moves next past a character before testing it, so start follows only once that
    // character has proved to be white space.
    for (size_t next = 0; next < text.size() && IsWhiteSpace(NextCharacter(text, next));)
        start = next;
    return text.substr(start);
}

} // namespace

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsBlank(std::string_view text) {
    return WithoutLeadingSpace(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(WithoutLeadingSpace(text));
}

std::string TrimStart(std::string_view text) {
    return std::string(WithoutLeadingSpace(text));
}

std::string TrimEnd(std::string_view text) {
    // Walks forward, because characters vary in length, and remembers the end of the last one that
    // is not white space: 3 for "a b ".
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();)
        if (!IsWhiteSpace(NextCharacter(text, offset)))
            end = offset;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    // The characters act as a set of single bytes, which suits ASCII. A text made of nothing else
    // is emptied here, and npos + 1 then gives 0.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at the start again and again, so the text then counts
        // as one piece.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        if (const std::string_view piece = text.substr(0, end); !piece.empty() || options == SplitOptions::KeepEmpty)
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on the empty pieces between neighbouring matches: "a--b" splits at "-" into "a", ""
    // and "b", which "+" joins to "a++b".
    return Join(Split(text, from), to);
}

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    // A negative count has to be raised to 0 before the cast, which would make it huge.
    repeated.reserve(text.size() * static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    const auto next = [](std::string_view text, size_t& offset) {
        return u_toupper(static_cast<UChar32>(NextCharacter(text, offset)));
    };
    // Each side has its own offset, as characters with the same upper case can differ in their
    // number of bytes.
    size_t leftOffset = 0;
    size_t rightOffset = 0;
    while (leftOffset < left.size() && rightOffset < right.size())
        if (next(left, leftOffset) != next(right, rightOffset))
            return false;
    return leftOffset == left.size() && rightOffset == right.size();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool Contains(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

char32_t NextCharacter(std::string_view text, size_t& offset) {
    // The offset must lie before the end of the text. A malformed sequence yields U+FFFD and still
    // moves the offset on, so that loops over arbitrary bytes end.
    UChar32 character = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): ICU's own macro steps `offset` past the character.
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

void AppendUtf8(std::string& text, char32_t character) {
    // The ICU macro below checks nothing, so values that UTF-8 cannot hold are replaced first.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character))
        character = ReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, character);
    text.append(bytes, size);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();)
        characters += NextCharacter(text, offset);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        AppendUtf8(text, character);
    return text;
}

std::string SanitiseUtf8(std::string_view bytes) {
    // The mapping changes nothing; decoding and encoding again is what replaces malformed bytes.
    return MapCharacters(bytes, [](UChar32 character) { return character; });
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

size_t Utf16Length(std::string_view text) {
    // A character above U+FFFF takes a surrogate pair, so an emoji of four bytes can count as 2.
    size_t length = 0;
    for (size_t offset = 0; offset < text.size();)
        length += NextCharacter(text, offset) > 0xFFFF ? 2 : 1;
    return length;
}

} // namespace Engine
