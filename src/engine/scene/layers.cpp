/*
 * Turns layer names into numbers and masks by way of one small table. Find does the lookup and
 * Named adds the exception; LayerMask::Of and the JSON converter both go through Named, so an
 * unknown name throws instead of leaving a bit out.
 */
#include "engine/scene/layers.h"

#include <array>
#include <stdexcept>
#include <string>

#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace Engine {
namespace {

struct NamedLayer {
    int Layer;
    std::string_view Name;
};

constexpr std::array NamedLayers = {
    NamedLayer{Layers::Default, "Default"},
    NamedLayer{Layers::UI, "UI"},
    NamedLayer{Layers::GalleryFloor, "GalleryFloor"},
    NamedLayer{Layers::MapPins, "MapPins"},
};

LayerMask ReadMask(const Json& json) {
    // A number is the bits themselves: 5 means layers 0 and 2, whereas the text "5" means layer 5
    // alone.
    if (json.IsNumber())
        return {static_cast<uint32_t>(json.AsInt64())};
    if (json.IsText())
        return LayerMask::Only(Layers::Named(json.AsText()));
    LayerMask mask;
    for (const Json& name : json.AsArray())
        mask = mask | LayerMask::Only(Layers::Named(name.AsText()));
    return mask;
}

} // namespace

DESCRIBE(LayerMask) {
    FIELD(Bits);
    CONVERTER(ReadMask);
}

std::optional<int> Layers::Find(std::string_view name) {
    for (const NamedLayer& named : NamedLayers) {
        if (named.Name == name)
            return named.Layer;
    }
    // Names in the table come first. "31" gives 31, but 32 and -1 give nothing, which keeps the
    // shift in LayerMask::Only within the 32 bits.
    const std::optional<int> number = TryParse<int>(name);
    return number && *number >= 0 && *number < 32 ? number : std::nullopt;
}

int Layers::Named(std::string_view name) {
    if (const std::optional<int> layer = Find(name))
        return *layer;
    throw std::invalid_argument("There is no layer '" + std::string(name) + "'");
}

std::string_view Layers::NameOf(int layer) {
    for (const NamedLayer& named : NamedLayers) {
        if (named.Layer == layer)
            return named.Name;
    }
    return {};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | Only(Layers::Named(name));
    return mask;
}

} // namespace Engine
