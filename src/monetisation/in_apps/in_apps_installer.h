#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// Binds the store service, the purchases, the reward applier and the stand-in store under them.
void InstallInApps(Engine::Container& container);

} // namespace TansyBrook
