/*
 * Keeps the timeline texts in one map obtained through GameLocal, which the setter, the getter and
 * the macro replacement share.
 */
#include "model/variables/timeline_variables.h"

#include "runtime/objects/game_local.h"

namespace TansyBrook {
namespace {

// A type of its own, so that GameLocal is asked for these texts and not for just any map of
// strings.
struct TimelineTexts : OrderedMap<std::string, std::string> {};

} // namespace

void TimelineVariables::SetVariable(const std::string& name, std::string value) {
    GameLocal<TimelineTexts>().Set(name, std::move(value));
}

std::string TimelineVariables::GetVariable(const std::string& name) {
    return Variables().GetOr(name);
}

const OrderedMap<std::string, std::string>& TimelineVariables::Variables() {
    return GameLocal<TimelineTexts>();
}

} // namespace TansyBrook
