/*
 * Gathers the window's events in a queue and turns them into lists and sets once a frame. Setup
 * subscribes the three ways in: host events pass through Receive, a loss of focus adds an entry of
 * its own, and the input phase runs BeginFrame, which clears what lasted one frame and applies the
 * queue until an entry has to wait. The left mouse button and posted fingers become the same Touch
 * steps, so the questions about pressing and holding the pointer are answered from the list of
 * touches. The functions in Input read or change that one state.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <variant>

#include "engine/game.h"
#include "engine/host/screen.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE_ENUM(KeyCode, None, Backspace, Tab, Return, Escape, Space, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5,
              Digit6, Digit7, Digit8, Digit9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y,
              Z, Delete, Up, Down, Left, Right, Home, End, PageUp, PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
              F11, F12);
DESCRIBE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled);

namespace {

// Both limits are inclusive: 0.3 seconds and 40 pixels from the last touch still make a repeat.
constexpr double RepeatedTapSeconds = 0.3;
constexpr float RepeatedTapPixels = 40;

struct InputState {
    void Receive(const HostEvent& event);
    void BeginFrame();
    // These answer false, changing nothing, for an event that has to wait for the next frame.
    bool Apply(const HostEvent& event);
    bool Apply(const Touch& step);
    bool PressKey(const HostEvent& event);

    int CountTap(Vector2 position);

    // Mouse, keys and posted fingers share one queue, which keeps the order in which they came.
    std::deque<std::variant<HostEvent, Touch>> Queue;
    Callback<void(const HostEvent&)> Diversion;
    std::vector<Touch> Touches;
    Vector2 Pointer;
    Vector2 Wheel;
    bool MiddlePressed = false;
    // Lasts from frame to frame, unlike Pressed and Released, which BeginFrame empties.
    std::set<KeyCode> Held;
    std::set<KeyCode> Pressed;
    std::set<KeyCode> Released;
    std::vector<KeyStroke> Strokes;

    double LastTapTime = 0;
    Vector2 LastTapPosition;
    // Starts at 0, so the first touch counts as 1 whether or not it passes for a repeat.
    int LastTapCount = 0;
};

InputState& State() {
    return GameLocal<InputState>();
}

/// What the player does with the pointer and the keys. An unfocused game drops it: it was meant for another window, or
/// for bringing this one back.
bool IsPlayerInput(HostEvent::Kind kind) {
    using enum HostEvent::Kind;
    return kind == MouseDown || kind == MouseUp || kind == MouseMove || kind == HostEvent::Kind::Wheel ||
           kind == KeyDown || kind == KeyUp || kind == Text;
}

void InputState::Receive(const HostEvent& event) {
    // The loss of focus itself comes from the game, which may also be told of it otherwise.
    if (event.Type == HostEvent::Kind::FocusLost || (IsPlayerInput(event.Type) && !Game::Current().IsFocused()))
        return;
    if (!Diversion) {
        Queue.emplace_back(event);
        return;
    }
    // Diverted events do not get as far as Apply, so the pointer is moved here for PointerPosition
    // to keep up.
    if (event.Type == HostEvent::Kind::MouseDown || event.Type == HostEvent::Kind::MouseMove)
        Pointer = event.Position;
    Diversion(event);
}

void InputState::BeginFrame() {
    // A lifted touch has had its one frame in the list by now. The others go back to Stationary,
    // the phase in which Apply takes any new step for them.
    std::erase_if(Touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    Wheel = {};
    MiddlePressed = false;
    Pressed.clear();
    Released.clear();
    Strokes.clear();
    // The first entry that must wait holds back all those behind it, which keeps their order. When
    // a key goes down, up and down again between two frames, the first press and the release are
    // applied now and the second press in the next frame.
    while (!Queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, Queue.front()))
        Queue.pop_front();
}

bool InputState::Apply(const HostEvent& event) {
    using enum HostEvent::Kind;
    const auto finger = [&](TouchPhase phase) { return Apply(Touch{Input::MouseFingerId, phase, event.Position}); };
    const bool isLeft = event.Button == HostEvent::MouseButton::Left;
    switch (event.Type) {
    case MouseDown:
        if (event.Button == HostEvent::MouseButton::Middle)
            MiddlePressed = true;
        return !isLeft || finger(TouchPhase::Began);
    case MouseUp: return !isLeft || finger(TouchPhase::Ended);
    // Without a touch for the mouse, a move starts none; at most it changes Pointer.
    case MouseMove: return finger(TouchPhase::Moved);
    case HostEvent::Kind::Wheel:
        Pointer = event.Position;
        this->Wheel += event.Wheel;
        return true;
    case KeyDown: return PressKey(event);
    case KeyUp:
        // Only a key that was held counts as released, so a KeyUp that comes after FocusLost has
        // emptied Held adds nothing.
        if (const KeyCode key = Input::KeyFromName(event.Key); Held.erase(key))
            Released.insert(key);
        return true;
    case Text: Strokes.push_back({.Text = event.Text}); return true;
    case FocusLost:
        // Whatever is let go from now on is reported to another window.
        Released.merge(std::exchange(Held, {}));
        // A touch that ended in this same frame keeps Ended.
        for (Touch& touch : Touches)
            touch.Phase = touch.IsLifted() ? touch.Phase : TouchPhase::Cancelled;
        return true;
    default: return true;
    }
}

bool InputState::Apply(const Touch& step) {
    const auto touch = std::ranges::find(Touches, step.FingerId, &Touch::FingerId);
    if (touch == Touches.end()) {
        // A move or a lift of a finger that is not listed is dropped.
        if (step.Phase == TouchPhase::Began)
            Touches.push_back({step.FingerId, step.Phase, step.Position, {}, CountTap(step.Position)});
    } else {
        // A touch shows one phase a frame, except that moves add up: from (0, 0) to (3, 0) and on
        // to (5, 0) gives Moved with a Delta of (5, 0). A lift after them waits for the next
        // frame, as does any step in the frame of Began, and a new Began while the lifted touch is
        // still listed.
        const bool keepsMoving = touch->Phase == TouchPhase::Moved && !step.IsLifted();
        if (touch->Phase != TouchPhase::Stationary && !keepsMoving)
            return false;
        // The exchange stores the new position and hands back the old one, so the difference is
        // this step's movement.
        touch->Delta += step.Position - std::exchange(touch->Position, step.Position);
        if (step.IsLifted())
            touch->Phase = step.Phase;
        else if (touch->Delta != Vector2(0))
            touch->Phase = TouchPhase::Moved;
    }
    // The first touch in the list leads the pointer; steps of further fingers leave it where that
    // one is.
    Pointer = Touches.empty() ? step.Position : Touches.front().Position;
    return true;
}

bool InputState::PressKey(const HostEvent& event) {
    const KeyCode key = Input::KeyFromName(event.Key);
    // An unknown key counts as applied, or it would block the queue.
    if (key == KeyCode::None)
        return true;
    // A repeat adds a stroke but does not enter Pressed, so holding a key does not press it again.
    if (!event.Repeat && !Pressed.insert(key).second)
        return false;
    Held.insert(key);
    Strokes.push_back({.Key = key, .Shift = event.Shift, .Control = event.Control});
    return true;
}

int InputState::CountTap(Vector2 position) {
    // The comparison is with the latest touch, not the first of the row: touches at 0, 0.2, 0.4
    // and 1 second in one place count 1, 2, 3 and 1.
    const bool repeats = Time::UnscaledNow() - LastTapTime <= RepeatedTapSeconds &&
                         glm::distance(position, LastTapPosition) <= RepeatedTapPixels;
    LastTapTime = Time::UnscaledNow();
    LastTapPosition = position;
    return LastTapCount = repeats ? LastTapCount + 1 : 1;
}

} // namespace

void InputSystem::Setup() {
    Screen::HostEvents().Subscribe(this, [](const HostEvent& event) { State().Receive(event); });
    // The loss goes through the queue so that input from before it is applied first.
    Game::Current().FocusChanged.Subscribe(this, [](bool isFocused) {
        if (!isFocused)
            State().Queue.emplace_back(HostEvent{.Type = HostEvent::Kind::FocusLost});
    });
    Game::Current().InputPhase.Subscribe(this, [] { State().BeginFrame(); });
}

namespace Input {

const std::vector<Touch>& Touches() {
    return State().Touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

Vector2 PointerPosition() {
    return State().Pointer;
}

bool IsPointerPressed() {
    return !Touches().empty() && Touches().front().Phase == TouchPhase::Began;
}

bool IsPointerHeld() {
    return !Touches().empty() && !Touches().front().IsLifted();
}

bool IsPointerReleased() {
    return !Touches().empty() && Touches().front().IsLifted();
}

Vector2 Wheel() {
    return State().Wheel;
}

bool IsMiddleButtonPressed() {
    return State().MiddlePressed;
}

bool IsKeyPressed(KeyCode key) {
    return State().Pressed.contains(key);
}

bool IsKeyHeld(KeyCode key) {
    return State().Held.contains(key);
}

bool IsKeyReleased(KeyCode key) {
    return State().Released.contains(key);
}

bool IsAnythingHeld() {
    // Pressed is asked as well, because a key that went down and up within one frame has already
    // left Held.
    return IsPointerHeld() || !State().Held.empty() || !State().Pressed.empty();
}

const std::vector<KeyStroke>& KeyStrokes() {
    return State().Strokes;
}

void Divert(Callback<void(const HostEvent&)> receiver) {
    // This replaces the whole queue: input not yet applied is dropped, and the next frame lets go
    // of what was held. An empty receiver ends the diversion and leaves the queue alone.
    if (receiver)
        State().Queue = {HostEvent{.Type = HostEvent::Kind::FocusLost}};
    State().Diversion = std::move(receiver);
}

bool IsDiverted() {
    return static_cast<bool>(State().Diversion);
}

KeyCode KeyFromName(std::string_view name) {
    if (name == "Keypad Enter")
        return KeyCode::Return;
    // A phone's back key reaches the window as the application's back key.
    if (name == "AC Back")
        return KeyCode::Escape;
    // Digits are named Digit0 to Digit9 in the enum, so a bare "7" is turned into its character
    // code, which is the value of Digit7.
    const bool isDigit = name.size() == 1 && name[0] >= '0' && name[0] <= '9';
    return isDigit ? static_cast<KeyCode>(name[0]) : ParseEnum<KeyCode>(name, true).value_or(KeyCode::None);
}

void PostTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // A posted touch does not pass through Receive, so the focus is checked here, and a diversion
    // does not catch it.
    if (Game::Current().IsFocused())
        State().Queue.emplace_back(Touch{fingerId, phase, position});
}

} // namespace Input
} // namespace Engine
