#pragma once

#include <algorithm>
#include <vector>

#include "binding/property.h"

namespace TansyBrook {

/// The `choice` of the first variant whose Value is the property's text form, or else the fallback.
template <class Variant, class Choice>
Choice ChooseVariant(const PropertyBase& property, const std::vector<Variant>& variants, Choice Variant::* choice,
                     const Choice& fallback) {
    const auto match = std::ranges::find(variants, property.GetStringValue(), &Variant::Value);
    return match == variants.end() ? fallback : (*match).*choice;
}

} // namespace TansyBrook
