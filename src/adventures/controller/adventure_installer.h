// The services of adventures: those of the whole application, and those of one loaded level, which live in the
// level's own container.
#pragma once

#include <vector>

#include "runtime/types/container.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

class Window;

/// The application-wide services of adventures.
void InstallAdventureSystem(Container& container);

/// Builds a loaded level's services in `levelContainer`, a child of the application's container, over the root
/// objects of the level scene, one of which carries the AdventureLevel. The level loader calls it once the scene is
/// made; afterwards the level is current and the service locator answers from the level's container first. Throws
/// when no root carries an AdventureLevel.
void InstallAdventureLevel(Container& levelContainer, const std::vector<Ref<SceneObject>>& sceneRoots);
/// Requests the level's services to go, which they do between frames, and sends the service locator back to the
/// application's container.
void TearDownAdventureLevel(Container& levelContainer);

/// A single instance of the level's container, made first and disposed last: it holds what the level's container
/// shows and takes it away with the level.
class AdventureInstaller final : public virtual Object {
public:
    /// The adventure screen, destroyed with the level.
    void KeepAdventureScreen(Ref<Window> screen) { _adventureScreen = std::move(screen); }
    /// Destroys the adventure screen, every speech bubble and every energy action bubble.
    void Dispose() override;

private:
    Ref<Window> _adventureScreen;
};

} // namespace TansyBrook
