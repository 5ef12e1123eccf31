/*
 * Drives the game by posting host events and running one frame after each, so that every gesture
 * passes through the game's own input. The pointer's place is not kept here: MoveTo and Release
 * read it back from Input, so they go on from where the frames before left it.
 */
#include "drive/pointer.h"

#include "engine/game.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/layout.h"
#include "runtime/types/registry.h"

namespace Engine::Pointer {
namespace {

using Kind = HostEvent::Kind;

// One event a frame: a press and its release are never seen in the same frame.
void Play(HostEvent event) {
    Screen::Post(std::move(event));
    Game::Current().RunFrame();
}

} // namespace

Spot::Spot(const Ref<SceneObject>& node) {
    // Pending layout is settled first, or the middle would be taken from a stale rectangle.
    Layout::Flush();
    *this = ScreenRectOf(*node).Center();
}

void Press(Spot spot) {
    Play({.Type = Kind::MouseDown, .Position = spot});
}

void MoveTo(Spot spot, int frames) {
    const Vector2 from = Input::PointerPosition();
    // With 4 frames the steps are 1/4, 2/4, 3/4 and 1, so the last lands exactly on the spot.
    for (int frame = 1; frame <= frames; ++frame)
        Play({.Type = Kind::MouseMove, .Position = Lerp<Vector2>(from, spot, static_cast<float>(frame) / frames)});
}

void Rest(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        Game::Current().RunFrame();
}

void Release() {
    Play({.Type = Kind::MouseUp, .Position = Input::PointerPosition()});
}

void Tap(Spot spot) {
    Press(spot);
    Release();
}

void Drag(Spot from, Vector2 by, int frames) {
    Press(from);
    MoveTo(Vector2(from) + by, frames);
    Release();
}

void Wheel(Spot spot, float notches) {
    Play({.Type = Kind::Wheel, .Position = spot, .Wheel = {0, notches}});
}

void MiddleClick(Spot spot) {
    Play({.Type = Kind::MouseDown, .Position = spot, .Button = HostEvent::MouseButton::Middle});
    Play({.Type = Kind::MouseUp, .Position = spot, .Button = HostEvent::MouseButton::Middle});
}

void PressKey(KeyCode key, bool shift, bool control) {
    Play({.Type = Kind::KeyDown, .Key = EnumName(key), .Shift = shift, .Control = control});
    Play({.Type = Kind::KeyUp, .Key = EnumName(key)});
}

void Type(std::string text) {
    Play({.Type = Kind::Text, .Text = std::move(text)});
}

} // namespace Engine::Pointer
