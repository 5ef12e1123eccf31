#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// Stands in for the maker's web site and the store's pages: the local server answers /site/X with the content's
/// Site/X.html.
void InstallLocalSite(Engine::Container& container);

} // namespace TansyBrook
