#include "drive/script_line.h"

#include <cmath>

#include <fmt/format.h>

#include "runtime/values/numbers.h"

namespace TansyBrook {

ScriptLine::ScriptLine(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    for (size_t at = 0; (at = text.find_first_not_of(Blanks, at)) < text.size() && text[at] != '#';) {
        Word& word = _words.emplace_back(Word{.IsQuoted = text[at] == '"'});
        if (!word.IsQuoted) {
            word.Text = text.substr(at, text.find_first_of(Blanks, at) - at);
            at += word.Text.size();
            continue;
        }
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            const bool isEscaped = text[at] == '\\';
            if (isEscaped)
                ++at;
            if (at < text.size())
                word.Text += isEscaped && text[at] == 'n' ? '\n' : text[at];
        }
        if (at++ >= text.size())
            throw DriveError("a quote is not closed");
    }
}

Word ScriptLine::Take(std::string_view what) {
    if (AtEnd())
        throw DriveError(fmt::format("{} is missing", what));
    return _words[_next++];
}

double ScriptLine::TakeNumber(std::string_view what) {
    const std::string text = Take(what).Text;
    const std::optional<double> number = Engine::TryParse<double>(text);
    if (!number || !std::isfinite(*number))
        throw DriveError(fmt::format("{} must be a number, not '{}'", what, text));
    return *number;
}

bool ScriptLine::TakeIf(std::string_view keyword) {
    const bool matches = !AtEnd() && !_words[_next].IsQuoted && _words[_next].Text == keyword;
    _next += matches ? 1 : 0;
    return matches;
}

std::vector<std::string> ScriptLine::TakeRest() {
    std::vector<std::string> rest;
    while (!AtEnd())
        rest.push_back(_words[_next++].Text);
    return rest;
}

void ScriptLine::RequireEnd() const {
    if (!AtEnd())
        throw DriveError(fmt::format("'{}' is one word too many", _words[_next].Text));
}

} // namespace TansyBrook
