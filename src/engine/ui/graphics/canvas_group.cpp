#include "engine/ui/graphics/canvas_group.h"

#include "engine/scene/scene_object.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

struct GroupsIgnoringParents {
    bool Seen = false;
};

} // namespace

DESCRIBE(CanvasGroup, Component) {
    ACCESSOR(Alpha);
    ACCESSOR(Interactable);
    ACCESSOR(BlocksRaycasts);
    ACCESSOR(IgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    _ignoreParentGroups = ignore;
    if (ignore)
        GameLocal<GroupsIgnoringParents>().Seen = true;
}

bool CanvasGroup::SomeIgnoreParentGroups() {
    return GameLocal<GroupsIgnoringParents>().Seen;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& node) {
    for (const SceneObject* at = &node; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && (!group->_interactable || group->_ignoreParentGroups))
            return group->_interactable;
    }
    return true;
}

} // namespace Engine
