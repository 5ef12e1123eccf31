/*
 * Builds and prints the reason, context and parameters that go with an operation. Changes are made
 * on copies, so an info that is already in use elsewhere keeps its values. Contexts are paths
 * joined with ">", built by CombineContext.
 */
#include "core/operation_info.h"

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

#include <fmt/format.h>

namespace TansyBrook {

DESCRIBE(AdditionalOperationInfo::ParamInfo) {
    FIELD(Key);
    FIELD(Value);
}

DESCRIBE(AdditionalOperationInfo) {
    FIELD(Reason);
    FIELD(Context);
    FIELD(Parameters);
}

AdditionalOperationInfo::AdditionalOperationInfo(std::string reason, std::string context,
                                                 std::vector<ParamInfo> parameters)
    : Reason(std::move(reason)), Context(std::move(context)), Parameters(std::move(parameters)) {}

// Takes the source by value, so the caller's object stays as it was unless it is moved in.
AdditionalOperationInfo::AdditionalOperationInfo(AdditionalOperationInfo clonedFrom,
                                                 const std::vector<ParamInfo>& parameters)
    : AdditionalOperationInfo(std::move(clonedFrom)) {
    // Keys are not compared: a key that is already there appears twice, the earlier value first.
    Parameters.insert(Parameters.end(), parameters.begin(), parameters.end());
}

AdditionalOperationInfo AdditionalOperationInfo::ChangeContext(std::string context) const {
    return {Reason, std::move(context), Parameters};
}

// With one parameter this gives "reason: buy; context: Shop>Item; id: 5". The multiline form
// breaks the line after each "; ".
std::string AdditionalOperationInfo::ToString(bool multiline) const {
    std::vector<std::string> parts{"reason: " + Reason, "context: " + Context};
    for (const auto& [key, value] : Parameters)
        parts.push_back(fmt::format("{}: {}", key, value));
    return Join(parts, multiline ? "; \n" : "; ");
}

namespace CombinedContextUtilities {

std::string ProcessContextPart(std::string_view part) {
    return IsBlank(part) ? "" : fmt::format(">{}", part);
}

std::string CombineContext(std::string_view first, std::string_view second, std::string_view third,
                           std::string_view fourth) {
    return std::string(IsBlank(first) ? "???" : first) + ProcessContextPart(second) + ProcessContextPart(third) +
           ProcessContextPart(fourth);
}

} // namespace CombinedContextUtilities

} // namespace TansyBrook
