/*
 * Runs regular expressions over UTF-8 text through PCRE2. A Pattern shares its compiled code
 * between copies. Find, FindAll, Replace and Split each make a Search, which steps from match to
 * match with Next; Group, Match and Before describe the match found last, so Next must have
 * returned true before they are used. IsMatch calls PCRE2 directly. Failures to compile or search
 * become PatternError.
 */
#include "runtime/text/pattern.h"

#include "runtime/text/text.h"

#include <array>
#include <memory>

#include <fmt/format.h>
// Must stand before the include: it makes the unsuffixed PCRE2 names mean the 8-bit functions,
// whose lengths and offsets are in bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Engine {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int code) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(code, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

} // namespace

struct Pattern::Compiled {
    std::string Expression;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> Code;
};

/// Walks the matches of a pattern in one text.
class Pattern::Search {
public:
    // Keeps a reference to the compiled pattern and a view of the text, so both must outlive the
    // search.
    Search(const Compiled& pattern, std::string_view text, size_t start = 0)
        : _pattern(pattern),
          _text(text),
          _next(start),
          _data(pcre2_match_data_create_from_pattern(pattern.Code.get(), nullptr), pcre2_match_data_free) {}

    bool Next() {
        if (_next > _text.size())
            return false;
        // The whole text is passed with an offset rather than cut, so that anchors and lookbehind
        // see what comes before.
        const int result = pcre2_match(_pattern.Code.get(), Units(_text), _text.size(), _next, 0, _data.get(), nullptr);
        if (result == PCRE2_ERROR_NOMATCH)
            return false;
        if (result < 0)
            throw PatternError(fmt::format("Cannot search for \"{}\": {}", _pattern.Expression, ErrorText(result)));

        _before = _text.substr(_consumed, Bounds()[0] - _consumed);
        // The two part ways after an empty match. Replacing "x*" by "-" in "ab" matches at 0, 1
        // and 2; the characters stepped over still turn up in Before, and the result is "-a-b-".
        // Stepping by a whole character keeps the offset out of the middle of a UTF-8 sequence.
        _next = _consumed = Bounds()[1];
        // After an empty match, move on by a character so as not to find it again.
        if (Group(0)->empty()) {
            if (_next < _text.size())
                NextCharacter(_text, _next);
            else
                ++_next;
        }
        return true;
    }

    size_t GroupCount() const { return pcre2_get_ovector_count(_data.get()); }

    std::optional<std::string_view> Group(size_t index) const {
        // A group that took no part in the match has no bounds, which sets it apart from one that
        // matched an empty text.
        if (index >= GroupCount() || Bounds()[2 * index] == PCRE2_UNSET)
            return std::nullopt;
        return _text.substr(Bounds()[2 * index], Bounds()[2 * index + 1] - Bounds()[2 * index]);
    }

    PatternMatch Match() const {
        PatternMatch match{Bounds()[0]};
        for (size_t i = 0; i < GroupCount(); ++i)
            match.Groups.emplace_back(Group(i).value_or(""));
        return match;
    }

    /// The text between the previous match and this one.
    std::string_view Before() const { return _before; }
    std::string_view Rest() const { return _text.substr(_consumed); }

private:
    const PCRE2_SIZE* Bounds() const { return pcre2_get_ovector_pointer(_data.get()); }

    const Compiled& _pattern;
    std::string_view _text;
    std::string_view _before;
    size_t _next;
    size_t _consumed = 0;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> _data;
};

Pattern::Pattern(std::string_view expression, Case letterCase) {
    // These options make classes such as \w follow Unicode, and let a text with malformed UTF-8 be
    // searched instead of refused.
    const uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (letterCase == Case::Ignored ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(Units(expression), expression.size(), options, &error, &offset, nullptr);
    if (!code)
        throw PatternError(
            fmt::format("Bad regular expression \"{}\" at {}: {}", expression, offset, ErrorText(error)));
    _compiled = std::make_shared<Compiled>(Compiled{std::string(expression), {code, pcre2_code_free}});
}

bool Pattern::IsMatch(std::string_view text) const {
    // Room for the whole match alone is enough to learn whether there is one.
    thread_local const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
    // A result of 0 says that the captures did not fit the single pair of offsets, which is still
    // a match; only negative results mean no match or a failure.
    const int result = pcre2_match(_compiled->Code.get(), Units(text), text.size(), 0, 0, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH)
        return false;
    if (result < 0)
        throw PatternError(fmt::format("Cannot search for \"{}\": {}", _compiled->Expression, ErrorText(result)));
    return true;
}

std::optional<PatternMatch> Pattern::Find(std::string_view text, size_t start) const {
    Search search(*_compiled, text, start);
    return search.Next() ? std::optional(search.Match()) : std::nullopt;
}

std::vector<PatternMatch> Pattern::FindAll(std::string_view text) const {
    std::vector<PatternMatch> matches;
    for (Search search(*_compiled, text); search.Next();)
        matches.push_back(search.Match());
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    Search search(*_compiled, text);
    while (search.Next()) {
        result += search.Before();
        for (size_t i = 0; i < replacement.size(); ++i) {
            // A dollar sign before any other character, or at the end, is copied as it stands.
            // Just one digit is read, so "$12" is group 1 followed by "2".
            const char afterDollar = replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] : '\0';
            if (afterDollar >= '0' && afterDollar <= '9')
                result += search.Group(replacement[++i] - '0').value_or("");
            else
                result += replacement[afterDollar == '$' ? ++i : i];
        }
    }
    return result.append(search.Rest());
}

std::vector<std::string> Pattern::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    Search search(*_compiled, text);
    // An empty text gives one empty piece, even when the expression could match there. "(,)"
    // splits "a,b" into "a", "," and "b".
    while (!text.empty() && search.Next()) {
        pieces.emplace_back(search.Before());
        for (size_t i = 1; i < search.GroupCount(); ++i)
            if (const auto group = search.Group(i))
                pieces.emplace_back(*group);
    }
    pieces.emplace_back(search.Rest());
    return pieces;
}

} // namespace Engine
