// The hook on the root of a level scene that gives the level its services.
#pragma once

#include <exception>

#include "engine/scene/component.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// On the root object of a level scene: once the scene's objects exist it builds the level's services in the
/// container the scene was made in, and takes them away when the scene goes. A level that cannot come up keeps why,
/// for whoever loaded it to ask. The level's services are bound after its objects are set up, so a component of the
/// level reaches them with a LazyInject.
class AdventureSceneInstaller final : public Component {
public:
    bool IsInstalled() const { return _isInstalled; }
    /// What stopped the level's services from coming up; none while they are up, or before they are asked for.
    const std::exception_ptr& Failure() const { return _failure; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Inject<Container> _container;
    std::exception_ptr _failure;
    bool _isInstalled = false;
};

} // namespace TansyBrook
