// The level objects that the fog of their area hides: they vanish while the area is locked and come back when it
// opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"
#include "view/effects/material_effectors.h"

namespace Engine {
class Collider;
}

namespace TansyBrook {

class SoundLoopOnEnable;

/// An object that the fog hides: the fog asks for its place to find its area.
class IFogLockHandler : public virtual Object {
public:
    virtual Vector3 Position() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A part of an object under a FogLockHandler, told when the fog over it lifts or falls.
class IChildFogLockHandler : public virtual Object {
public:
    virtual void OnFogUnlocked() = 0;
    virtual void OnFogLocked() = 0;
};

/// Hides the renderers, colliders and looping sound of its object while the fog is over it, and fades the object in
/// through its material value when the fog lifts.
class FogHideEffect final : public MaterialPropertyEffector, public IFogLockHandler {
public:
    Vector3 Position() const override;
    void Show() override;
    void Hide() override;

    /// Renderers and colliders on objects whose name matches it are left alone; empty matches none.
    std::string IgnorePattern;
    /// Seconds of the fade in; 0 or less shows at once.
    float Duration = 0.5f;
    /// Whether the object is visible, after each change.
    Event<bool> OnSetVisibleEvent;

    void Validate() const override;

private:
    void OnCreate() override;
    void SetVisible(bool visible);
    bool IsIgnored(const SceneObject& node) const;
    Task<> FadeAsync(CancellationToken token);

    std::optional<CancellationSource> _animationCts;
    std::optional<std::vector<Weak<Engine::Collider>>> _colliders;
    Weak<SoundLoopOnEnable> _audioEmitter;
};

/// Passes the fog's changes on to the child handlers under its object.
class FogLockHandler final : public Component, public IFogLockHandler {
public:
    Vector3 Position() const override;
    void Show() override;
    void Hide() override;

    /// Keeps the children found first, so that those a lock switched off still hear the unlock.
    bool Cached = true;

private:
    std::vector<Ref<IChildFogLockHandler>> Childs();

    std::optional<std::vector<Weak<IChildFogLockHandler>>> _childs;
};

/// Switches its object on when the fog lifts and off when it falls.
class FogLockDisableHandler final : public Component, public IChildFogLockHandler {
public:
    void OnFogUnlocked() override;
    void OnFogLocked() override;
};

} // namespace TansyBrook
