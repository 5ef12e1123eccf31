#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A malformed regular expression, or a search that had to be given up as too costly.
class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PatternMatch {
    const std::string& Text() const { return Groups.front(); }
    size_t End() const { return Offset + Text().size(); }

    /// In bytes from the start of the searched text.
    size_t Offset = 0;
    /// The whole match, then every capturing group; one that took no part is empty.
    std::vector<std::string> Groups;
};

/// A compiled regular expression over UTF-8 text. It is cheap to copy and safe to share between threads.
class Pattern {
public:
    enum class Case { Sensitive, Ignored };

    explicit Pattern(std::string_view expression, Case letterCase = Case::Sensitive);

    /// Whether there is a match anywhere in the text. It copies nothing, so it suits tests of many short texts.
    bool IsMatch(std::string_view text) const;
    std::optional<PatternMatch> Find(std::string_view text, size_t start = 0) const;
    std::vector<PatternMatch> FindAll(std::string_view text) const;

    /// Replaces every match; in `replacement`, $0 to $9 stand for groups and $$ for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    /// The pieces between the matches, with what each match captured placed between the pieces it separates.
    std::vector<std::string> Split(std::string_view text) const;

private:
    class Search;
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

} // namespace Engine
