// The tutorial's actions that point at controls: the dim, highlights with their lock, the tool overlay on a picture,
// and the groups that hide elements.
#pragma once

#include <map>
#include <string>

#include "engine/graphs/fsm_variables.h"
#include "engine/graphs/state_machine.h"
#include "quests/tutorial/actions/tutorial_action.h"
#include "ui/elements/element.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

class ElementManager;
class IElementGroup;
class TutorialToolOverlay;

/// Highlights the elements whose ids match, the arrow only on those that also match `ArrowRegexp`, and may lock every
/// other element, for as long as its state lasts. It never finishes by itself.
class HightlightElementAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    FsmString Regexp;
    /// Blank: every highlighted element gets the arrow that `Settings` asks for.
    FsmString ArrowRegexp;
    FsmBool LockEverythingElse{.Value = true};
    HighlightSettings Settings;

private:
    Weak<ElementManager> _elementManager;
    Ref<IElementGroup> _group;
};

/// Frames a part of the picture and shows a gesture in it, for as long as its state lasts. It never finishes by itself.
class ShowTutorialToolOverlayAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    /// In cells.
    Vector2 Size{1, 1};
    /// The frame's middle, in cells from the picture's.
    FsmVector2 Offset;
    bool IsBackgroundVisible = true;
    Ref<Template> GesturePrefab;

private:
    Weak<TutorialToolOverlay> _overlay;
};

/// Dims the screen for as long as its state lasts.
class FadeScreenAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    bool _isUsing = false;
};

/// The hide groups that one state machine stored and did not destroy. When the machine stops (its lesson ends, is
/// cancelled or its object goes) they are destroyed, so what they hid shows again and their ids are free for the next
/// run of the lesson.
class HeldHideGroups final : public MachineLedger {
public:
    static Ref<HeldHideGroups> Of(StateMachine& fsm) { return MachineLedger::Of<HeldHideGroups>(fsm); }

    void Activate(const std::string& id, const Ref<IElementGroup>& group);
    void Destroy(const std::string& id);

private:
    void ReleaseAll() override;

    std::map<std::string, Ref<IElementGroup>> _groups;
};

/// Hides the elements whose ids match until DestroyGroupAction removes the group under that id, in this state or a
/// later one, or until its machine stops.
class CreateHideGroupAction final : public FsmStateAction {
public:
    void OnEnter() override;

    FsmString Regexp;
    FsmString GroupId;
};

/// Removes a group that an earlier action stored, which shows what it hid.
class DestroyGroupAction final : public FsmStateAction {
public:
    void OnEnter() override;

    FsmString GroupId;
};

} // namespace TansyBrook
