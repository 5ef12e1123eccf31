/*
 * Copies an ad's description for another placement, formats it for reading, and converts it to
 * JSON and back through the described fields.
 */
#include "monetisation/ads/ad_info.h"

#include <fmt/format.h>

#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

// The JSON form is built from this list, so a new member has to be added here to survive the
// stored settings.
DESCRIBE(AdInfo) {
    FIELD(UnitId);
    FIELD(AdType);
    FIELD(Network);
    FIELD(Placement);
    FIELD(CreativeId);
}

AdInfo AdInfo::NewPlacement(std::string placement) const {
    // The values follow the order in which the members are declared; three of them are strings, so
    // a swap would still compile.
    return {UnitId, AdType, Network, std::move(placement), CreativeId};
}

std::string AdInfo::ToString() const {
    return fmt::format("[AdInfo] Unit: {}; Type: {}; Network: {}; Placement: {}; CreativeId: {}", UnitId,
                       EnumName(AdType), Network, Placement, CreativeId);
}

std::string AdInfo::ToSettingsStore() const {
    return ToJson(*this).Dump();
}

AdInfo AdInfo::FromSettingsStore(std::string_view text) {
    return FromJson<AdInfo>(Json::Parse(text));
}

} // namespace TansyBrook
