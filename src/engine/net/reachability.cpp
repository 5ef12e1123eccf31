/*
 * Reads the `Offline` setting afresh at each call, without probing the network.
 */
#include "engine/net/reachability.h"

#include "engine/game.h"

namespace Engine {

bool IsInternetReachable() {
    return !Game::Current().Config("Offline", false).AsBool();
}

} // namespace Engine
