// Brightens level objects for as long as anyone wants them bright: each owner holds its targets, and a target dims
// once the last owner lets it go.
#pragma once

#include "core/collections/multi_dictionaries.h"
#include "runtime/objects/object.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

/// One a level.
class HighlightSystem final : public virtual Object {
public:
    /// A target no one held and that has no brightness effector gets one at that brightness; a target's existing
    /// effector keeps the brightness it has.
    void EnableHightlight(const Ref<SceneObject>& target, const Ref<Object>& owner, float brightness);
    void DisableHightlight(const Ref<SceneObject>& target, const Ref<Object>& owner);
    /// Lets go of every target the owner holds.
    void ResetHighlights(const Ref<Object>& owner);

    bool IsHighlighted(const Ref<SceneObject>& target) const;
    /// Forgets every pair.
    void Dispose() override;

private:
    // The pairs are held, not observed, so that a key keeps its identity while it is in a map; a target destroyed
    // meanwhile reads as none, and its pairs go when its owners let go or with the level.
    SetDictionary<Ref<SceneObject>, Ref<Object>> _hightlightedTargets;
    SetDictionary<Ref<Object>, Ref<SceneObject>> _scopeHighlighed;
};

} // namespace TansyBrook
