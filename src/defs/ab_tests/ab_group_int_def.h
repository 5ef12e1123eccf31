#pragma once

#include <string>
#include <vector>

#include "defs/value_def.h"

namespace TansyBrook {

/// The value for the players of one group.
template <class T>
struct AbGroupVariantDef {
    std::string AbTestId;
    int AbGroupIdx = 0;
    T Value{};
};

/// A number that depends on the player's A/B groups: that of the first variant that fits, or else the default.
struct AbGroupIntDef : ValueSource<int> {
    AbGroupIntDef() = default;
    AbGroupIntDef(std::vector<AbGroupVariantDef<int>> variants, int defaultValue)
        : Variants(std::move(variants)), DefaultValue(defaultValue) {}

    int Get() const override;

    std::vector<AbGroupVariantDef<int>> Variants;
    int DefaultValue = 0;
};

} // namespace TansyBrook
