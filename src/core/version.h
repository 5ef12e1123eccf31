#pragma once

#include "runtime/data/json.h"

#include <compare>
#include <string>
#include <string_view>

namespace TansyBrook {

/// A version text that compares as dotted numbers: 1.10 follows 1.9, and 1 equals 1.0.0.
class Version {
public:
    Version() = default;
    /// An empty text stands for "0".
    explicit Version(std::string_view text);

    /// Whether the text is empty or every part of it is an integer.
    static bool IsValid(std::string_view text);
    static Version FromJson(const Engine::Json& json);
    Engine::Json ToJson() const { return _versionString; }

    /// False only for the text "0", which stands for no version.
    bool Exists() const { return _versionString != "0"; }
    const std::string& ToString() const { return _versionString; }

    /// -1, 0 or 1. Reaching a part that is no integer is reported on the console and gives 0.
    int CompareTo(const Version& that) const;
    int CompareTo(std::string_view that) const { return CompareTo(Version(that)); }
    std::weak_ordering operator<=>(const Version& that) const { return CompareTo(that) <=> 0; }
    bool operator==(const Version& that) const { return CompareTo(that) == 0; }

private:
    std::string _versionString = "0";
};

/// An interval of versions such as "[1.0,2.0)". A bound that is left out is open.
struct VersionRange {
    VersionRange() = default;
    /// Never throws: a text that cannot be read gives an invalid range, which matches nothing.
    explicit VersionRange(std::string_view text);

    bool IsMatch(const Version& version) const;

    bool IsValid = false;
    bool IsIncludeLeft = false;
    bool IsIncludeRight = false;
    bool HaveLeftVersion = false;
    bool HaveRightVersion = false;
    Version LeftVersion;
    Version RightVersion;
};

} // namespace TansyBrook
