/*
 * Finds the tile map a component works on at each call, preferring the named one and falling back
 * to its own node, without storing the result.
 */
#include "adventures/areas/tilemap_behaviour.h"

#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

Ref<Engine::Tilemap> TilemapBehaviour::GetTilemap() const {
    if (const Ref<Engine::Tilemap> named = Tilemap)
        return named;
    const Ref<SceneObject> node = Node();
    return node ? node->GetComponent<Engine::Tilemap>() : nullptr;
}

DESCRIBE(TilemapBehaviour, Component) {
    FIELD(Tilemap);
}

} // namespace TansyBrook
