/*
 * Drives the installed input services with simulated keys, touches and taps, and checks what
 * reaches subscribers and components. The fixture puts the input bindings into the root container
 * and shows one surface that fills the screen. Each test subscribes to or adds components on that
 * surface, moves the pointer, and reads back counters or a string of what was heard.
 */
#include "engine/host/screen.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "support/ui_test.h"
#include "ui/input/drag_threshold.h"
#include "ui/input/input_installer.h"
#include "ui/input/input_module.h"
#include "ui/input/input_service.h"
#include "view/gestures.h"

namespace TansyBrook {
namespace {

// Records what the surface receives: the last pinch event, null until a pinch has happened, and
// the number of drag events.
class PinchProbe : public Component, public IPinchEventHandler, public IDragHandler {
public:
    void OnPinch(const Ref<PinchEventData>& event) override { Last = event; }
    void OnDrag(const Ref<PointerEventData>&) override { ++Drags; }

    Ref<PinchEventData> Last;
    int Drags = 0;
};

class GameInput : public UiTest {
protected:
    // The bindings must be in the container before the eager instances are created, since creation
    // works from what is bound by then.
    GameInput() {
        InstallInput(RootContainer());
        RootContainer().CreateEagerInstances();
    }

    Weak<SceneObject> Surface = Show(R"({"anchor": "fill", "Image": {}})");
};

TEST_F(GameInput, KeysGoToTheLatestSubscriberFirst) {
    const auto input = RootContainer().Resolve<IInputService>();
    // Collects one letter per call, so the final string shows both who was called and in what
    // order.
    std::string order;
    const auto listen = [&](char name, KeyPressResult result) {
        const auto owner = SceneObject::Create("Listener");
        input->SubscribeOnKeyPress(KeyCode::Escape, owner, [&order, name, result] {
            order += name;
            // The '!' listener throws after adding its letter. The error must be logged and the
            // key must still go on to the next listener.
            return name == '!' ? throw std::runtime_error("broken") : result;
        });
        return owner;
    };
    listen('a', KeyPressResult::Processed);
    const auto b = listen('b', KeyPressResult::Processed);
    const auto broken = listen('!', KeyPressResult::Processed);
    listen('c', KeyPressResult::Skip);
    Pointer::PressKey(KeyCode::Escape);
    EXPECT_EQ(TakeErrors().size(), 1u);

    // One listener leaves by the death of its owner, the other by an explicit unsubscribe. Neither
    // may be called again.
    broken->DestroyNow();
    input->UnsubscribeOnKeyPress(KeyCode::Escape, b);
    Pointer::PressKey(KeyCode::Escape);
    // The first press gives "c!b": c skips, ! throws and b processes the key, which keeps it from
    // a. The second gives "ca", as ! and b are gone.
    EXPECT_EQ(order, "c!bca");
}

// The names are the window's own: a desktop's Escape, and a phone's back key, which comes as the application's back
// key.
TEST_F(GameInput, EscapeAndAPhonesBackKeyAreBothTheBackKey) {
    const auto input = RootContainer().Resolve<IInputService>();
    int presses = 0;
    input->SubscribeOnKeyPress(KeyCode::Escape, Surface, [&] {
        ++presses;
        return KeyPressResult::Processed;
    });
    for (const char* name : {"Escape", "AC Back"}) {
        Screen::Post({.Type = HostEvent::Kind::KeyDown, .Key = name});
        RunFrames();
        Screen::Post({.Type = HostEvent::Kind::KeyUp, .Key = name});
        RunFrames();
        // The exchange resets the counter, so each name must produce exactly one press from its
        // own down and up pair.
        EXPECT_EQ(std::exchange(presses, 0), 1) << name;
    }
}

TEST_F(GameInput, LocksAreCountedAndAKeyLockLeavesTouchesAlone) {
    const auto input = RootContainer().Resolve<IInputService>();
    std::string seen;
    input->SubscribeOnKeyPress(KeyCode::Escape, Surface, [&] {
        seen += "key";
        return KeyPressResult::Processed;
    });
    Surface->AddComponent<Button>()->Clicked.Subscribe(Surface, [&] { seen += "tap"; });
    const auto tryBoth = [&] {
        Pointer::Tap(Surface);
        Pointer::PressKey(KeyCode::Escape);
        // Returning the text also empties it, so each call reports only its own tap and key press.
        return std::exchange(seen, "");
    };
    // Two locks need two unlocks: after the first unlock the count is still 1 and nothing gets
    // through.
    input->SetLocked(true);
    input->SetLocked(true);
    input->SetLocked(false);
    EXPECT_EQ(tryBoth(), "");
    input->SetLocked(false);
    EXPECT_EQ(tryBoth(), "tapkey");
    input->SetLockedKey(KeyCode::Escape, true);
    EXPECT_EQ(tryBoth(), "tap");
    // The key lock is counted apart from the general one, so a general unlock has nothing to undo
    // here and throws.
    EXPECT_THROW(input->SetLocked(false), std::logic_error);
    input->SetLockedKey(KeyCode::Escape, false);
    EXPECT_THROW(input->SetLockedKey(KeyCode::Escape, false), std::logic_error);

    // A refused unlock leaves the count as it was: the next lock locks.
    input->SetLocked(true);
    input->SetLockedKey(KeyCode::Escape, true);
    EXPECT_EQ(tryBoth(), "");
    // Lifting the general lock leaves the key lock in force, so the tap returns but the key does
    // not.
    input->SetLocked(false);
    EXPECT_EQ(tryBoth(), "tap");
}

TEST_F(GameInput, ASecondFingerTurnsADragIntoAPinch) {
    const auto probe = Surface->AddComponent<PinchProbe>();
    Pointer::Press({450, 900});
    Pointer::MoveTo({400, 900});
    // The second finger lands 200 away from the first. Landing alone reports no pinch, as neither
    // finger has moved since.
    Input::PostTouch(1, TouchPhase::Began, {600, 900});
    RunFrames(2);
    EXPECT_FALSE(probe->Last);

    Input::PostTouch(1, TouchPhase::Moved, {700, 900});
    Pointer::MoveTo({300, 900});
    // The one drag comes from the move made before the second finger landed. Later moves feed the
    // pinch instead.
    EXPECT_EQ(probe->Drags, 1);
    // The fingers go from 400 and 600 to 300 and 700, so their distance grows from 200 to 400.
    // Scale is 400 / 200 = 2, DeltaZoom is 200 - 400 = -200, and Position is the midpoint, 500.
    EXPECT_EQ(probe->Last->Scale, 2);
    EXPECT_EQ(probe->Last->DeltaZoom, -200);
    EXPECT_EQ(probe->Last->Position, Vector2(500, 900));
}

TEST_F(GameInput, TheDragThresholdGrowsWithTheDensityButNeverShrinks) {
    DragThresholdUtility::Set(25, Screen::Dpi() / 4);
    EXPECT_EQ(EventSystem::Current().DragThreshold(), 100);
    // Scaling by the density would halve 25 to 12.5 here, so the given value serves as the lower
    // limit.
    DragThresholdUtility::Set(25, Screen::Dpi() * 2);
    EXPECT_EQ(EventSystem::Current().DragThreshold(), 25);
}

TEST_F(GameInput, DoubleAndLongTapsKeepToTheirLimits) {
    int doubles = 0, longs = 0;
    Surface->AddComponent<DoubleTapDetector>()->OnDoubleTap.Subscribe(Surface, [&] { ++doubles; });
    Surface->AddComponent<LongTapDetector>()->OnLongTap.Subscribe(Surface, [&] { ++longs; });
    // The first pair is quick and close enough. The second waits too long between its taps, and
    // the third lands too far away.
    for (const auto [pause, distance, expected] : {std::tuple(0.05, 100.0f, 1), {0.2, 100.0f, 0}, {0.05, 200.0f, 0}}) {
        Pointer::Tap({300, 300});
        RunSeconds(pause);
        Pointer::Tap({300 + distance, 300});
        // The long wait keeps the last tap of one case from pairing with the first tap of the
        // next.
        RunSeconds(1.5);
        EXPECT_EQ(std::exchange(doubles, 0), expected);
    }
    Pointer::Press(Surface);
    RunSeconds(0.9);
    // Also proves that none of the short taps above counted as a long one.
    EXPECT_EQ(longs, 0);
    RunSeconds(2);
    // Holding on well past the limit must not report the same press again.
    EXPECT_EQ(longs, 1);
}

TEST_F(GameInput, ATipOpensOnATapAndClosesOnATapElsewhere) {
    const auto node = Show(R"({"size": [200, 200], "Image": {}, "TapInsideActivityComponent": {"Target": "Tip"},
        "TapOutsideActivityComponent": {"Rect": ".", "Target": "Tip"},
        "children": [{"name": "Tip", "active": false, "SetToMousePositionOnEnable": {}}]})");
    Pointer::Tap({560, 930});
    EXPECT_TRUE(node->Find("Tip")->Active());
    // The tip opens where the tap fell, measured from the node's middle at (540, 960): 560 - 540 =
    // 20 and 930 - 960 = -30.
    EXPECT_EQ(node->Find("Tip")->AnchoredPosition(), Vector2(20, -30));
    Pointer::Tap({10, 10});
    EXPECT_FALSE(node->Find("Tip")->Active());
}

} // namespace
} // namespace TansyBrook
