/*
 * Holds a tutorial's state until a condition of the game is met. Each wait begins a visit in
 * OnEnter, then either subscribes to an event or element group, polls in OnUpdate, or runs a task.
 * Most end in Meet, which finishes the action and sends `FinishEvent` only while the visit lasts;
 * a few polling waits send the event without finishing. A derived OnEnter calls its base first, so
 * that the visit has begun before anything can meet the condition, and an OnExit that subscribed
 * takes its subscriptions back after the base has ended the visit.
 */
#include "quests/tutorial/actions/wait_actions.h"

#include <algorithm>

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "level/lobby_controller.h"
#include "painting/gameplay/core_gameplay.h"
#include "painting/mechanics/mechanic_controllers.h"
#include "painting/screen/booster_item.h"
#include "painting/screen/toolbar.h"
#include "painting/surface/pixel.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/tools/pixel_brush_tool.h"
#include "painting/tools/tool.h"
#include "painting/view/pixel_image_controller.h"
#include "quests/scenarios/quest_player.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "ui/elements/element_groups.h"
#include "ui/elements/element_manager.h"
#include "ui/input/input_service.h"

namespace TansyBrook {

DESCRIBE(WaitForEventAction, TutorialAction) {
    ABSTRACT();
    FIELD(FinishEvent);
}

DESCRIBE(WaitForClick, WaitForEventAction) {}

DESCRIBE(WaitForClickDelay, WaitForEventAction) {
    FIELD(DelaySec);
}

DESCRIBE(WaitForElementsAction, WaitForEventAction) {
    ABSTRACT();
    FIELD(Regexp);
}

DESCRIBE(WaitForElementClickAction, WaitForElementsAction) {}
DESCRIBE(WaitForElementCreationAction, WaitForElementsAction) {}

DESCRIBE(WaitForElementDestroyAction, WaitForElementsAction) {
    FIELD(FinishOnEnterIfNoElements);
}

DESCRIBE(WaitForInputActiveAction, WaitForEventAction) {}

DESCRIBE(WaitForZoomAction, WaitForEventAction) {
    FIELD(Id);
    FIELD(Threshold);
}

DESCRIBE(WaitForPaintingAction, WaitForEventAction) {
    ABSTRACT();
}

DESCRIBE(WaitForCoreGameplayStart, WaitForPaintingAction) {}
DESCRIBE(WaitForLeaveGame, WaitForPaintingAction) {}
DESCRIBE(WaitForImagePaintedAction, WaitForPaintingAction) {}

DESCRIBE(WaitForAnyPixelPaintedAction, WaitForPaintingAction) {
    FIELD(PaintedEvent);
}

DESCRIBE(WaitForPaintedAction, WaitForPaintingAction) {
    FIELD(RequiredFragments);
}

DESCRIBE(WaitForPixelsPaintedCountAction, WaitForPaintingAction) {
    FIELD(PixelIds);
    FIELD(TriggerCount);
}

// `TriggerCount` is inherited along with `PixelIds`, but this wait ignores it and needs all the
// cells.
DESCRIBE(WaitForPixelsPaintedAction, WaitForPixelsPaintedCountAction) {}
DESCRIBE(WaitForPaintMistake, WaitForPaintingAction) {}
DESCRIBE(WaitForPaintDragEnd, WaitForPaintingAction) {}

DESCRIBE(WaitForBrushBoosterDepletedToAction, WaitForPaintingAction) {
    FIELD(Progress);
}

DESCRIBE(WaitForBoosterStateAction, WaitForPaintingAction) {
    ABSTRACT();
    FIELD(BoosterType);
}

DESCRIBE(WaitForEnableBooster, WaitForBoosterStateAction) {}
DESCRIBE(WaitForDisableBooster, WaitForBoosterStateAction) {}
DESCRIBE(WaitForRocketBonusReady, WaitForPaintingAction) {}
DESCRIBE(WaitForAllRocketBonusesCompleted, WaitForPaintingAction) {}
DESCRIBE(WaitForQuestStartedAction, WaitForEventAction) {}
DESCRIBE(WaitForQuestFinishedAction, WaitForEventAction) {}

namespace {

/// The picture being painted; throws while there is none.
Ref<PixelImageView> ImageView(ICoreGameplayController& gameplay) {
    const Ref<PixelImageView> view = gameplay.PixelImageView();
    if (!view)
        throw std::runtime_error("No picture is being painted");
    return view;
}

// For the OnEnter hooks, which need the picture. The OnExit hooks ask the gameplay themselves and
// skip a null, as the picture may be gone by then.
Ref<PixelImageController> ImageController(ICoreGameplayController& gameplay) {
    const Ref<PixelImageController> controller = gameplay.PixelImageController();
    if (!controller)
        throw std::runtime_error("No picture is being painted");
    return controller;
}

Ref<ITargetRocketBoostersController> Rockets(ICoreGameplayController& gameplay) {
    const Ref<ITargetRocketBoostersController> rockets = gameplay.TargetRocketBoostersController();
    if (!rockets)
        throw std::runtime_error("The picture being painted has no rockets");
    return rockets;
}

} // namespace

void WaitForClick::OnEnter() {
    WaitForEventAction::OnEnter();
    // The fingers already down are the starting count. With one held at the enter, `_touches` is
    // 1: a second finger makes 2 > 1, a tap, while lifting the first brings the count to 0, so
    // that its next touch is a tap as well.
    _touches = Input::TouchCount();
}

bool WaitForClick::TakeTap() {
    const int touches = Input::TouchCount();
    const bool tapped = Input::IsPointerPressed() || touches > _touches;
    // Kept in every frame, also when the count falls; otherwise a finger lifted and put down again
    // would not exceed the old count.
    _touches = touches;
    return tapped;
}

void WaitForClick::OnUpdate() {
    if (TakeTap())
        Meet();
}

void WaitForClickDelay::OnEnter() {
    WaitForClick::OnEnter();
    _readyAt = DateTimeUtility::DeviceLocalNow().AddSeconds(DelaySec);
}

void WaitForClickDelay::OnUpdate() {
    // TakeTap stands first so that it runs during the delay too. With a delay of 2 seconds, a
    // finger put down at 0.5 and still held at 2.1 was counted at 0.5 and is no new tap. In the
    // other order `_touches` would still be 0 at 2.1, and the held finger would pass for a tap.
    if (TakeTap() && DateTimeUtility::DeviceLocalNow() > _readyAt)
        Meet();
}

// Only builds the group; Watch registers it. The pattern is read from the machine's variables at
// each call, and a callback left empty gives an empty handler.
Ref<ElementGroup> WaitForElementsAction::MakeGroup(std::function<void(Ref<IElement>)> onAdd,
                                                   std::function<void(Ref<IElement>)> onRemove) {
    ElementGroup::Handler add, remove;
    if (onAdd)
        add = ElementGroup::Handler(this, std::move(onAdd));
    if (onRemove)
        remove = ElementGroup::Handler(this, std::move(onRemove));
    return New<ElementGroup>(Regexp.Get(Fsm()), std::move(add), std::move(remove));
}

void WaitForElementsAction::Watch(std::function<void(Ref<IElement>)> onAdd,
                                  std::function<void(Ref<IElement>)> onRemove) {
    // Kept before it is registered, since registering can report elements already there: if that
    // leaves the state, OnExit finds the group to unregister.
    _group = MakeGroup(std::move(onAdd), std::move(onRemove));
    _elements->RegisterGroup(_group);
}

void WaitForElementsAction::OnExit() {
    // The visit ends before the group is unregistered. Letting go of the elements runs the remove
    // callback, which in WaitForElementDestroyAction would otherwise count as a destroyed element
    // and finish the wait.
    WaitForEventAction::OnExit();
    if (const Ref<ElementGroup> group = std::exchange(_group, nullptr))
        _elements->UnregisterGroup(group);
}

void WaitForElementClickAction::OnEnter() {
    WaitForElementsAction::OnEnter();
    Watch(
        [this](const Ref<IElement>& element) {
            // Matching elements that cannot be clicked are passed over. The list holds weak
            // references, so it keeps no element alive.
            if (const Ref<IClickable> clickable = element.As<IClickable>()) {
                clickable->OnClick.Subscribe(this, &WaitForElementClickAction::OnClicked);
                _subscribed.push_back(element);
            }
        },
        [this](const Ref<IElement>& element) {
            if (const Ref<IClickable> clickable = element.As<IClickable>())
                clickable->OnClick.Unsubscribe(this, &WaitForElementClickAction::OnClicked);
            std::erase_if(_subscribed, [&](const Weak<IElement>& held) { return Ref<IElement>(held) == element; });
        });
}

void WaitForElementClickAction::OnExit() {
    WaitForElementsAction::OnExit();
    // The group let go of those still registered; these are the ones unregistered from the manager meanwhile, which it
    // no longer hears of.
    for (const Weak<IElement>& held : std::exchange(_subscribed, {}))
        if (const Ref<IClickable> clickable = Ref<IElement>(held).As<IClickable>())
            clickable->OnClick.Unsubscribe(this, &WaitForElementClickAction::OnClicked);
}

void WaitForElementCreationAction::OnEnter() {
    WaitForElementsAction::OnEnter();
    Watch([this](const Ref<IElement>&) { Meet(); }, {});
}

void WaitForElementDestroyAction::OnEnter() {
    WaitForElementsAction::OnEnter();
    const auto onRemove = [this](const Ref<IElement>&) { MeetNextFrame(Visit()); };
    if (FinishOnEnterIfNoElements) {
        // The probe is never registered; it only carries the pattern for the question. Without the
        // flag, a wait that finds no match goes on until a matching element has come and gone.
        const Ref<ElementGroup> probe = MakeGroup({}, {});
        if (!_elements->HasGroupElements(*probe)) {
            Meet();
            // Nothing is registered once the condition is met: the event may already have left the
            // state, and no later OnExit would take the group away.
            return;
        }
    }
    Watch({}, onRemove);
}

Task<> WaitForElementDestroyAction::MeetNextFrame(CancellationToken visit) {
    // This wait takes no token, so the task runs on after an exit; FinishVisit then drops the
    // result, even if the state has been entered again, because the new visit has another token.
    co_await NextFrame();
    FinishVisit(visit, FinishEvent);
}

void WaitForInputActiveAction::OnEnter() {
    WaitForEventAction::OnEnter();
    Watch(Visit());
}

Task<> WaitForInputActiveAction::Watch(CancellationToken visit) {
    try {
        // If input is not locked at the enter, the loop is skipped and the action finishes without
        // waiting a frame. Leaving the state cancels the wait and ends the loop.
        while (_input->IsLocked())
            co_await EndOfFrame(visit);
        FinishVisit(visit, FinishEvent);
    } catch (const OperationCancelled&) {
    }
}

void WaitForZoomAction::OnEnter() {
    WaitForEventAction::OnEnter();
    // Cleared before the lookups that can throw, so that a failed enter does not leave OnUpdate
    // watching the element of an earlier visit.
    _transform = nullptr;
    // Read once for each visit; a change of the variable during it has no effect.
    _threshold = Threshold.Get(Fsm());
    const std::string id = Id.Get(Fsm());
    const Ref<IElement> element = _elements->FindElement(id);
    if (!element)
        throw std::runtime_error("WaitForZoomAction: no element " + id);
    const Ref<ITransformProvider> provider = element.As<ITransformProvider>();
    if (!provider)
        throw std::runtime_error("WaitForZoomAction: the element " + id + " has no transform");
    _transform = provider->Transform();
}

void WaitForZoomAction::OnUpdate() {
    // The scale must exceed the threshold: at a threshold of 1.5, a scale of 1.5 still waits and
    // 1.6 meets it. If the element is destroyed, the weak reference is empty and the condition
    // cannot be met.
    if (const Ref<SceneObject> transform = _transform; transform && transform->LocalScale().x > _threshold)
        Meet();
}

void WaitForPaintingAction::OnEnter() {
    WaitForEventAction::OnEnter();
    // Resolved at each enter, so that a visit works with the controller registered now and not
    // with one found earlier.
    _gameplay = ServiceLocatorHack::Resolve<ICoreGameplayController>();
}

void WaitForCoreGameplayStart::OnEnter() {
    WaitForPaintingAction::OnEnter();
    // Subscribed before the check: Meet may leave the state at once, and a subscription made after
    // that would miss its OnExit and stay behind.
    _gameplay->OnInitialized.Subscribe(this, [this] { Meet(); });
    if (_gameplay->IsActive())
        Meet();
}

void WaitForCoreGameplayStart::OnExit() {
    WaitForPaintingAction::OnExit();
    // The handler is a lambda, which cannot be named again to remove it, so the subscription is
    // removed by its owner.
    _gameplay->OnInitialized.UnsubscribeAll(Ref<Object>(this));
}

void WaitForLeaveGame::OnEnter() {
    WaitForPaintingAction::OnEnter();
    _lobby->OnGameLeft.Subscribe(this, [this] { Meet(); });
    // Covers an enter with no picture active, when no leaving would follow to raise the event.
    if (!_gameplay->IsActive())
        Meet();
}

void WaitForLeaveGame::OnExit() {
    WaitForPaintingAction::OnExit();
    _lobby->OnGameLeft.UnsubscribeAll(Ref<Object>(this));
}

void WaitForImagePaintedAction::OnUpdate() {
    // The action is not marked finished, so each update that finds the picture finished sends the
    // event again until the state is left.
    if (const Ref<PixelImageView> view = _gameplay->PixelImageView(); view && view->IsFinished())
        SendEvent(FinishEvent);
}

void WaitForAnyPixelPaintedAction::OnEnter() {
    WaitForPaintingAction::OnEnter();
    ImageController(*_gameplay)->OnPaintEvent.Subscribe(this, &WaitForAnyPixelPaintedAction::OnPainted);
}

void WaitForAnyPixelPaintedAction::OnExit() {
    WaitForPaintingAction::OnExit();
    if (const Ref<PixelImageController> controller = _gameplay->PixelImageController())
        controller->OnPaintEvent.UnsubscribeAll(Ref<Object>(this));
}

void WaitForPaintedAction::OnEnter() {
    WaitForPaintingAction::OnEnter();
    // Works on a copy, so that `RequiredFragments` is whole again at the next enter. Only paint
    // events of this visit strike cells off; one painted earlier stays outstanding until an event
    // names it.
    _outstanding = RequiredFragments;
    ImageController(*_gameplay)->OnPaintEvent.Subscribe(this, &WaitForPaintedAction::OnPainted);
    if (_outstanding.empty())
        Meet();
}

void WaitForPaintedAction::OnPainted(std::span<const int> cells, const Ref<PointerEventData>&) {
    // With 4 and 7 outstanding, a touch that paints 4 and 5 leaves 7, and a later one that paints
    // 7 meets the wait. A cell listed twice is struck off at once, as the erase removes every
    // equal entry.
    for (const int cell : cells)
        std::erase(_outstanding, cell);
    if (_outstanding.empty())
        Meet();
}

void WaitForPaintedAction::OnExit() {
    WaitForPaintingAction::OnExit();
    if (const Ref<PixelImageController> controller = _gameplay->PixelImageController())
        controller->OnPaintEvent.UnsubscribeAll(Ref<Object>(this));
}

void WaitForPixelsPaintedCountAction::OnEnter() {
    WaitForPaintingAction::OnEnter();
    // Emptied first, or a second visit would add the same cells again and they would count double.
    _pixels.clear();
    const Ref<PixelImageView> view = ImageView(*_gameplay);
    for (const int id : PixelIds) {
        const Ref<Pixel> pixel = view->GetFragment(id);
        if (!pixel)
            throw std::runtime_error("The picture has no cell " + std::to_string(id) + " to wait for");
        _pixels.push_back(pixel);
    }
}

// Looks at the cells' present state, so those painted before the enter count too. An id listed
// twice counts twice: with ids 3, 3 and 8, painting cell 3 alone gives 2.
int WaitForPixelsPaintedCountAction::CountPainted() const {
    return static_cast<int>(std::ranges::count_if(_pixels, [](const Ref<Pixel>& pixel) { return pixel->IsPainted; }));
}

void WaitForPixelsPaintedCountAction::OnUpdate() {
    if (CountPainted() >= TriggerCount)
        SendEvent(FinishEvent);
}

void WaitForPixelsPaintedAction::OnUpdate() {
    // With no `PixelIds` this is 0 == 0, so the event goes out at the first update.
    if (CountPainted() == static_cast<int>(_pixels.size()))
        SendEvent(FinishEvent);
}

void WaitForPaintMistake::OnEnter() {
    WaitForPaintingAction::OnEnter();
    ImageView(*_gameplay)->OnFragmentMispaint.Subscribe(this, [this] { Meet(); });
}

void WaitForPaintMistake::OnExit() {
    WaitForPaintingAction::OnExit();
    if (const Ref<PixelImageView> view = _gameplay->PixelImageView())
        view->OnFragmentMispaint.UnsubscribeAll(Ref<Object>(this));
}

void WaitForPaintDragEnd::OnEnter() {
    WaitForPaintingAction::OnEnter();
    ImageController(*_gameplay)->OnEndDragEvent.Subscribe(this, [this] { Meet(); });
}

void WaitForPaintDragEnd::OnExit() {
    WaitForPaintingAction::OnExit();
    if (const Ref<PixelImageController> controller = _gameplay->PixelImageController())
        controller->OnEndDragEvent.UnsubscribeAll(Ref<Object>(this));
}

void WaitForBrushBoosterDepletedToAction::OnEnter() {
    WaitForPaintingAction::OnEnter();
    // A missing brush is only logged, not thrown: OnUpdate asks for the tool in every frame and
    // can still find one later.
    if (!_gameplay->GetBrushTool())
        Log::Error("PixelBrushTool not found in ICoreGameplayController");
}

void WaitForBrushBoosterDepletedToAction::OnUpdate() {
    const Ref<PixelBrushTool> brush = _gameplay->GetBrushTool();
    // A brush that is not active does not count, however low its progress. With `Progress` at
    // 0.25, an active brush at 0.3 still waits and one at 0.25 sends the event.
    if (brush && brush->IsActive() && brush->Progress() <= Progress)
        SendEvent(FinishEvent);
}

void WaitForBoosterStateAction::OnEnter() {
    WaitForPaintingAction::OnEnter();
    // Cleared first, so that an enter that throws below leaves no tool of an earlier visit for
    // OnUpdate to check.
    _tool = nullptr;
    const Ref<Toolbar> toolbar = _gameplay->Toolbar();
    if (!toolbar)
        throw std::runtime_error("No toolbar to find the booster " + EnumName(BoosterType) + " on");
    for (const Ref<BoosterItem>& item : *toolbar->Items) {
        if (item->Type == BoosterType) {
            _tool = item->Tool;
            return;
        }
    }
    throw std::runtime_error("The toolbar has no booster " + EnumName(BoosterType));
}

void WaitForBoosterStateAction::OnUpdate() {
    // Compares the state, not a change of it: a tool already as wanted at the enter meets the wait
    // at the first update. A tool that is gone meets neither kind, so its loss does not pass for
    // being disabled.
    if (const Ref<ITool> tool = _tool; tool && tool->IsEnabled() == _enabled)
        Meet();
}

void WaitForRocketBonusReady::OnEnter() {
    WaitForPaintingAction::OnEnter();
    // Only a signal raised during the visit counts; whether the rockets are ready already is not
    // looked at here.
    Rockets(*_gameplay)->OnBoostersReady.Subscribe(this, [this] { Meet(); });
}

void WaitForRocketBonusReady::OnExit() {
    WaitForPaintingAction::OnExit();
    if (const Ref<ITargetRocketBoostersController> rockets = _gameplay->TargetRocketBoostersController())
        rockets->OnBoostersReady.UnsubscribeAll(Ref<Object>(this));
}

void WaitForAllRocketBonusesCompleted::OnEnter() {
    WaitForPaintingAction::OnEnter();
    Rockets(*_gameplay)->OnBoostersCompleted.Subscribe(this, [this] { Meet(); });
}

void WaitForAllRocketBonusesCompleted::OnExit() {
    WaitForPaintingAction::OnExit();
    if (const Ref<ITargetRocketBoostersController> rockets = _gameplay->TargetRocketBoostersController())
        rockets->OnBoostersCompleted.UnsubscribeAll(Ref<Object>(this));
}

void WaitForQuestStartedAction::OnUpdate() {
    if (_player->IsPlaying())
        Meet();
}

void WaitForQuestFinishedAction::OnUpdate() {
    // Also met at the first update if no cutscene has begun, so a graph that waits for one to end
    // must enter this state with it already playing.
    if (!_player->IsPlaying())
        Meet();
}

} // namespace TansyBrook
