/*
 * Keeps two weak references per game, a root and an override. Look-ups prefer the override and
 * fall back to the root once it is empty, so the containers must be kept alive elsewhere.
 */
#include "core/service_locator.h"

#include "runtime/objects/game_local.h"

namespace TansyBrook::ServiceLocatorHack {
namespace {

struct Containers {
    Weak<Container> Root;
    Weak<Container> Override;
};

} // namespace

void Setup(const Ref<Container>& container) {
    GameLocal<Containers>().Root = container;
}

void OverrideContainer(const Ref<Container>& container) {
    GameLocal<Containers>().Override = container;
}

Ref<Container> ActiveContainer() {
    const Containers& containers = GameLocal<Containers>();
    return containers.Override ? containers.Override : containers.Root;
}

} // namespace TansyBrook::ServiceLocatorHack
