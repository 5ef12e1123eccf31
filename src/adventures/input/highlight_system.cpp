/*
 * Keeps two mirrored maps, target to owners and owner to targets, and switches a target's
 * brightness effector by whether anyone still holds it. The first map tells when the last owner is
 * gone, the second finds what one owner must release. Both have to change together.
 */
#include "adventures/input/highlight_system.h"

#include "engine/scene/scene_object.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

namespace {

constexpr float DefaultBrightness = 1.0f;

} // namespace

void HighlightSystem::EnableHightlight(const Ref<SceneObject>& target, const Ref<Object>& owner, float brightness) {
    if (!target)
        return;
    Ref<MaterialBrightnessEffector> effector = target->GetComponent<MaterialBrightnessEffector>();
    if (!_hightlightedTargets.ContainsKey(target) && !effector) {
        // Added switched off, so that it brightens only when enabled below.
        effector = target->AddComponent<MaterialBrightnessEffector>();
        effector->SetEnabled(false);
        // Brightness is set only here: if the first owner asks for 1.5 and a second for 2, the
        // target stays at 1.5.
        effector->Init(brightness, DefaultBrightness);
    }
    // An owner counts once per target however often it enables it, so a single disable releases
    // it.
    if (!_hightlightedTargets.Add(target, owner))
        return;
    _scopeHighlighed.Add(owner, target);
    if (effector)
        effector->SetEnabled(true);
}

void HighlightSystem::DisableHightlight(const Ref<SceneObject>& target, const Ref<Object>& owner) {
    if (!target)
        return;
    const Ref<MaterialBrightnessEffector> effector = target->GetComponent<MaterialBrightnessEffector>();
    if (!effector || !_hightlightedTargets.RemovePair(target, owner))
        return;
    _scopeHighlighed.RemovePair(owner, target);
    // With owners A and B, the target stays bright when A lets go and dims when B does.
    if (!_hightlightedTargets.ContainsKey(target))
        effector->SetEnabled(false);
}

void HighlightSystem::ResetHighlights(const Ref<Object>& owner) {
    const std::vector<Ref<SceneObject>>* targets = _scopeHighlighed.TryGetValues(owner);
    if (!targets)
        return;
    // Walks a copy, since each call removes a pair from the very set being read.
    for (const Ref<SceneObject>& target : std::vector(*targets))
        DisableHightlight(target, owner);
}

bool HighlightSystem::IsHighlighted(const Ref<SceneObject>& target) const {
    return _hightlightedTargets.ContainsKey(target);
}

void HighlightSystem::Dispose() {
    // Only the pairs are dropped; the effectors are left as they are.
    _hightlightedTargets = {};
    _scopeHighlighed = {};
}

} // namespace TansyBrook
