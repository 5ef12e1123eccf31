// Tutorial actions that drive the mascot: bring it on or take it off, let it speak, play an animation, hold a piece of
// interface. They reach it through its interface, since the heroes come after the story.
#pragma once

#include <string>

#include "engine/graphs/fsm_variables.h"
#include "model/heroes/mascot_interface.h"
#include "quests/tutorial/actions/tutorial_action.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

/// Without `FinishEvent` it shows or hides the mascot without waiting, and finishes at once. With it, it waits for the
/// mascot to have come in and then one second of real time, or for it to have gone, then finishes and sends the event;
/// unless the state was left meanwhile, when it sends nothing. A failure on the way is logged.
class MascotVisibleAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }

    FsmBool IsVisible;
    FsmBool MirrorX;
    MascotType Type = MascotType::Tansy;
    MascotAnimationType AnimationType = MascotAnimationType::Basic;
    MascotAlignment Alignment = MascotAlignment::Left;
    std::string FinishEvent;

private:
    Task<> ShowOrHide(CancellationToken visit, bool visible, bool mirrorX);
};

/// The mascot says the line of that key, with the extra content when there is a template, and the action finishes.
/// An empty key ends its speech instead: the bubble closes.
class MascotSayAction final : public FsmStateAction {
public:
    void OnEnter() override;

    FsmString Text;
    FsmBool MirrorX;
    Ref<Engine::Template> ExtraContentPrefab;
};

/// The mascot plays the animation; the action finishes when it has played, or when it could not be played, which is
/// logged. Nothing once the state was left.
class MascotAnimationAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }

    MascotAnimationType Animation = MascotAnimationType::Basic;

private:
    Task<> Play(CancellationToken visit);
};

/// While its state lasts, a piece of interface made from the template stands in the mascot's canvas; leaving the state
/// destroys it at once.
class CreateWidgetAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    Ref<Engine::Template> Prefab;

private:
    Weak<SceneObject> _widget;
};

} // namespace TansyBrook
