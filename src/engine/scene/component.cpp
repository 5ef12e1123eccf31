/*
 * Turns changes of a component's state into calls of its hooks and cancels its tokens. Refresh
 * compares what should hold now with what was last announced and sends the difference, so calling
 * it again without a change sends nothing.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

CancellationToken TokenOf(std::optional<CancellationSource>& source, bool isOver) {
    if (isOver) {
        // Cancelled from the start and not stored, so the caller gets a token that is already
        // over.
        const CancellationSource over;
        over.Cancel();
        return over.Token();
    }
    return (source ? *source : source.emplace()).Token();
}

void Cancel(std::optional<CancellationSource>& source) {
    // Taken out before it is cancelled, so that a nested call does not find the same source again.
    if (const std::optional<CancellationSource> taken = std::exchange(source, std::nullopt))
        Console::Guard([&] { taken->Cancel(); });
}

} // namespace

DESCRIBE(Component) {
    ABSTRACT();
    ACCESSOR(Enabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    Scene::Current().DestroyLater(*this);
}

CancellationToken Component::DestroyToken() {
    return TokenOf(_whileAlive, _ending);
}

CancellationToken Component::ActiveToken() {
    return TokenOf(_whileActive, _ending || !_node || !_node->ActiveInHierarchy());
}

void Component::Refresh() {
    // Every hook may change what is due, so the state is read afresh after each.
    const auto isActive = [this] { return _isSetUp && !_ending && _node && _node->ActiveInHierarchy(); };
    // The flag is set just before the hook, so a Refresh from within OnCreate does not repeat it,
    // and stays unset while the object is inactive.
    if (isActive() && !std::exchange(_created, true))
        Notify(&Component::OnCreate);
    if (!isActive())
        Cancel(_whileActive);
    const bool running = isActive() && _enabled;
    if (std::exchange(_running, running) == running)
        return;
    if (running)
        Scene::Current().Enlist(*this);
    Notify(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Notify(void (Component::*hook)()) {
    Console::Guard([&] { (this->*hook)(); });
}

void Component::BeginDestruction() {
    if (std::exchange(_ending, true))
        return;
    // With `_ending` set, this cancels the active token and sends OnDisable to a running
    // component, ahead of OnDestroy.
    Refresh();
    Cancel(_whileAlive);
    if (_created)
        Notify(&Component::OnDestroy);
}

void Component::FinishDestruction() {
    _node = nullptr;
    MarkDestroyed();
}

} // namespace Engine
