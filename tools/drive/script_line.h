#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TansyBrook {

/// A command that is malformed, or that the game did not answer as the script expects.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string Text;
    bool IsQuoted = false;
};

/// The words of one line, taken from left to right. Double quotes hold blanks, and # begins a comment.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool AtEnd() const { return _next == _words.size(); }
    /// `what` names the missing word in the error.
    Word Take(std::string_view what);
    double TakeNumber(std::string_view what);
    /// Takes the next word only if it is this one, unquoted.
    bool TakeIf(std::string_view keyword);
    std::vector<std::string> TakeRest();
    void RequireEnd() const;

private:
    std::vector<Word> _words;
    size_t _next = 0;
};

} // namespace TansyBrook
