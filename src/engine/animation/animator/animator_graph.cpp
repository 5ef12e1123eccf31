/*
 * Registers the fields of an animator's transitions, states and layers, and handles the conditions
 * that guard transitions. A condition is read from text in a one-word or a three-word form, and is
 * written back in the three-word form whichever it came from. Evaluating it compares a parameter's
 * value with the stored threshold.
 */
#include "engine/animation/animator/animator_graph.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/format.h>

#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// In the order of AnimatorCondition::Test.
constexpr std::array<std::string_view, 6> Signs{"==", "!=", "<=", ">=", "<", ">"};

} // namespace

DESCRIBE(AnimatorTransition) {
    FIELD(To);
    FIELD(When);
    FIELD(ExitTime);
    FIELD(Duration);
}

DESCRIBE(AnimatorState) {
    FIELD(Clip);
    FIELD(BlendClip);
    FIELD(BlendParameter);
    FIELD(Speed);
    FIELD(SpeedParameter);
    FIELD(Transitions);
    FIELD(Behaviours);
}

DESCRIBE(AnimatorLayer) {
    FIELD(States);
    FIELD(AnyState);
}

AnimatorCondition AnimatorCondition::FromJson(const Json& json) {
    const std::string& text = json.AsText();
    // One word leaves the default test, not equal to 0, so "Open" holds for any nonzero value;
    // "!Open" becomes equal to 0.
    if (text.find(' ') == std::string::npos)
        return text.starts_with('!') ? AnimatorCondition{text.substr(1), Test::Equal} : AnimatorCondition{text};

    AnimatorCondition condition;
    std::string sign;
    std::istringstream words(text);
    words >> condition.Parameter >> sign >> condition.Threshold;
    const auto found = std::ranges::find(Signs, sign);
    // The end of the text must be reached while reading the number, so a fourth word or even a
    // trailing space is refused.
    if (words.fail() || !words.eof() || found == Signs.end())
        throw JsonError(fmt::format("'{}' is not a condition", text));
    // The position in Signs is the enumerator: in "Count >= 2" the sign is found at 3, which is
    // AtLeast.
    condition.Comparison = static_cast<Test>(found - Signs.begin());
    return condition;
}

Json AnimatorCondition::ToJson() const {
    return fmt::format("{} {} {}", Parameter, Signs[static_cast<size_t>(Comparison)], Threshold);
}

bool AnimatorCondition::HoldsFor(double value) const {
    switch (Comparison) {
    case Test::Equal: return value == Threshold;
    case Test::NotEqual: return value != Threshold;
    case Test::AtMost: return value <= Threshold;
    case Test::AtLeast: return value >= Threshold;
    case Test::Less: return value < Threshold;
    case Test::Greater: return value > Threshold;
    }
    return false;
}

} // namespace Engine
