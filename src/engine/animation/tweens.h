// The everyday tweens. Each is owned by what it animates and starts from the value found there when it begins.
#pragma once

#include "engine/animation/tweener.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class SceneObject;

namespace Tweens {

Tweener Move(const Ref<SceneObject>& node, Vector3 worldPosition, float duration);
Tweener MoveLocal(const Ref<SceneObject>& node, Vector3 localPosition, float duration);
Tweener MoveAnchored(const Ref<SceneObject>& node, Vector2 anchoredPosition, float duration);
Tweener Scale(const Ref<SceneObject>& node, Vector3 scale, float duration);
Tweener Scale(const Ref<SceneObject>& node, float scale, float duration);
/// The short way round.
Tweener Rotate(const Ref<SceneObject>& node, Quaternion worldRotation, float duration);
/// Angle by angle, so 720 degrees are two full turns.
Tweener RotateLocal(const Ref<SceneObject>& node, Vector3 degrees, float duration);
Tweener Resize(const Ref<SceneObject>& node, Vector2 sizeDelta, float duration);

Tweener Fade(const Ref<CanvasGroup>& group, float alpha, float duration);
Tweener Fade(const Ref<Graphic>& graphic, float alpha, float duration);
Tweener Recolor(const Ref<Graphic>& graphic, Color color, float duration);

} // namespace Tweens
} // namespace Engine
