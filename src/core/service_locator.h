#pragma once

#include "runtime/types/container.h"

/// The way to services for code that has no Inject members: static helpers and plain records.
namespace TansyBrook::ServiceLocatorHack {

void Setup(const Ref<Container>& container);
/// Sends every look-up to this container instead, until it is disposed or replaced. A loaded adventure level's
/// container is one: its own services answer first, and the application's behind them.
void OverrideContainer(const Ref<Container>& container);
/// The container that answers; none before Setup.
Ref<Container> ActiveContainer();

/// None before Setup; afterwards T must be bound.
template <class T>
Ref<T> Resolve() {
    const Ref<Container> container = ActiveContainer();
    return container ? container->Resolve<T>() : nullptr;
}

template <class T>
Ref<T> TryResolve() {
    const Ref<Container> container = ActiveContainer();
    return container ? container->TryResolve<T>() : nullptr;
}

} // namespace TansyBrook::ServiceLocatorHack
