/*
 * Objects that fog covers are hidden and shown here in two ways. FogHideEffect switches renderers,
 * colliders and sound itself, and brings the object back by fading its material value up to 1.
 * FogLockHandler only passes Show and Hide on to the child handlers below it, such as one that
 * switches its whole object on or off.
 */
#include "adventures/fog/fog_lock_handlers.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "ui/sound/sound_components.h"

namespace TansyBrook {

namespace {

/// The value a hidden object's material holds, just below what shows anything.
constexpr float HiddenValue = -0.01f;

} // namespace

DESCRIBE(FogHideEffect, MaterialPropertyEffector) {
    FIELD(IgnorePattern);
    FIELD(Duration);
}

// Compiles the pattern only to test it, so that a malformed one is reported here and not as a
// regex_error midway through SetVisible.
void FogHideEffect::Validate() const {
    try {
        (void)std::regex(IgnorePattern);
    } catch (const std::regex_error& error) {
        throw std::invalid_argument(
            fmt::format("IgnorePattern '{}' is not a regular expression: {}", IgnorePattern, error.what()));
    }
}

void FogHideEffect::OnCreate() {
    _audioEmitter = Node()->GetComponent<SoundLoopOnEnable>();
    MaterialPropertyEffector::OnCreate();
}

Vector3 FogHideEffect::Position() const {
    return Node()->Position();
}

bool FogHideEffect::IsIgnored(const SceneObject& node) const {
    // The search matches any part of the name: "Glow" also exempts "FogGlow_2", unless the pattern
    // is anchored with ^ and $.
    return !IgnorePattern.empty() && std::regex_search(node.Name(), std::regex(IgnorePattern));
}

void FogHideEffect::SetVisible(bool visible) {
    for (const Weak<Renderer>& weak : Renderers()) {
        const Ref<Renderer> renderer = weak;
        if (renderer && !IsIgnored(*renderer->Node()))
            renderer->SetEnabled(visible);
    }
    // Colliders are gathered on the first call only, so one added later is never switched.
    if (!_colliders) {
        _colliders.emplace();
        for (const Ref<Collider>& collider : Node()->GetComponentsInChildren<Collider>(true))
            _colliders->emplace_back(collider);
    }
    for (const Weak<Collider>& weak : *_colliders) {
        const Ref<Collider> collider = weak;
        if (collider && !IsIgnored(*collider->Node()))
            collider->SetEnabled(visible);
    }
    OnSetVisibleEvent.Raise(visible);
    if (const Ref<SoundLoopOnEnable> emitter = _audioEmitter)
        emitter->SetEnabled(visible);
}

void FogHideEffect::Hide() {
    // The running fade must stop first, or its next step would write a visible value over the
    // hidden one.
    if (_animationCts)
        _animationCts->Cancel();
    _animationCts.reset();
    SetValue(HiddenValue);
    SetVisible(false);
}

void FogHideEffect::Show() {
    if (_animationCts)
        _animationCts->Cancel();
    _animationCts.emplace();
    // Renderers go on before the fade, which would otherwise run unseen.
    SetVisible(true);
    if (Duration <= 0) {
        SetValue(1);
        return;
    }
    FadeAsync(_animationCts->Token());
}

// Starts from the current value, so a Show that interrupts a fade does not jump, yet still takes
// the full Duration: from 0.5, a progress of 0.5 gives 0.75.
Task<> FogHideEffect::FadeAsync(CancellationToken token) {
    const float start = Value();
    float progress = HiddenValue;
    while (!token.IsCancelled()) {
        progress += Time::Delta() / Duration;
        if (progress >= 1) {
            SetValue(1);
            co_return;
        }
        SetValue(start + (1 - start) * std::clamp(progress, 0.0f, 1.0f));
        co_await NextFrame(token);
    }
}

DESCRIBE(FogLockHandler, Component) {
    FIELD(Cached);
}

Vector3 FogLockHandler::Position() const {
    return Node()->Position();
}

std::vector<Ref<IChildFogLockHandler>> FogLockHandler::Childs() {
    // With Cached set, children added after the first Show or Hide are not told of later changes.
    if (!Cached || !_childs) {
        _childs.emplace();
        for (const Ref<IChildFogLockHandler>& child : Node()->GetComponentsInChildren<IChildFogLockHandler>())
            _childs->emplace_back(child);
    }
    // The callers loop over this separate list, so a child's callback may lead back here and
    // rebuild _childs without disturbing them.
    std::vector<Ref<IChildFogLockHandler>> alive;
    for (const Weak<IChildFogLockHandler>& child : *_childs) {
        if (const Ref<IChildFogLockHandler> handler = child)
            alive.push_back(handler);
    }
    return alive;
}

void FogLockHandler::Show() {
    for (const Ref<IChildFogLockHandler>& child : Childs())
        child->OnFogUnlocked();
}

void FogLockHandler::Hide() {
    for (const Ref<IChildFogLockHandler>& child : Childs())
        child->OnFogLocked();
}

DESCRIBE(FogLockDisableHandler, Component) {}

void FogLockDisableHandler::OnFogUnlocked() {
    Node()->SetActive(true);
}

void FogLockDisableHandler::OnFogLocked() {
    Node()->SetActive(false);
}

} // namespace TansyBrook
