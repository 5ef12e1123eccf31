/*
 * Acts on the elements known to ElementManager in two ways. A click looks up one element by its id
 * and is over at once. The group actions hold a registered group from entry to exit, and their
 * subclasses differ only in the group that MakeGroup returns.
 */
#include "quests/tutorial/actions/element_actions.h"

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "ui/buttons/bounce_button.h"
#include "ui/elements/element_groups.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {

DESCRIBE(ClickElementAction, FsmStateAction) {
    FIELD(ElementId);
}

DESCRIBE(ElementGroupAction, FsmStateAction) {
    ABSTRACT();
    FIELD(Regexp);
}

DESCRIBE(LockElementsAction, ElementGroupAction) {}
DESCRIBE(PlayBounceButtonOnceAction, ElementGroupAction) {}

namespace {

class BounceOnceGroup final : public ElementGroup {
public:
    using ElementGroup::ElementGroup;

    void OnAdd(const Ref<IElement>& element) override {
        const auto provider = element.As<ITransformProvider>();
        const Ref<SceneObject> transform = provider ? provider->Transform() : nullptr;
        // An element without a transform, or without a bounce button to be found, is passed over
        // silently.
        if (const Ref<BounceButton> button = transform ? transform->GetComponentInChildren<BounceButton>() : nullptr)
            button->PlayBounceOnce();
    }
    // A bounce that was played leaves nothing to undo.
    void OnRemove(const Ref<IElement>&) override {}
};

Ref<ElementManager> Elements() {
    return ServiceLocatorHack::Resolve<ElementManager>();
}

} // namespace

void ClickElementAction::OnEnter() {
    const Ref<IElement> element = Elements()->FindElement(ElementId);
    if (!element) {
        Log::Error("Failed to find element with id '" + ElementId + "'");
        return;
    }
    const auto clickable = element.As<IClickable>();
    if (!clickable) {
        Log::Error("Failed to find clickable element with id '" + ElementId + "'");
        return;
    }
    clickable->Click();
    Finish();
}

void ElementGroupAction::OnEnter() {
    // Drops a group still held from an earlier entry; overwriting _group would lose the reference
    // needed to unregister it.
    OnExit();
    _group = MakeGroup(Regexp.Get(Fsm()));
    Elements()->RegisterGroup(_group);
}

void ElementGroupAction::OnExit() {
    // Emptied before unregistering, so an exit with no group, or a repeated one, does nothing.
    // TryResolve lets the exit pass when the manager is no longer available.
    if (const Ref<IElementGroup> registered = std::exchange(_group, nullptr))
        if (const Ref<ElementManager> elements = ServiceLocatorHack::TryResolve<ElementManager>())
            elements->UnregisterGroup(registered);
}

Ref<IElementGroup> LockElementsAction::MakeGroup(std::string pattern) const {
    return New<LockElementsGroup>(std::move(pattern));
}

Ref<IElementGroup> PlayBounceButtonOnceAction::MakeGroup(std::string pattern) const {
    return New<BounceOnceGroup>(std::move(pattern));
}

} // namespace TansyBrook
