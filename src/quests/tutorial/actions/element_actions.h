// Tutorial actions over the registered elements: click one, lock those of a pattern, or bounce their buttons once.
#pragma once

#include <string>

#include "engine/graphs/fsm_variables.h"

namespace TansyBrook {

class IElementGroup;

/// Clicks the element of exactly that id, as a tap would, and finishes. A locked button ignores the click, and the
/// action finishes all the same. A missing or unclickable element is logged, and the action stays unfinished.
class ClickElementAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string ElementId;
};

/// Registers a group of the elements whose id has a match for the pattern while its state lasts; leaving the state,
/// the cancel included, unregisters it, and the group undoes what it did.
class ElementGroupAction : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    FsmString Regexp;

private:
    virtual Ref<IElementGroup> MakeGroup(std::string pattern) const = 0;

    Ref<IElementGroup> _group;
};

/// Locks every lockable element of the pattern, also those that come later.
class LockElementsAction final : public ElementGroupAction {
private:
    Ref<IElementGroup> MakeGroup(std::string pattern) const override;
};

/// Each element of the pattern that is registered bounces the first bounce button on it or under it once.
class PlayBounceButtonOnceAction final : public ElementGroupAction {
private:
    Ref<IElementGroup> MakeGroup(std::string pattern) const override;
};

} // namespace TansyBrook
