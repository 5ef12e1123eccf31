#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// Binds the ads controller, its provider and the SDK under that.
void InstallAds(Engine::Container& container);

} // namespace TansyBrook
