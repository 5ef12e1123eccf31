#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades, locks or lets the pointer through its object and everything below it.
class CanvasGroup final : public Component {
public:
    /// Whether the groups on and above an object leave it interactable.
    static bool AllowsInteraction(const SceneObject& node);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);
    /// Whether any group of the game has been told to ignore those above it. Until one has, a group that fades out or
    /// lets the pointer through does so for everything below it.
    static bool SomeIgnoreParentGroups();

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
