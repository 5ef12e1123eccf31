// The steps of a tutorial's script that hold it until something happens in the game: a tap, a painted cell, a finished
// picture, a booster that can be used, an element that comes or goes, a quest's cutscene that starts or ends
// (docs/tutorial.md). When its condition is met a wait finishes and sends its event, except those said to only send it.
// Waits on events listen while their state is active; the others look every frame.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/time/date_time_utility.h"
#include "defs/records/booster_type.h"
#include "engine/graphs/fsm_variables.h"
#include "quests/tutorial/actions/flow_actions.h"

namespace Engine {
class PointerEventData;
}

namespace TansyBrook {

class ElementGroup;
class ElementManager;
class ICoreGameplayController;
class IElement;
class IInputService;
class ITool;
class LobbyController;
class Pixel;
class PixelImageView;

/// A wait that finishes and sends `FinishEvent` once, while its state is still active.
class WaitForEventAction : public TutorialAction {
public:
    void OnEnter() override { BeginVisit(); }
    void OnExit() override { EndVisit(); }

    std::string FinishEvent;

protected:
    void Meet() { FinishVisit(Visit(), FinishEvent); }
};

/// A tap: the mouse pressed, or one more finger on the screen than in the frame before. A finger already down as the
/// state is entered does not count.
class WaitForClick : public WaitForEventAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    /// Whether this frame has a tap, and the count of fingers kept for the next.
    bool TakeTap();

private:
    int _touches = 0;
};

/// A tap once `DelaySec` seconds of the device's clock have passed since the state was entered.
class WaitForClickDelay final : public WaitForClick {
public:
    void OnEnter() override;
    void OnUpdate() override;

    float DelaySec = 0;

private:
    DateTime _readyAt;
};

/// The elements whose ids match `Regexp`, for as long as the state is active.
class WaitForElementsAction : public WaitForEventAction {
public:
    void OnExit() override;

    FsmString Regexp;

protected:
    /// Registers a group over `Regexp` with these callbacks.
    void Watch(std::function<void(Ref<IElement>)> onAdd, std::function<void(Ref<IElement>)> onRemove);
    Ref<ElementGroup> MakeGroup(std::function<void(Ref<IElement>)> onAdd, std::function<void(Ref<IElement>)> onRemove);

    LazyInject<ElementManager> _elements;
    Ref<ElementGroup> _group;
};

/// The first click of any clickable element that matches.
class WaitForElementClickAction final : public WaitForElementsAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnClicked() { Meet(); }

    std::vector<Weak<IElement>> _subscribed;
};

/// A matching element registered, or one there already.
class WaitForElementCreationAction final : public WaitForElementsAction {
public:
    void OnEnter() override;
};

/// A matching element unregistered; the action finishes a frame later. With `FinishOnEnterIfNoElements` it finishes at
/// once when none matches.
class WaitForElementDestroyAction final : public WaitForElementsAction {
public:
    void OnEnter() override;

    bool FinishOnEnterIfNoElements = false;

private:
    Task<> MeetNextFrame(CancellationToken visit);
};

/// Input no longer locked: looked at as the state is entered, then at the end of each frame.
class WaitForInputActiveAction final : public WaitForEventAction {
public:
    void OnEnter() override;

private:
    Task<> Watch(CancellationToken visit);

    LazyInject<IInputService> _input;
};

/// The element `Id` scaled past `Threshold` on its x axis.
class WaitForZoomAction final : public WaitForEventAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

    FsmString Id;
    FsmFloat Threshold;

private:
    LazyInject<ElementManager> _elements;
    Weak<SceneObject> _transform;
    float _threshold = 0;
};

/// A wait that needs the picture being painted.
class WaitForPaintingAction : public WaitForEventAction {
protected:
    LazyInject<ICoreGameplayController> _gameplay;
};

/// A picture set up, or one there already.
class WaitForCoreGameplayStart final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// The player back from a picture, or not at one.
class WaitForLeaveGame final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    LazyInject<LobbyController> _lobby;
};

/// The picture finished; only sends the event.
class WaitForImagePaintedAction final : public WaitForPaintingAction {
public:
    void OnUpdate() override;
};

/// The first touch on the picture that paints, or that hits no cell: a locked cell raises none. It sends
/// `PaintedEvent`.
class WaitForAnyPixelPaintedAction final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string PaintedEvent;

private:
    void OnPainted() { FinishVisit(Visit(), PaintedEvent); }
};

/// Every cell of `RequiredFragments` painted, in any order and over any number of touches.
class WaitForPaintedAction final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::vector<int> RequiredFragments;

private:
    void OnPainted(std::span<const int> cells, const Ref<PointerEventData>& event);

    std::vector<int> _outstanding;
};

/// At least `TriggerCount` of the cells `PixelIds` painted; only sends the event.
class WaitForPixelsPaintedCountAction : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

    std::vector<int> PixelIds;
    int TriggerCount = 0;

protected:
    int CountPainted() const;

    std::vector<Ref<Pixel>> _pixels;
};

/// All the cells `PixelIds` painted; only sends the event.
class WaitForPixelsPaintedAction final : public WaitForPixelsPaintedCountAction {
public:
    void OnUpdate() override;
};

/// A wrong colour painted on cells.
class WaitForPaintMistake final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// The finger lifted from drag painting.
class WaitForPaintDragEnd final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// The brush's running charge down to `Progress` of it, or below; only sends the event.
class WaitForBrushBoosterDepletedToAction final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

    float Progress = 0;
};

/// The tool of the first booster of `BoosterType` on the toolbar enabled, or with Disabled, not enabled.
class WaitForBoosterStateAction : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

    TansyBrook::BoosterType BoosterType = TansyBrook::BoosterType::Brush;

protected:
    explicit WaitForBoosterStateAction(bool enabled) : _enabled(enabled) {}

private:
    bool _enabled;
    Weak<ITool> _tool;
};

class WaitForEnableBooster final : public WaitForBoosterStateAction {
public:
    WaitForEnableBooster() : WaitForBoosterStateAction(true) {}
};

class WaitForDisableBooster final : public WaitForBoosterStateAction {
public:
    WaitForDisableBooster() : WaitForBoosterStateAction(false) {}
};

/// The rockets of the picture ready to be fired.
class WaitForRocketBonusReady final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// Every rocket of the picture done.
class WaitForAllRocketBonusesCompleted final : public WaitForPaintingAction {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// A quest's cutscene playing.
class WaitForQuestStartedAction final : public WaitForEventAction {
public:
    void OnUpdate() override;

private:
    LazyInject<IQuestPlayer> _player;
};

/// No quest's cutscene playing.
class WaitForQuestFinishedAction final : public WaitForEventAction {
public:
    void OnUpdate() override;

private:
    LazyInject<IQuestPlayer> _player;
};

} // namespace TansyBrook
