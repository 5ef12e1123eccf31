#pragma once

#include <string>

#include "engine/input/key_code.h"
#include "engine/scene/scene_object.h"

/// Plays the running game through the same events as the window sends. Each call runs the frames it needs.
namespace Engine::Pointer {

/// A point of the screen, in pixels from its lower left corner, or the middle of a node.
struct Spot : Vector2 {
    Spot(float x, float y) : Vector2(x, y) {}
    Spot(Vector2 point) : Vector2(point) {}
    Spot(const Ref<SceneObject>& node);
    Spot(const Weak<SceneObject>& node) : Spot(Ref(node)) {}
};

void Press(Spot spot);
/// Moves in a straight line, a step a frame.
void MoveTo(Spot spot, int frames = 1);
/// Lets frames pass with the pointer as it is.
void Rest(int frames);
void Release();
void Tap(Spot spot);
/// Lets go while still moving; for a drag that ends at rest use Press, MoveTo, some frames and Release.
void Drag(Spot from, Vector2 by, int frames = 10);
/// Positive is away from the player.
void Wheel(Spot spot, float notches);

/// Presses and lets go the middle button, which is no finger.
void MiddleClick(Spot spot);

void PressKey(KeyCode key, bool shift = false, bool control = false);
void Type(std::string text);

} // namespace Engine::Pointer
