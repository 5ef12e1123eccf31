#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Engine {

// All text is UTF-8. White space and letter case follow Unicode and never depend on the user's locale.

/// What a malformed UTF-8 sequence decodes to.
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsWhiteSpace(char32_t character);
/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Strips any of the given ASCII characters from both ends.
std::string Trim(std::string_view text, std::string_view characters);

enum class SplitOptions { KeepEmpty, RemoveEmpty };

/// The pieces between separators. Unless empty ones are removed there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);

/// Joins texts, numbers or anything else that fmt can print.
template <class Range = std::vector<std::string>>
std::string Join(const Range& items, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        fmt::format_to(std::back_inserter(text), "{}{}", before, item);
        before = separator;
    }
    return text;
}

/// Replaces every occurrence of `from`, left to right. An empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Empty for a count of 0 or less.
std::string Repeat(std::string_view text, int count);

/// Maps each character to exactly one, so "ß" stays as it is.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

bool Contains(std::string_view text, std::string_view part);
bool Contains(std::string_view text, char character);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Decodes the character at `offset`, which must be inside the text, and moves `offset` past it.
char32_t NextCharacter(std::string_view text, size_t& offset);
void AppendUtf8(std::string& text, char32_t character);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// Replaces each malformed sequence with the replacement character.
std::string SanitiseUtf8(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view text);
/// The length in UTF-16 code units, which is how limits on typed text are counted.
size_t Utf16Length(std::string_view text);

} // namespace Engine
