#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Tilemap;
}

namespace TansyBrook {

/// A component that works on a tile map: the one it names, or else the one on its own object.
class TilemapBehaviour : public Component {
public:
    /// None when it names none and its object has none.
    Ref<Engine::Tilemap> GetTilemap() const;

    Weak<Engine::Tilemap> Tilemap;
};

} // namespace TansyBrook
