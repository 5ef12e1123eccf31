/*
 * Compares dotted version texts number by number and tests versions against interval texts. All
 * ordering goes through CompareTo, which both the operators in the header and the bound checks of
 * VersionRange use. VersionRange reads its text once, in the constructor, and IsMatch then works
 * from the stored flags and bounds alone.
 */
#include "core/version.h"

#include "core/logging/log.h"
#include "runtime/text/pattern.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

#include <algorithm>

#include <fmt/format.h>

namespace TansyBrook {

Version::Version(std::string_view text) : _versionString(text.empty() ? "0" : text) {}

bool Version::IsValid(std::string_view text) {
    return text.empty() || std::ranges::all_of(Split(text, '.'),
                                               [](const std::string& part) { return TryParse<int>(part).has_value(); });
}

Version Version::FromJson(const Json& json) {
    return Version(json.AsText());
}

int Version::CompareTo(const Version& that) const {
    std::vector<std::string> mine = Split(_versionString, '.');
    std::vector<std::string> theirs = Split(that._versionString, '.');
    const size_t count = std::max(mine.size(), theirs.size());
    mine.resize(count, "0");
    theirs.resize(count, "0");
    try {
        for (size_t i = 0; i < count; ++i)
            if (const auto order = Parse<int>(mine[i]) <=> Parse<int>(theirs[i]); order != 0)
                return order < 0 ? -1 : 1;
    } catch (const std::invalid_argument& error) {
        Log::Exception(error);
        Log::Error(fmt::format("{} ? {}", _versionString, that._versionString), LogMessageImportance::Low);
    }
    return 0;
}

VersionRange::VersionRange(std::string_view text) {
    static const Pattern Notation(R"(([[(])(.*),(.*)([\])]))");
    std::u32string characters = DecodeUtf8(text);
    // Blanks go first, so that "[1.0, 2.0)" leaves no space inside a bound.
    std::erase_if(characters, IsWhiteSpace);
    const auto match = Notation.Find(EncodeUtf8(characters));
    if (!match)
        return;

    const std::string& left = match->Groups[2];
    const std::string& right = match->Groups[3];
    IsIncludeLeft = match->Groups[1] == "[";
    IsIncludeRight = match->Groups[4] == "]";
    HaveLeftVersion = !left.empty();
    HaveRightVersion = !right.empty();
    LeftVersion = Version(left);
    RightVersion = Version(right);
    // The bounds are compared only when both are given. An absent one is stored as "0", so without
    // that check "[1.0,)" would be refused because 1.0 is greater than 0.
    IsValid = Version::IsValid(left) && Version::IsValid(right) &&
              (!HaveLeftVersion || !HaveRightVersion || LeftVersion <= RightVersion);
}

bool VersionRange::IsMatch(const Version& version) const {
    return IsValid && (!HaveLeftVersion || (IsIncludeLeft ? version >= LeftVersion : version > LeftVersion)) &&
           (!HaveRightVersion || (IsIncludeRight ? version <= RightVersion : version < RightVersion));
}

} // namespace TansyBrook
