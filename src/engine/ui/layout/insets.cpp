/*
 * Reads insets from three JSON shapes but writes only the longest, so 8 is saved as [8, 8, 8, 8]
 * and [8, 4] as [8, 4, 8, 4].
 */
#include "engine/ui/layout/insets.h"

#include "runtime/types/serializer.h"

namespace Engine {

Insets Insets::FromJson(const Json& json) {
    if (json.IsNumber())
        return {json.AsFloat(), json.AsFloat(), json.AsFloat(), json.AsFloat()};
    if (json.AsArray().size() == 2) {
        const auto pair = Engine::FromJson<Vector2>(json);
        return {pair.x, pair.y, pair.x, pair.y};
    }
    const auto sides = Engine::FromJson<Vector4>(json);
    return {sides.x, sides.y, sides.z, sides.w};
}

Json Insets::ToJson() const {
    return Engine::ToJson(std::vector{Left, Top, Right, Bottom});
}

} // namespace Engine
