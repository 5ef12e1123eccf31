/*
 * Describes the ranges and the byte vector for serialization, with one template reading either
 * range from an array.
 */
#include "core/value_ranges.h"

#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

namespace {

template <class Range>
Range ReadEnds(const Json& json) {
    const auto ends = FromJson<std::vector<decltype(Range::Min)>>(json);
    // Any other length is refused, so a missing end never passes as 0 and extra numbers are not
    // dropped.
    if (ends.size() != 2)
        throw JsonError("expected [min, max], found " + json.Dump());
    return {ends[0], ends[1]};
}

} // namespace

DESCRIBE(FloatRange) {
    FIELD(Min);
    FIELD(Max);
    CONVERTER(ReadEnds<FloatRange>);
}

DESCRIBE(IntRange) {
    FIELD(Min);
    FIELD(Max);
    CONVERTER(ReadEnds<IntRange>);
}

DESCRIBE(Vector3Byte) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

} // namespace TansyBrook
