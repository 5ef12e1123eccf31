#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TansyBrook {

/// Why an operation on the player's resources happens and where it was started. Analytics events carry it.
struct AdditionalOperationInfo {
    struct ParamInfo {
        std::string Key;
        std::string Value;

        bool operator==(const ParamInfo&) const = default;
    };

    AdditionalOperationInfo() = default;
    AdditionalOperationInfo(std::string reason, std::string context, std::vector<ParamInfo> parameters = {});
    /// A copy with further parameters after its own.
    AdditionalOperationInfo(AdditionalOperationInfo clonedFrom, const std::vector<ParamInfo>& parameters);

    AdditionalOperationInfo ChangeContext(std::string context) const;
    std::string ToString(bool multiline = false) const;
    bool operator==(const AdditionalOperationInfo&) const = default;

    std::string Reason;
    /// A path of screen and element names; see CombineContext.
    std::string Context;
    std::vector<ParamInfo> Parameters;
};

namespace CombinedContextUtilities {

/// The part with ">" before it, or nothing for a blank part.
std::string ProcessContextPart(std::string_view part);

/// Joins the parts that are not blank with ">". A blank first part shows as "???".
std::string CombineContext(std::string_view first, std::string_view second, std::string_view third = {},
                           std::string_view fourth = {});

} // namespace CombinedContextUtilities

} // namespace TansyBrook
