/*
 * Turns the states of a lesson's graph into calls on the mascot, which is resolved again for each
 * use. The actions that wait start a coroutine from OnEnter that nobody awaits, so each catches
 * and logs its own exceptions. They carry the token from BeginVisit to FinishVisit, which ties the
 * finish to the entry that began it. CreateWidgetAction does not call Finish at all; it holds its
 * state and cleans up in OnExit.
 */
#include "quests/tutorial/actions/mascot_actions.h"

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(MascotVisibleAction, TutorialAction) {
    FIELD(IsVisible);
    FIELD(MirrorX);
    FIELD(Type);
    FIELD(AnimationType);
    FIELD(Alignment);
    FIELD(FinishEvent);
}

DESCRIBE(MascotSayAction, FsmStateAction) {
    FIELD(Text);
    FIELD(MirrorX);
    FIELD(ExtraContentPrefab);
}

DESCRIBE(MascotAnimationAction, TutorialAction) {
    FIELD(Animation);
}

DESCRIBE(CreateWidgetAction, FsmStateAction) {
    FIELD(Prefab);
}

namespace {

/// How long the mascot stays alone on screen after it came in, before the lesson goes on.
constexpr double SettleSeconds = 1;

Ref<IMascot> TheMascot() {
    return ServiceLocatorHack::Resolve<IMascot>();
}

} // namespace

void MascotVisibleAction::OnEnter() {
    const CancellationToken visit = BeginVisit();
    // Both variables are read once, before any waiting, so a change to them while the mascot is
    // coming in does not affect this run.
    const bool visible = IsVisible.Get(Fsm());
    const bool mirrorX = MirrorX.Get(Fsm());
    if (!FinishEvent.empty()) {
        ShowOrHide(visit, visible, mirrorX);
        return;
    }
    if (visible)
        TheMascot()->Show(Type, AnimationType, Alignment, mirrorX);
    else
        TheMascot()->Hide();
    Finish();
}

Task<> MascotVisibleAction::ShowOrHide(CancellationToken visit, bool visible, bool mirrorX) {
    // The token is not passed to the awaited calls, so leaving the state does not cut them short;
    // it matters only in FinishVisit. The co_return in the handler skips that call, so FinishEvent
    // is sent only after the whole sequence has succeeded.
    try {
        const Ref<IMascot> mascot = TheMascot();
        if (visible) {
            co_await mascot->ShowAsync(Type, AnimationType, Alignment, mirrorX);
            co_await DelayRealtime(SettleSeconds);
        } else {
            co_await mascot->HideAsync();
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return;
    }
    FinishVisit(visit, FinishEvent);
}

void MascotSayAction::OnEnter() {
    const std::string key = Text.Get(Fsm());
    // Text holds a localisation key, not the line itself. The empty key is handled first, so the
    // localisation service is not asked for it.
    if (key.empty())
        TheMascot()->Say({});
    else
        TheMascot()->Say(ServiceLocatorHack::Resolve<ILocalizationService>()->Localize(key), MirrorX.Get(Fsm()),
                         ExtraContentPrefab);
    Finish();
}

void MascotAnimationAction::OnEnter() {
    Play(BeginVisit());
}

// An animation that cannot be played must not hold the lesson up: it is logged, and the lesson goes on.
Task<> MascotAnimationAction::Play(CancellationToken visit) {
    try {
        co_await TheMascot()->PlayAnimationAsync(Animation);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    FinishVisit(visit);
}

void CreateWidgetAction::OnEnter() {
    _widget = TheMascot()->CreateWidget(Prefab);
}

void CreateWidgetAction::OnExit() {
    // The field is emptied before the widget is destroyed, so a second exit finds nothing to do.
    // The reference is weak, so a widget that has already gone is skipped.
    if (const Ref<SceneObject> widget = std::exchange(_widget, nullptr))
        widget->DestroyNow();
}

} // namespace TansyBrook
